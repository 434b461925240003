// The editor's archive commands, the pick of an archived material and the conversion of the
// older archives, in a temporary program folder.
#include "ambientemateriali.h"
#include "materials/conversionearchivi.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "projectfiles/filearchivio.h"
#include "projectfiles/recordmateriale.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

using materials::Casella;
using materials::Elenco;
using platform::Button;

namespace fs = std::filesystem;

namespace {

// Both archives start with B and D but in opposite orders, so a test can tell a sorted insertion
// from an append by reading the names back.
class ArchiviEditore : public AmbienteMateriali {
protected:
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        ScriviArchivio("MatArch2008.txt", {MaterialeNuovo("B", 4), MaterialeNuovo("D", 5)});
        ScriviArchivio("MatArchGen2008.txt", {MaterialeNuovo("D", 5), MaterialeNuovo("B", 4)});
    }

    // An editor holding a valid 2008 material of the name (fbk 10, M10).
    std::unique_ptr<materials::EditorMateriale> EditorCon(const std::string& nome)
    {
        auto editor = Editor(Normativa::NTC2008);
        editor->DigitaElenco(Elenco::CmbM6, nome);
        // Position 2 is M10. With fbk 10 the editor derives fk 5.3, which differs from the 4 and 5
        // stored for B and D, so fk shows whose version of a material an archive holds.
        editor->Scegli(Elenco::CmbM4, 2);
        // The first pair spells out its type so that the plain braces after it can convert to the
        // same type.
        for (const auto& [c, t] : {std::pair{Casella::TxtM2, "10"}, {Casella::TxtM3, "300"}, {Casella::TxtM4, "6"},
                                   {Casella::TxtM5, "10"}, {Casella::TxtM6, "2"}, {Casella::TxtM10, "18"}})
            editor->Digita(c, t);
        return editor;
    }

    // The texts of all the boxes shown so far, in order. Error messages are included, so an empty
    // result means that the editor neither asked nor complained.
    std::vector<std::string> Domande() const
    {
        std::vector<std::string> testi;
        for (const auto& box : piattaforma.messageBoxes.Shown())
            testi.push_back(box.text);
        return testi;
    }

    // Returns the fk of the first entry with that name, or -1 when there is none. No fk used here
    // is negative, so a missing entry fails the comparison instead of passing for a value.
    float FkInArchivio(const char* archivio, const std::string& nome) const
    {
        for (const Cmateriale& m : materials::LeggiArchivio(cartellaArchivi / archivio))
            if (m.descr == nome)
                return m.fk;
        return -1;
    }

    // Adds a level and one wall on it that names the material in its fourth argument. The level is
    // fetched with Item(1) because the collection counts from one.
    void UsaInUnPannello(const std::string& nome)
    {
        globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
        globals::QuoteEdificio->Item(1)->Muro->Add("1", "2", 30, nome, false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    }
};

TEST_F(ArchiviEditore, UnNomeNuovoVaInEntrambiIDueVolteSiChiedeUnaVoltaPerArchivio)
{
    auto editor = EditorCon("C");
    editor->InserisciInArchivio();
    // C is in neither archive, so it goes in without a question.
    EXPECT_TRUE(Domande().empty());
    // The project archive takes C in its sorted place between B and D, while the general archive,
    // which is not sorted, gets it at the end.
    EXPECT_EQ(NomiInArchivio("MatArch2008.txt"), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), (std::vector<std::string>{"D", "B", "C"}));
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).voci, (std::vector<std::string>{"B", "C", "D"}));

    // The answers are queued before the command because the boxes are answered during the call,
    // one answer for each box in order.
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.messageBoxes.Answer(Button::Yes);
    editor->InserisciInArchivio();
    EXPECT_EQ(Domande(), (std::vector<std::string>{
                             "Il Materiale 'C' è già presente in archivio Progetto.\r\nVuoi Sostituirlo?",
                             "Il Materiale 'C' è già presente in Archivio Generale.\r\nVuoi Sostituirlo?"}));
    // Replacing C leaves it where it was and adds no second entry.
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), (std::vector<std::string>{"D", "B", "C"}));
    // The working file of the rewrite must not stay behind in the folder.
    EXPECT_FALSE(fs::exists(cartellaArchivi / "Temp.txt"));
}

