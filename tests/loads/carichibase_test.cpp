// The base-load list and its editor: rows, keys, load sets and what "Chiudi" writes.
#include "ambientecarichi.h"

#include "loads/catalogo.h"
#include "loads/editorcaricobase.h"
#include "loads/elencocarichibase.h"
#include "model/carichi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/setcarichi.h"
#include "textio/files.h"

#include <gmock/gmock.h>

namespace {

using carichi::EditorCaricoBase;
using carichi::ElencoCarichiBase;
using ::testing::ElementsAre;

// Every test here works on a copy: DaModello reads the base loads and sets out of the globals, the
// editor and the list change that copy, and Chiudi writes it back. An assertion on elenco
// therefore looks at the window's state and one on globals at the model, which differ until
// Chiudi. The fixture bears the name of the collection, so inside it the collection must be
// written globals::CarichiBase.
class CarichiBase : public AmbienteCarichi {
protected:
    // Reads the model and not the list, so it reflects an ElencoCarichiBase only after its Chiudi.
    // The keys come in collection order, which lets the tests check order and numbering together.
    std::vector<int32_t> Chiavi() const
    {
        std::vector<int32_t> chiavi;
        for (const auto& c : *globals::CarichiBase)
            chiavi.push_back(c->IDCHIAVE);
        return chiavi;
    }
    // A new load through the editor: type, its boxes, category, set entry.
    EditorCaricoBase::Esito Nuovo(ElencoCarichiBase& elenco, int16_t tipo, std::array<std::string, 5> caselle,
                                  int16_t categoria, int32_t set)
    {
        // An empty row id puts the editor in new mode; an existing row's id would open that row
        // instead.
        EditorCaricoBase editor(elenco, std::nullopt);
        editor.Apri();
        editor.ScegliTipo(tipo);
        editor.descrizione = "nuovo";
        // An empty text leaves the box as the editor filled it, so a caller passing {} saves the
        // type's initial values.
        for (std::size_t k = 0; k < 5; ++k)
            if (!caselle[k].empty())
                editor.parametri[static_cast<std::size_t>(tipo)][k] = caselle[k];
        editor.ScegliCategoria(categoria);
        // The set is chosen by its position in the list, not by its key: 0 is the first set even
        // when its key is 40000.
        editor.setScelto = set;
        return editor.Ok();
    }
};

TEST_F(CarichiBase, FloorLoadForOfficesTakesCaseBAndItsPsi)
{
    Set("solai");
    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, std::nullopt);
    editor.Apri();
    EXPECT_EQ(editor.Titolo(), "Inserimento Nuovo Carico");
    EXPECT_FALSE(editor.psi);  // the boxes read "1" until a category is chosen
    editor.ScegliTipo(carichi::TipoSolaio);
    editor.descrizione = "Solaio";
    // The first index of parametri is the type, so row 3 is the one ScegliTipo(TipoSolaio) made
    // current.
    editor.parametri[3][0] = "-200";
    editor.parametri[3][4] = "5";
    editor.ScegliCategoria(2);  // "Uffici"
    // Cases count from 0 here, so 1 is the letter B that column 14 shows below.
    EXPECT_EQ(editor.Caso(), 1);
    ASSERT_TRUE(editor.psi);
    EXPECT_FLOAT_EQ(editor.psi->psi0, 0.7f);
    EXPECT_FLOAT_EQ(editor.psi->psi1, 0.5f);
    EXPECT_FLOAT_EQ(editor.psi->psi2, 0.3f);
    // No set is picked in this test, yet Ok accepts: with a set in the list, opening in new mode
    // leaves one chosen, and column 12 names it.
    ASSERT_TRUE(editor.Ok().accettato);

    ASSERT_EQ(elenco.Righe().size(), 1u);
    const auto colonne = elenco.Colonne(elenco.Righe()[0]);
    EXPECT_EQ(colonne[0], "Car.n° 1");
    EXPECT_EQ(colonne[2], "3");
    // For a floor load the first box is repeated as the third parameter, while the second is held
    // at 0 and the fourth at 1. Boxes "-200" and "5" thus give -200, 0, -200, 1, 5.
    EXPECT_THAT(std::vector<std::string>(colonne.begin() + 3, colonne.begin() + 8), ElementsAre("-200", "0", "-200", "1", "5"));
    EXPECT_EQ(colonne[8], "");
    EXPECT_EQ(colonne[10], "Uffici");
    EXPECT_EQ(colonne[12], "solai");
    EXPECT_EQ(colonne[14], "B");
}

