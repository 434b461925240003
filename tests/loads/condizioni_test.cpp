// The load-condition list and editor, and the suggested combinations.
#include "ambientecarichi.h"

#include "loads/condizionicarico.h"
#include "loads/tabellecarichi.h"
#include "model/condizioni.h"
#include "model/globals.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using carichi::EditorCondizione;
using carichi::ElencoCondizioni;

// ElencoCondizioni copies the conditions out of the model and writes them back in Chiudi, as the
// base-load list does. The results marker follows another rule: a change accepted in the list
// deletes it at once, before Chiudi.
class Condizioni : public AmbienteCarichi {
protected:
    // Only A varies between conditions; B is 1 and the others 0, which is enough for the checks on
    // A.
    void Condizione(const std::string& descr, float a, const std::string& spettro = "STU")
    {
        globals::CondizioniCarico->Add(descr, a, 1, 0, 0, 0, 0, 0, 0, spettro, "");
    }
};

TEST_F(Condizioni, SuggestedCombinationsAreSevenRowsWithTwoDecimals)
{
    for (const char* d : {"uno", "due", "tre"})
        Condizione(d, 1.5f);
    ScriviMarcatore();
    auto elenco = ElencoCondizioni::DaModello();
    EXPECT_EQ(elenco.Righe()[0].coeff[0], "1.5");
    // Rows read from the model have a blank after "n°"; the ones added in the window, checked
    // below, have none.
    EXPECT_EQ(elenco.Righe()[2].etichetta, "C.di C. n° 3");
    elenco.AggiungiConsigliate(carichi::LeggiCombinazioniConsigliate(carichi::TabellaCombinazioniConsigliate()));
    EXPECT_FALSE(Marcatore());
    ASSERT_EQ(elenco.Righe().size(), 10u);
    // The three existing rows come first, so suggestion i lands at index 3 + i with label 4 + i,
    // while its name counts from 1 again.
    for (int i = 0; i < 7; ++i) {
        const auto& riga = elenco.Righe()[static_cast<std::size_t>(3 + i)];
        EXPECT_EQ(riga.etichetta, "C.di C. n°" + std::to_string(4 + i));
        EXPECT_EQ(riga.descr, "Combinazione SLU Statica " + std::to_string(1 + i));
        EXPECT_EQ(riga.spettro, "STU");
    }
    // Suggested coefficients are written with two decimals, "1.50", whereas the same value read
    // from the model shows as "1.5".
    EXPECT_THAT(elenco.Righe()[3].coeff, ::testing::ElementsAre("1.30", "1.50", "1.05", "1.50", "0.00", "0.90", "0.75", "1.00"));
    // "Annulla" of the list: nothing reaches the model, and the marker stays deleted.
    EXPECT_EQ(globals::CondizioniCarico->Count(), 3);
    EXPECT_FALSE(Marcatore());
}

TEST_F(Condizioni, ShortOrMissingTableAddsNothing)
{
    const auto corta = cartella / "CombConsigliata.txt";
    // A heading and one row, where seven rows are required: a short table is refused as a whole
    // instead of giving fewer combinations.
    std::ofstream(corta) << "N  A     B\r\n1  1.30  1.50\r\n";
    EXPECT_THROW(carichi::LeggiCombinazioniConsigliate(corta), textio::FileError);
    try {
        carichi::LeggiCombinazioniConsigliate(cartella / "manca.txt");
        FAIL();
    } catch (const textio::FileError& e) {
        // rfind from position 0 equal to 0 tests that the message begins with this text.
        EXPECT_EQ(std::string(e.what()).rfind("Impossibile leggere il File ", 0), 0u);
        EXPECT_EQ(e.Path(), cartella / "manca.txt");
    }
}

TEST_F(Condizioni, FieldsReadByTheirFixedColumns)
{
    const auto tabella = cartella / "CombConsigliata.txt";
    std::ofstream out(tabella);
    // The first line is a heading and is skipped whatever it holds.
    out << "testata\r\n";
    // A field that is no number reads as 0 ("abc"), one with a comma stops there ("1,5" gives 1),
    // and the missing H gives 0. The blanks matter, since values are found by column.
    out << "1  1.5   abc    1,5     0.5   0.25     1       2   \r\n";  // H ends the line early
    // Six more rows complete the seven; the last one is checked too, to show that reading goes to
    // the end.
    for (int i = 0; i < 6; ++i)
        out << "x  1.00\r\n";
    // Closing writes out what is still buffered before the table is read.
    out.close();
    const auto c = carichi::LeggiCombinazioniConsigliate(tabella);
    EXPECT_EQ(c[0], (std::array<float, 8>{1.5f, 0, 1, 0.5f, 0.25f, 1, 2, 0}));
    EXPECT_EQ(c[6][0], 1.0f);
}