TEST_F(ArchiviEditore, UnNomeNuovoAlProgettoMaNonAlGeneraleSiChiede)
{
    // The general archive now holds a C of fk 9 that the project archive lacks, so the two
    // archives disagree on whether the name is new.
    ScriviArchivio("MatArchGen2008.txt", {MaterialeNuovo("C", 9)});
    auto editor = EditorCon("C");
    piattaforma.messageBoxes.Answer(Button::No);
    editor->InserisciInArchivio();
    // The one question concerns the general archive: No keeps its fk 9, while the project archive
    // has already taken the editor's 5.3.
    ASSERT_EQ(Domande().size(), 1u);
    EXPECT_FLOAT_EQ(FkInArchivio("MatArchGen2008.txt", "C"), 9);
    EXPECT_FLOAT_EQ(FkInArchivio("MatArch2008.txt", "C"), 5.3f);
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), std::vector<std::string>{"C"});
}

TEST_F(ArchiviEditore, NoAlProgettoNonToccaNulla)
{
    auto editor = EditorCon("B");
    piattaforma.messageBoxes.Answer(Button::No);
    editor->InserisciInArchivio();
    // A No to the first question ends the command, so the general archive is not even asked about
    // and both keep fk 4.
    EXPECT_EQ(Domande().size(), 1u);
    EXPECT_FLOAT_EQ(FkInArchivio("MatArch2008.txt", "B"), 4);
    EXPECT_FLOAT_EQ(FkInArchivio("MatArchGen2008.txt", "B"), 4);
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).voci, (std::vector<std::string>{"B", "D"}));
}

TEST_F(ArchiviEditore, SiAlProgettoNoAlGenerale)
{
    auto editor = EditorCon("B");
    // The first answer goes to the project archive and the second to the general one. Only the
    // first B changes from 4 to 5.3, which shows that the two replacements are independent.
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.messageBoxes.Answer(Button::No);
    editor->InserisciInArchivio();
    EXPECT_FLOAT_EQ(FkInArchivio("MatArch2008.txt", "B"), 5.3f);
    EXPECT_FLOAT_EQ(FkInArchivio("MatArchGen2008.txt", "B"), 4);
}

TEST_F(ArchiviEditore, UnMaterialeUsatoNonSiElimina)
{
    // The wall must exist before the deletion is tried, since its reference to B is what blocks
    // it.
    UsaInUnPannello("B");
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "B");
    editor->EliminaDaArchivio();
    // One box means that the refusal came before any question about deleting. The assertion also
    // stops the test before the index below could read an empty list.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const auto& box = piattaforma.messageBoxes.Shown()[0];
    // The title is compared exactly, trailing space included.
    EXPECT_EQ(box.title, "Attenzione ");
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(box.text,
              "Impossibile cancellare il materiale selezionato, vi sono ancora pannelli che lo utilizzano. \r\n"
              "Definire o associare un nuovo materiale per questi pannelli, per poi cancellare questo materiale.\r\n"
              "Per fare questo velocemente, utilizzare questa procedura:\r\n"
              "1) Se in archivio vi è un solo materiale, definire un nuovo materiale da associare ai pannelli.\r\n"
              "2) Seleziona i panneli su cui si vuole applicare un altro materiale.\r\n"
              "3) Cambiare il materiale da applicare ai pannelli da Modifica Proprietà.\r\n"
              "4) Adesso è possibile cancellare il materiale.");
    EXPECT_EQ(NomiInArchivio("MatArch2008.txt"), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), (std::vector<std::string>{"D", "B"}));
}

TEST_F(ArchiviEditore, EliminaDaEntrambiDopoDueSi)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "D");
    // Deleting asks once for each archive, project first, so two answers are needed.
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.messageBoxes.Answer(Button::Yes);
    editor->EliminaDaArchivio();
    EXPECT_EQ(Domande(), (std::vector<std::string>{"Eliminare il Materiale D dall'archivio Progetto ?",
                                                   "Eliminare il Materiale D dall'archivio Generale ?"}));
    EXPECT_EQ(NomiInArchivio("MatArch2008.txt"), std::vector<std::string>{"B"});
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), std::vector<std::string>{"B"});
    // The pick list of the open editor follows the deletion without a new load.
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).voci, std::vector<std::string>{"B"});
}