TEST_F(CarichiBase, CaseQuestionOnlyForAnotherCaseAToG)
{
    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, std::nullopt);
    editor.Apri();
    editor.ScegliCategoria(2);
    // Category 2 expects case 1 (B). The same case raises no question, C (2) does, and H (7) lies
    // outside the A to G range that is checked.
    EXPECT_FALSE(editor.CasoIncongruente(1));
    EXPECT_TRUE(editor.CasoIncongruente(2));
    EXPECT_FALSE(editor.CasoIncongruente(7));
    editor.ScegliCategoria(10);  // "Neve": line 12 of the table, psi2 from characters 10 to 12
    EXPECT_EQ(editor.Caso(), 6);
    EXPECT_FLOAT_EQ(editor.psi->psi0, 0.5f);
    EXPECT_FLOAT_EQ(editor.psi->psi2, 0.0f);
}

TEST_F(CarichiBase, MissingCoefficientTableIsNamedAndTheCaseStillFollowsTheCategory)
{
    // The program folder is moved to the test's own folder, where no coefficient table has been
    // put.
    piattaforma.folders.programFolder = cartella;
    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, std::nullopt);
    // A try block instead of EXPECT_THROW, because the path carried by the exception is checked
    // too.
    try {
        editor.ScegliCategoria(8);
        FAIL() << "no table, no coefficients";
    } catch (const textio::FileError& errore) {
        EXPECT_EQ(errore.Path(), cartella / "Files" / "Coefficienti" / "CoefficienteComb.txt");
    }
    // The call threw and still left case 4 behind, so the case must be settled before, or apart
    // from, the reading of the table.
    EXPECT_EQ(editor.Caso(), 4);
}

TEST_F(CarichiBase, KeysSurviveDeletionsAndNewLoadsFollowTheLargest)
{
    const int16_t set = Set("s");
    for (const char* d : {"a", "b", "c"})
        Carico(d, 0, -7, 5, set, 0);
    // Swapping the third load for one with the explicit key 5 leaves the keys 1, 2, 5, a gap that
    // tells position from key.
    globals::CarichiBase->Remove(3);
    std::string cinque = "5";
    globals::CarichiBase->Add("c", 0, -7, 0, -7, 1, 5, 0, set, 0, cinque);

    auto elenco = ElencoCarichiBase::DaModello();
    // The label of a row read from the model counts its position: key 5 is the third row, hence
    // "n° 3".
    EXPECT_EQ(elenco.Righe()[2].etichetta, "C.C. n° 3");
    EXPECT_EQ(elenco.DomandaElimina(1), "Sei sicuro di voler cancellare la condizione di carico  C.C. n° 2 ?");
    // Elimina takes the row's index, so 1 removes the load with key 2.
    elenco.Elimina(1);
    ASSERT_TRUE(Nuovo(elenco, 0, {}, 0, 0).accettato);
    EXPECT_EQ(elenco.Righe()[0].etichetta, "C.C. n° 1");
    EXPECT_EQ(elenco.Righe()[1].etichetta, "C.C. n° 3");
    // The new label counts the rows present, 2 + 1 = 3, while the new key follows the largest one,
    // 5 + 1 = 6. That is why two rows can both read "n° 3" and only the keys are unique.
    EXPECT_EQ(elenco.Righe()[2].etichetta, "Car.n° 3");
    elenco.Chiudi();
    EXPECT_THAT(Chiavi(), ElementsAre(1, 5, 6));
}