TEST_F(Condizioni, EditorChecksEveryBoxBeforeWriting)
{
    Condizione("sismica", 1, "SLU");
    auto elenco = ElencoCondizioni::DaModello();
    ScriviMarcatore();
    {
        EditorCondizione editor(elenco, 0);
        EXPECT_EQ(editor.Titolo(), "Modifica Condizione di carico Esistente");
        editor.descrizione = "nuova";
        // Box 5 is F. Its index comes back in casellaErrata so that the window can mark that box.
        editor.valori[5] = "x";
        auto esito = editor.Ok();
        EXPECT_FALSE(esito.accettato);
        EXPECT_EQ(esito.casellaErrata, 5);
        editor.valori[5] = "0";
        // Zero is a valid number and is accepted for F just above; only A must differ from zero.
        editor.valori[0] = "0";
        esito = editor.Ok();
        EXPECT_FALSE(esito.accettato);
        ASSERT_FALSE(Messaggi().empty());
        EXPECT_EQ(Messaggi().back(), "Il coefficiente A deve essere diverso da zero");
        EXPECT_EQ(elenco.Righe()[0].descr, "sismica") << "a refusal writes nothing";
        EXPECT_TRUE(Marcatore());
        editor.valori[0] = "1.30";
        ASSERT_TRUE(editor.Ok().accettato);
    }
    EXPECT_EQ(elenco.Righe()[0].descr, "nuova");
    EXPECT_EQ(elenco.Righe()[0].coeff[0], "1.30");
    // The condition came in as "SLU": an accepted edit always stores "STU".
    EXPECT_EQ(elenco.Righe()[0].spettro, "STU");
    EXPECT_FALSE(Marcatore());
}

TEST_F(Condizioni, NewConditionStartsFromThePromptAndZeros)
{
    auto elenco = ElencoCondizioni::DaModello();
    EditorCondizione editor(elenco, std::nullopt);
    EXPECT_FALSE(editor.AvvisoAllApertura());
    // Every box starts at zero, so a new condition is refused until A is filled in.
    EXPECT_FALSE(editor.Ok().accettato);
    editor.valori[0] = "1";
    ASSERT_TRUE(editor.Ok().accettato);
    EXPECT_EQ(elenco.Righe()[0].etichetta, "C.di C. n°1");
    // The prompt is the initial description and is stored as it is when nobody replaces it.
    EXPECT_EQ(elenco.Righe()[0].descr, "Inserisci il nome di una combinazione di carico:");
}

TEST_F(Condizioni, ChiudiRebuildsInListOrderWithTheTag)
{
    Condizione("prima", 1);
    Condizione("seconda", 2);
    auto elenco = ElencoCondizioni::DaModello();
    EditorCondizione editor(elenco, std::nullopt);
    // The tag comes from the description with the outer blanks cut and each inner one turned into
    // an underscore: two blanks give "a__b".
    editor.descrizione = "  a  b ";
    // A negative multiplier is accepted, here -1 for H.
    editor.valori = {"1.35", "1.5", "0", "0", "0", "0", "0", "-1"};
    ASSERT_TRUE(editor.Ok().accettato);
    EXPECT_EQ(elenco.DomandaElimina(0), "Sei sicuro di voler cancellare la combinazione di carico  C.di C. n° 1 ?");
    elenco.Elimina(0);
    elenco.Chiudi();
    const auto& c = *globals::CondizioniCarico;
    ASSERT_EQ(c.Count(), 2);
    // Deleting the first row moves the others up, and the new condition follows in list order.
    EXPECT_EQ(c.Item(1)->descr, "seconda");
    EXPECT_EQ(c.Item(2)->Tag, "a__b");
    EXPECT_FLOAT_EQ(c.Item(2)->CoeffA, 1.35f);
    EXPECT_FLOAT_EQ(c.Item(2)->CoeffH, -1);
}

// A stored condition may have A at zero, which the editor would refuse; opening it gives a warning
// and does not stop it.
TEST_F(Condizioni, ConditionWithAZeroWarnsWhenOpened)
{
    Condizione("zero", 0);
    auto elenco = ElencoCondizioni::DaModello();
    EditorCondizione editor(elenco, 0);
    EXPECT_TRUE(editor.AvvisoAllApertura());
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().icon, platform::Icon::Exclamation);
}

}  // namespace