TEST_F(ArchiviEditore, UnaSostituzioneFallitaLasciaLArchivioIntero)
{
    // The general archive's name is taken by a folder: its rewrite cannot take that name.
    fs::remove(cartellaArchivi / "MatArchGen2008.txt");
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear the
    // name either.
    fs::create_directories(cartellaArchivi / "MatArchGen2008.txt" / "dentro");
    auto editor = EditorCon("C");
    editor->InserisciInArchivio();
    // C is new to the project archive and raises no question there, so the only box is the write
    // error.
    ASSERT_EQ(Domande().size(), 1u);
    EXPECT_EQ(Domande()[0], "Impossibile scrivere il File " + (cartellaArchivi / "MatArchGen2008.txt").string());
    EXPECT_TRUE(fs::is_directory(cartellaArchivi / "MatArchGen2008.txt" / "dentro"));
    // The project archive is written before the general one fails, and its new entry is not rolled
    // back.
    EXPECT_EQ(NomiInArchivio("MatArch2008.txt"), (std::vector<std::string>{"B", "C", "D"}));
    // The working file is cleared after a failed rewrite too.
    EXPECT_FALSE(fs::exists(cartellaArchivi / "Temp.txt"));
}

TEST_F(ArchiviEditore, IlPrelievoRiportaOgniCampo)
{
    // The values set below differ from those of MaterialeNuovo, so a field that the pick forgets
    // to restore shows up as a wrong text.
    Cmateriale m = MaterialeNuovo("Prescritta", 5.06f);
    m.Malta = "A composizione prescritta";
    m.TipoMalta = "M8";
    m.TipoCategoria = "Categoria II";
    m.Esecuzione = "2 - Controllo della malta";
    m.Categoria = "Semipieno";
    m.DirezioneForatura = "Orizzontale";
    m.GammM = 3;
    // An existing masonry, marked by Normativa 2. Its stored strength agrees with its factors: 2.4
    // x 1.5 / (2 x 1.1) = 1.64.
    Cmateriale e;
    e.descr = "Vecchio";
    e.TipoComponente = "Mattoni pieni e malta di calce";
    e.LivelloConoscenza = 3;
    e.FattoreConfidenza = 1.1f;
    e.CoeffCorr = 1.5f;
    e.fk = 2.4f;
    e.GammM = 2;
    e.fdSlu = 1.64f;
    e.Normativa = 2;
    e.TipoCategoria = "Categoria II";
    ScriviArchivio("MatArch2008.txt", {m, e});
    auto editor = Editor(Normativa::NTC2008);
    editor->Scegli(Elenco::CmbM6, 0);
    // The pick at position 0 gives Indice 1: the list counts from zero and Indice from one.
    EXPECT_EQ(editor->Indice, 1);
    EXPECT_TRUE(editor->MuraturaNuova());
    EXPECT_EQ(editor->Stato(Elenco::CmbMalta).testo, "A composizione prescritta");
    EXPECT_EQ(editor->Stato(Elenco::CmbM4).testo, "M8");
    EXPECT_EQ(editor->Stato(Elenco::CmbCategoria).testo, "Categoria II");
    EXPECT_EQ(editor->Stato(Elenco::CmbEsecuzione).testo, "2 - Controllo della malta");
    EXPECT_EQ(editor->Stato(Elenco::CmbM2).testo, "Semipieno");
    EXPECT_EQ(editor->Stato(Elenco::CmbM3).testo, "Orizzontale");
    EXPECT_EQ(editor->Stato(Casella::TxtM8).testo, "5.06");
    EXPECT_EQ(editor->Stato(Casella::TxtM13).testo, "3");
    // The picture follows the restored category, here Semipieno.
    EXPECT_EQ(editor->Immagine(), materials::ImmagineElemento::Semipieno);

    // Picking the second entry in the same editor must also switch it from new to existing
    // masonry, with the other lists and enabled boxes that go with it.
    editor->Scegli(Elenco::CmbM6, 1);
    EXPECT_FALSE(editor->MuraturaNuova());
    EXPECT_EQ(editor->Stato(Elenco::CmbM1).testo, "Mattoni pieni e malta di calce");
    // The record stores the level as the number 3, while the list shows it with its description.
    EXPECT_EQ(editor->Stato(Elenco::CmbM5).testo, "3-Accurata");
    EXPECT_EQ(editor->Stato(Casella::TxtM7).testo, "1.1");
    EXPECT_EQ(editor->Stato(Casella::TxtM18).testo, "1.5");
    EXPECT_EQ(editor->Stato(Casella::TxtM8).testo, "2.4");
    EXPECT_FALSE(editor->Stato(Casella::TxtM2).abilitata);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    // An existing material picked from the archive goes back into the list as it came.
    ASSERT_TRUE(editor->Inserisci());
    // Column 10 holds the level as a bare number again, and column 23 turns Normativa 2 into its
    // text.
    EXPECT_EQ(lista.Riga(0)[10], "3");
    EXPECT_EQ(lista.Riga(0)[23], "O.P.C.M.");
    EXPECT_EQ(editor->Record().LivelloConoscenza, 3);
}