TEST_F(CarichiBase, ChiudiKeepsOnlyTheParametersOfEachType)
{
    const int16_t set = Set("s");
    std::string k;
    globals::CarichiBase->Add("solaio", 3, -200, 0.5f, 9, 0, 5, 0, set, 0, k);
    // The string is emptied between calls so that no key left in it by one Add is handed to the
    // next.
    k.clear();
    globals::CarichiBase->Add("momento", 1, 150, 0.2f, 150, 0.2f, 7, 0, set, 0, k);
    k.clear();
    globals::CarichiBase->Add("ortogonale", 2, 0.006f, 1, 2, 3, 4, 9, set, 5, k);
    // Opening and closing without an edit is enough to bring stored parameters to the form of
    // their type.
    ElencoCarichiBase::DaModello().Chiudi();
    const auto& c = *globals::CarichiBase;
    // The floor load went in with 0.5, 9 and 0 in these places; they come out as 0, a copy of p1
    // (-200) and 1.
    EXPECT_EQ(std::vector<float>({c.Item(1)->p2, c.Item(1)->p3, c.Item(1)->p4}), std::vector<float>({0, -200, 1}));
    // Type 1 uses four parameters, so the 7 stored in the fifth is dropped.
    EXPECT_EQ(c.Item(2)->p5, 0);
    // Type 2 keeps p1 alone: 1, 2, 3 and 4 all become 0, while its category and case stay.
    EXPECT_EQ(std::vector<float>({c.Item(3)->p2, c.Item(3)->p3, c.Item(3)->p4, c.Item(3)->p5}), std::vector<float>({0, 0, 0, 0}));
    EXPECT_EQ(c.Item(3)->Categoria, 9);
    EXPECT_EQ(c.Item(3)->CasoCarico, 5);
}

TEST_F(CarichiBase, DeletingSetTwelveLeavesSetOneAndItsLoads)
{
    // Twelve sets are needed because the text "12" begins with "1": a match on part of a key would
    // take set 1 as well.
    for (int i = 1; i <= 12; ++i)
        Set("set " + std::to_string(i));
    Carico("del primo", 0, -7, 0, 1, 0);
    Carico("del dodicesimo", 0, -7, 0, 12, 0);
    Applica(Pannello(1), 1, 1);
    Applica(Pannello(1), 1, 2);

    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, std::nullopt);
    editor.Apri();
    // Position 11 is the set with key 12.
    editor.setScelto = 11;
    // The answer is queued first, since the question is asked inside EliminaSetScelto.
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    editor.EliminaSetScelto();
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_THAT(Messaggi().back(), ::testing::HasSubstr("il set di carico  12 -   set 12 ?"));
    ASSERT_EQ(elenco.Set().size(), 11u);
    EXPECT_EQ(elenco.Set()[0].chiave, 1);
    ASSERT_EQ(elenco.Righe().size(), 1u);
    EXPECT_EQ(elenco.Righe()[0].descr, "del primo");
    EXPECT_TRUE(elenco.CarichiEliminati());

    elenco.Chiudi();
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 11);
    // The load of set 12 had key 2; its application goes with it and only key 1 stays on the
    // panel.
    EXPECT_THAT(Applicati(Pannello(1), 1), ElementsAre("1"));
}

TEST_F(CarichiBase, SetChangesStayInTheWindowUntilChiudi)
{
    Set("uno");
    auto elenco = ElencoCarichiBase::DaModello();
    elenco.NuovoSet("due");
    elenco.RinominaSet(0, "primo");
    EXPECT_EQ(globals::ElencoSetCarico->Count(), 1);  // "Annulla" would drop them
    EXPECT_EQ(globals::ElencoSetCarico->Item(1)->descr, "uno");

    // The marker is written after the edits and just before Chiudi, so the check below concerns
    // Chiudi alone.
    ScriviMarcatore();
    elenco.Chiudi();
    ASSERT_EQ(globals::ElencoSetCarico->Count(), 2);
    EXPECT_EQ(globals::ElencoSetCarico->Item(1)->descr, "primo");
    EXPECT_EQ(globals::ElencoSetCarico->Item(2)->IDCHIAVE, 2);
    EXPECT_TRUE(Marcatore()) << "set names change no result";
    // The two signals are separate: renaming a set marks the model as changed but leaves the
    // results valid.
    EXPECT_TRUE(globals::StatoModello->Variato);
}

TEST_F(CarichiBase, DeletedLoadLeavesEveryPanelAndInvalidatesTheResults)
{
    const int16_t set = Set("s");
    const int16_t resta = Carico("resta", 0, -7, 0, set, 0);
    const int16_t va = Carico("va", 0, -7, 0, set, 1);
    Applica(Pannello(1), 1, va);
    Applica(Pannello(1), 1, resta);
    Applica(Pannello(3), 2, va);
    Applica(Pannello(4), 1, va);
    ScriviMarcatore();

    auto elenco = ElencoCarichiBase::DaModello();
    elenco.Elimina(1);
    ASSERT_TRUE(Nuovo(elenco, 0, {}, 0, 0).accettato);  // takes the freed key 2
    elenco.Chiudi();
    // With key 2 deleted the largest left is 1, so the new load gets 2 again, the value still held
    // in va. Applications must be removed by what was deleted, not by looking for keys that no
    // longer exist.
    EXPECT_THAT(Chiavi(), ElementsAre(resta, va));
    EXPECT_THAT(Applicati(Pannello(1), 1), ElementsAre("1"));
    EXPECT_TRUE(Applicati(Pannello(3), 2).empty()) << "never re-attached to the new load with the same key";
    EXPECT_TRUE(Applicati(Pannello(4), 1).empty());
    EXPECT_FALSE(Marcatore());
}

TEST_F(CarichiBase, DeletedLoadLeavesEachOfTheEightCasesUpToH)
{
    const int16_t set = Set("s");
    const int16_t resta = Carico("resta", 0, -7, 0, set, 0);
    const int16_t va = Carico("va", 0, -7, 0, set, 7);
    // Panel cases count from 1, so 8 is H, whereas the case of a base load counts from 0 and has 7
    // for H. The deleted load stands before and after the one that stays, so a removal that stops
    // at the first match would fail.
    for (int16_t caso = 1; caso <= 8; ++caso) {
        Applica(Pannello(2), caso, va);
        Applica(Pannello(2), caso, resta);
        Applica(Pannello(2), caso, va);
    }
    auto elenco = ElencoCarichiBase::DaModello();
    elenco.Elimina(1);
    elenco.Chiudi();
    for (int16_t caso = 1; caso <= 8; ++caso)
        EXPECT_THAT(Applicati(Pannello(2), caso), ElementsAre("1")) << "case " << caso;
}

TEST_F(CarichiBase, KeysBeyond32767StayAppliedAndNumberTheNextOnes)
{
    // 40000 does not fit in an int16_t, so a key narrowed anywhere on the way would come out as
    // another number.
    std::string set = "40000";
    globals::ElencoSetCarico->Add("grande", set);
    std::string chiave = "40000";
    globals::CarichiBase->Add("c", 0, -7, 0, -7, 1, 0, 0, 40000, 0, chiave);
    Applica(Pannello(1), 1, 40000);
    auto elenco = ElencoCarichiBase::DaModello();
    EXPECT_EQ(elenco.NuovoSet("altro"), 40001);
    ASSERT_TRUE(Nuovo(elenco, 0, {}, 0, 0).accettato);  // in the set "grande"
    elenco.Chiudi();
    EXPECT_THAT(Applicati(Pannello(1), 1), ElementsAre("40000"));
    EXPECT_THAT(Chiavi(), ElementsAre(40000, 40001));
    // A text argument looks an item up by key; a number, as in Item(1), goes by position.
    EXPECT_EQ(globals::CarichiBase->Item("40001")->SetCarico, 40000);
    EXPECT_EQ(globals::ElencoSetCarico->Item("40001")->descr, "altro");
}

TEST_F(CarichiBase, LoadsOfMissingBaseLoadsArePurgedEvenWithoutADeletion)
{
    const int16_t set = Set("s");
    const int16_t chiave = Carico("c", 0, -7, 0, set, 0);
    // No base load has key 9, and nothing is deleted in the window: Chiudi alone has to drop this
    // application.
    Applica(Pannello(2), 1, 9);
    Applica(Pannello(2), 1, chiave);
    ElencoCarichiBase::DaModello().Chiudi();
    EXPECT_THAT(Applicati(Pannello(2), 1), ElementsAre("1"));
}

TEST_F(CarichiBase, NoBaseLoadLeftAsksAndRemovesEveryApplication)
{
    const int16_t set = Set("s");
    Applica(Pannello(1), 3, Carico("c", 0, -7, 0, set, 2));
    auto elenco = ElencoCarichiBase::DaModello();
    // True only once no row is left, which is when the window has a reason to ask before emptying
    // the panels.
    EXPECT_FALSE(elenco.SvuotaApplicazioni());
    elenco.Elimina(0);
    EXPECT_TRUE(elenco.SvuotaApplicazioni());
    elenco.Chiudi();
    EXPECT_TRUE(Applicati(Pannello(1), 3).empty());
    EXPECT_EQ(globals::CarichiBase->Count(), 0);
}