TEST_F(ArchiviEditore, LaConversioneNonSovrascriveUnaLibreriaPiena)
{
    // Only the project archive is removed. The general one keeps D and B, so the conversion has
    // one archive to create and one to leave alone.
    fs::remove(cartellaArchivi / "MatArch2008.txt");
    Cmateriale vecchio = MaterialeNuovo("Vecchio", 3);
    // Level 0 must come out of the conversion as 1.
    vecchio.LivelloConoscenza = 0;
    textio::RecordWriter w;
    // The older layout is needed here, since the conversion reads its sources in that form.
    materials::ScriviMateriale(w, vecchio, materials::Tracciato::Precedente);
    ScriviByte(cartellaArchivi / "MatArch.txt", w.Bytes());
    // An older general archive exists as well, so the unchanged D and B below are due to the full
    // archive and not to a missing source.
    ScriviByte(cartellaArchivi / "MatArchGen.txt", w.Bytes());
    materials::CreaMat2008(cartellaArchivi);
    const auto convertiti = materials::LeggiArchivio(cartellaArchivi / "MatArch2008.txt");
    ASSERT_EQ(convertiti.size(), 1u);
    EXPECT_EQ(convertiti[0].TipoCategoria, "Categoria I");
    EXPECT_EQ(convertiti[0].Malta, "A prestazione garantita");
    EXPECT_EQ(convertiti[0].Esecuzione, "1 - Personale qualificato");
    EXPECT_EQ(convertiti[0].LivelloConoscenza, 1);
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), (std::vector<std::string>{"D", "B"}));
    // The conversion leaves its source file in place.
    EXPECT_TRUE(fs::exists(cartellaArchivi / "MatArch.txt"));
}

TEST_F(ArchiviEditore, LEditoreConverteGliArchiviPrecedentiQuandoIlProgettoEVuoto)
{
    // The file exists but has no bytes: an empty project archive is enough to start the
    // conversion, it need not be missing.
    ScriviByte(cartellaArchivi / "MatArch2008.txt", "");
    textio::RecordWriter w;
    materials::ScriviMateriale(w, MaterialeNuovo("Vecchio", 3), materials::Tracciato::Precedente);
    ScriviByte(cartellaArchivi / "MatArch.txt", w.Bytes());
    // Loading the editor runs the conversion, with no call to CreaMat2008 in the test.
    auto editor = Editor(Normativa::NTC2008);
    EXPECT_EQ(editor->Stato(Elenco::CmbM6).voci, std::vector<std::string>{"Vecchio"});
    // The load also fills the global archive, whose items count from one.
    EXPECT_EQ(globals::ArchivioMateriali->Item(1)->Esecuzione, "1 - Personale qualificato");
    EXPECT_EQ(NomiInArchivio("MatArchGen2008.txt"), (std::vector<std::string>{"D", "B"}));  // kept
}

TEST_F(ArchiviEditore, LaConversioneSaltaGliArchiviMancanti)
{
    fs::remove(cartellaArchivi / "MatArch2008.txt");
    fs::remove(cartellaArchivi / "MatArchGen2008.txt");
    materials::CreaMat2008(cartellaArchivi);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    // file_size throws on a missing file, so this also proves that the conversion created an empty
    // project archive although it had nothing to convert.
    EXPECT_EQ(fs::file_size(cartellaArchivi / "MatArch2008.txt"), 0u);
    auto editor = Editor(Normativa::NTC2008);  // an empty archive opens with an empty pick list
    EXPECT_TRUE(editor->Stato(Elenco::CmbM6).voci.empty());
}

}  // namespace