TEST_F(CarichiBase, NothingChangedKeepsTheResults)
{
    Carico("c", 3, -200, 5, Set("s"), 1);
    ScriviMarcatore();
    ElencoCarichiBase::DaModello().Chiudi();
    EXPECT_TRUE(Marcatore());
    // Chiudi has to compare before it marks anything: closing with no edit must not count as a
    // change.
    EXPECT_FALSE(globals::StatoModello->Variato);
}

TEST_F(CarichiBase, EditHandsTheRowBackOrIsRefusedWithoutASet)
{
    const int16_t set1 = Set("uno");
    const int16_t set2 = Set("due");
    std::string k;
    globals::CarichiBase->Add("momento", 1, 150, 0.2f, 300, 0.8f, 0, 0, set2, 0, k);
    auto elenco = ElencoCarichiBase::DaModello();
    // The editor finds its row by this id, not by the row's index or key.
    const int64_t id = elenco.Righe()[0].id;
    {
        EditorCaricoBase editor(elenco, id);
        // An empty result means that the stored case agrees with the category and there is nothing
        // to ask.
        EXPECT_FALSE(editor.Apri());
        EXPECT_EQ(editor.Titolo(), "Edita carico esistente");
        // The second set, with key 2, is at position 1.
        EXPECT_EQ(editor.setScelto, 1);
        EXPECT_EQ(editor.parametri[1][2], "300");
        EXPECT_EQ(editor.parametri[1][3], "0.8");
        editor.setScelto.reset();
        EXPECT_FALSE(editor.Ok().accettato);
        ASSERT_FALSE(Messaggi().empty());
        EXPECT_EQ(Messaggi().back(), "Attenzione, non hai selezionato il set di carico.\rPiuttosto, Annulla l'operazione.");
        editor.setScelto = 0;
        // A decimal comma is refused by Ok itself, which reports the index of the box, here 0.
        editor.parametri[1][0] = "12,5";
        const auto esito = editor.Ok();
        EXPECT_FALSE(esito.accettato);
        EXPECT_EQ(esito.casellaErrata, 0);
        editor.parametri[1][0] = "120";
        ASSERT_TRUE(editor.Ok().accettato);
    }
    const auto& riga = elenco.Righe()[0];
    EXPECT_EQ(riga.etichetta, "C.C. n° 1");
    EXPECT_EQ(riga.chiave, "1");
    // The editor worked with position 0, but the row stores the key of the set.
    EXPECT_EQ(riga.set, set1);
    EXPECT_EQ(riga.p, (std::array<float, 5>{120, 0.2f, 300, 0.8f, 0}));
}

TEST_F(CarichiBase, StoredCaseAgainstItsCategoryIsAskedAtOpening)
{
    Carico("c", 0, -7, 0, Set("s"), 3);  // category 0 expects A
    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, elenco.Righe()[0].id);
    // Opening already puts the case back to the category's A and returns the stored one, 3 (D), so
    // that the caller can ask which to keep.
    EXPECT_EQ(editor.Apri(), std::optional<int16_t>(3));
    EXPECT_EQ(editor.Caso(), 0);
}

TEST_F(CarichiBase, NewModeRefusesNoSetBeforeNoType)
{
    auto elenco = ElencoCarichiBase::DaModello();
    EditorCaricoBase editor(elenco, std::nullopt);
    editor.Apri();
    EXPECT_FALSE(editor.setScelto);
    // Both the set and the type are missing here; the message shows that the set is checked first.
    EXPECT_FALSE(editor.Ok().accettato);
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Attenzione, non hai selezionato il set di carico.\rPiuttosto, Annulla l'operazione.");
    // Added after the editor was opened, and still usable from it as position 0: the editor
    // follows the list it was built on.
    elenco.NuovoSet("s");
    editor.setScelto = 0;
    EXPECT_FALSE(editor.Ok().accettato);
    EXPECT_EQ(Messaggi().back(), "Attenzione, non hai selezionato nessun carico.\rPiuttosto, Annulla l'operazione.");
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().title, "Messaggio importante");
    EXPECT_TRUE(elenco.Righe().empty());
}

}  // namespace
