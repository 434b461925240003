// File commands and the close question, on the example project copied to a scratch folder.
#include "ambiente.h"

#include "mainwindow/avvio.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/chiusura.h"
#include "mainwindow/comandifile.h"
#include "model/gestione.h"
#include "model/quote.h"
#include "model/vista.h"
#include "platform/separatoredecimale.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "view3d/statoselezione.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

using platform::Button;

namespace {

// Adds a shorthand to the shared environment; the boxes it returns pile up through the test, so
// the indexes used below follow the order of the questions.
class File : public Ambiente {
protected:
    const std::vector<platform::MessageBox>& Boxes() const { return piattaforma.messageBoxes.Shown(); }
};

}  // namespace

// Follows the whole path of an open: dialog, path, caption, model, lists and status bar. The
// copied example has no .cal beside it, hence the last expectation.
TEST_F(File, OpenReadsTheChosenProject)
{
    const std::string percorso = Esempio();
    piattaforma.fileDialogs.Answer(percorso);
    comandifile::Apri(finestra);
    ASSERT_EQ(piattaforma.fileDialogs.Calls().size(), 1u);
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[0].request.filter, "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*");
    EXPECT_EQ(globals::FileAperto, percorso);
    EXPECT_EQ(finestra.titolo, "Lapidara - " + percorso);
    EXPECT_GT(globals::QuoteEdificio->Count(), 0);
    EXPECT_GE(finestra.aggiornamentiListe, 1);
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM non eseguito");
}

TEST_F(File, OpeningOrNewEndsResultsMode)
{
    globals::OpzioniVista->Risultati = true;
    comandifile::ApriFile(finestra, Esempio());
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    // The first command has already cleared the flag, so it is raised again to test the second on
    // its own.
    globals::OpzioniVista->Risultati = true;
    comandifile::Nuovo(finestra);
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
}

// A tool armed on the project closed, half-way through its picks, does not go on over the
// project opened or made new.
TEST_F(File, OpeningOrNewEndsTheArmedTool)
{
    // Wrapped as functions so that both commands go through the same checks; the lambdas capture
    // this to reach the fixture's window and scratch folder.
    const std::function<void()> comandi[] = {[this] { comandifile::ApriFile(finestra, Esempio()); },
                                             [this] { comandifile::Nuovo(finestra); }};
    for (const auto& comando : comandi) {
        // Armed again in each round, with the pick phase and the sequence flag too: resetting the
        // mode alone would let the next tool start in the middle of a selection.
        globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
        cad::FaseSelezione = 1;
        cad::SequenzaAvviata = true;
        comando();
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        EXPECT_EQ(cad::FaseSelezione, 0);
        EXPECT_FALSE(cad::SequenzaAvviata);
    }
}

TEST_F(File, OpenCancelledChangesNothing)
{
    globals::FileAperto = "/progetti/vecchio.mur";
    piattaforma.fileDialogs.Cancel();
    comandifile::Apri(finestra);
    EXPECT_EQ(globals::FileAperto, "/progetti/vecchio.mur");
    // The bare name is the caption the window had before, so a cancelled dialog does not rewrite
    // it.
    EXPECT_EQ(finestra.titolo, "Lapidara");
}

// The new path may be taken over only after the read succeeds; otherwise a later save would go to
// a file that was never loaded.
TEST_F(File, OpenOfAnUnreadableProjectKeepsThePathAndCaption)
{
    globals::FileAperto = "/progetti/vecchio.mur";
    piattaforma.fileDialogs.Answer(Cartella() / "manca.mur");
    comandifile::Apri(finestra);
    EXPECT_EQ(globals::FileAperto, "/progetti/vecchio.mur");
    EXPECT_EQ(finestra.titolo, "Lapidara");
    EXPECT_FALSE(Boxes().empty());  // the reader names the file it could not read
}

// A project cut in the middle of storey 2's panels: the box names the file and what was left
// out, and the project counts as changed, so no save follows without the question.
TEST_F(File, ADamagedProjectIsNamedAndCountsAsChanged)
{
    const std::string percorso = Esempio();
    // Swaps the four characters of ".mur" for ".muq", the companion file that is cut below.
    const std::filesystem::path muq = percorso.substr(0, percorso.size() - 4) + ".muq";
    // The reading stream lives in its own block, so it is closed before the same file is emptied
    // and rewritten.
    std::string byte;
    {
        std::ifstream in(muq, std::ios::binary);
        byte.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Finds the last line that holds just 7, then the end of the line after it. If that match
    // starts at 100, it fills 100 to 104; the inner search from 103 finds the break that ends the
    // 7 line, and the outer one, from 105, the break that ends the next line.
    std::size_t taglio = byte.find("\r\n", byte.find("\r\n", byte.rfind("\r\n7\r\n") + 3) + 2);
    // Keeps 20 bytes from that break on: its own two and the first 18 of the following line, so
    // the file stops inside a record and not neatly at a line end.
    std::ofstream(muq, std::ios::binary | std::ios::trunc) << byte.substr(0, taglio + 20);
    piattaforma.fileDialogs.Answer(percorso);
    comandifile::Apri(finestra);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Verifica input");
    EXPECT_NE(Boxes()[0].text.find(muq.string() + ": file troncato; "), std::string::npos) << Boxes()[0].text;
    // The model in memory no longer matches what the project held, so it is marked as changed even
    // though the user has edited nothing.
    EXPECT_TRUE(globals::StatoModello->Variato);
    EXPECT_TRUE(globals::StatoModello->Danneggiato);  // a run asks before it saves

    piattaforma.messageBoxes.Answer(Button::Yes);  // saving what was read
    EXPECT_TRUE(comandifile::Salva(finestra));
    EXPECT_FALSE(globals::StatoModello->Danneggiato);
    // Raised by hand because the save has just cleared it; finding it down after the reopening
    // then proves that opening resets it. The save has rewritten the files, so this read meets no
    // damage.
    globals::StatoModello->Danneggiato = true;
    comandifile::ApriFile(finestra, percorso);
    EXPECT_FALSE(globals::StatoModello->Danneggiato);  // whole now
}

TEST_F(File, CommandLinePathLosesItsQuotesAndShowsTheCalculationState)
{
    const std::string percorso = Esempio();
    Tocca(Cartella() / "casa-due-piani.cal");
    // The path arrives wrapped in quotes, as a command line may pass it; if they stayed in
    // FileAperto, the names derived from it, such as the marker's, would not match the files on
    // disk.
    comandifile::ApriFile(finestra, "\"" + percorso + "\"");
    EXPECT_EQ(globals::FileAperto, percorso);
    EXPECT_EQ(finestra.titolo, "Lapidara - " + percorso);
    EXPECT_EQ(piattaforma.statusBar.Text(4), "Calcolo eseguito");
}

// Open shows in both calculation panels what the project opened holds, whatever they showed before.
TEST_F(File, OpenShowsTheProjectsCalculationInBothPanels)
{
    const std::string percorso = Esempio();
    const auto marcatore = Cartella() / "casa-due-piani.cal";
    // Goes from calculated to not and back, so a panel that is written in one case only would
    // still show the text of the round before.
    for (const bool calcolato : {true, false, true}) {
        if (calcolato)
            Tocca(marcatore);
        else
            std::filesystem::remove(marcatore);
        piattaforma.fileDialogs.Answer(percorso);
        comandifile::Apri(finestra);
        EXPECT_EQ(piattaforma.statusBar.Text(4), calcolato ? "Calcolo eseguito" : "Calcolo non eseguito");
        EXPECT_EQ(piattaforma.statusBar.Text(6), calcolato ? "Calcolo FEM eseguito" : "Calcolo FEM non eseguito");
    }
}

// Save As copies no results: under a new name the project is not calculated, even where another
// project had left its marker; saved again under its own name it keeps its results.
TEST_F(File, SaveAsUnderANewNameHasNoResults)
{
    const std::string percorso = Esempio();
    Tocca(Cartella() / "casa-due-piani.cal");
    comandifile::ApriFile(finestra, percorso);
    ASSERT_EQ(piattaforma.statusBar.Text(4), "Calcolo eseguito");
    const auto marcatoreNuovo = Cartella() / "altra.cal";
    // Left in place, this marker would make the project just saved pass as calculated, with
    // results that belong to another model.
    Tocca(marcatoreNuovo);  // another project's, once saved under that name
    piattaforma.fileDialogs.Answer(Cartella() / "altra.mur");
    ASSERT_TRUE(comandifile::SalvaConNome(finestra));
    EXPECT_FALSE(std::filesystem::exists(marcatoreNuovo));
    // The old project keeps its own marker, since its files have not changed.
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa-due-piani.cal"));
    EXPECT_EQ(piattaforma.statusBar.Text(4), "Calcolo non eseguito");
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM non eseguito");
    // Dropping the foreign marker must not leave the model marked as changed: the save that has
    // just ended holds everything.
    EXPECT_FALSE(globals::StatoModello->Variato);

    // The project is now altra.mur, so the same choice in the dialog is a save under its own name;
    // this time the marker stays and both panels report the calculation as done.
    Tocca(marcatoreNuovo);
    piattaforma.fileDialogs.Answer(Cartella() / "altra.mur");
    ASSERT_TRUE(comandifile::SalvaConNome(finestra));
    EXPECT_TRUE(std::filesystem::exists(marcatoreNuovo));
    EXPECT_EQ(piattaforma.statusBar.Text(4), "Calcolo eseguito");
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM eseguito");
}

// The comparison is case-sensitive and looks at the very end of the name: "casa.MUR" becomes
// "casa.MUR.mur", and another extension is kept with .mur added after it.
TEST_F(File, SaveAsAppendsMurUnlessTheNameEndsInIt)
{
    struct Caso {
        const char* digitato;
        const char* salvato;
    };
    for (const Caso& caso : {Caso{"casa", "casa.mur"}, Caso{"casa.mur", "casa.mur"}, Caso{"casa.MUR", "casa.MUR.mur"},
                             Caso{"casa.txt", "casa.txt.mur"}}) {
        piattaforma.fileDialogs.Answer(Cartella() / caso.digitato);
        EXPECT_TRUE(comandifile::SalvaConNome(finestra)) << caso.digitato;
        EXPECT_EQ(globals::FileAperto, (Cartella() / caso.salvato).string());
        EXPECT_TRUE(std::filesystem::exists(Cartella() / caso.salvato)) << caso.salvato;
    }
    // Looks at the first dialog, opened when the project had no path yet; later ones in the loop
    // already have one.
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[0].request.initialFile, "*.mur");
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[0].request.defaultExtension, "mur");
    EXPECT_EQ(finestra.titolo, "Lapidara - " + (Cartella() / "casa.txt.mur").string());
}

// The caption changes from the bare name to the name with an empty path after it, so it is
// rewritten even when the dialog is cancelled.
TEST_F(File, SaveAsCancelledOnANewProjectLeavesAnEmptyCaption)
{
    piattaforma.fileDialogs.Cancel();
    EXPECT_FALSE(comandifile::SalvaConNome(finestra));
    EXPECT_EQ(finestra.titolo, "Lapidara - ");
}

TEST_F(File, SaveWithAPathShowsNoDialogAndClearsTheChangedFlag)
{
    // The file does not exist yet; having a path is enough for a save without a dialog, and the
    // save creates it.
    globals::FileAperto = (Cartella() / "casa.mur").string();
    globals::StatoModello->Variato = true;
    EXPECT_TRUE(comandifile::Salva(finestra));
    EXPECT_TRUE(piattaforma.fileDialogs.Calls().empty());
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa.mur"));
    EXPECT_FALSE(globals::StatoModello->Variato);
}

TEST_F(File, NewEmptiesTheModelAndTheActiveValues)
{
    comandifile::ApriFile(finestra, Esempio());
    globals::QuotaAttiva = 2;
    globals::MaterialeAttivo = "Mattoni";
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    // Opening has already refreshed the lists, so the count is taken here in order to check that
    // New adds exactly one refresh.
    const int liste = finestra.aggiornamentiListe;
    comandifile::Nuovo(finestra);
    EXPECT_TRUE(globals::FileAperto.empty());
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_TRUE(globals::MaterialeAttivo.empty());
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_EQ(finestra.aggiornamentiListe, liste + 1);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Nessuna Quota attiva");
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM non eseguito");
    EXPECT_TRUE(Boxes().empty());  // nothing changed: no question
}

// After File/New nothing of the project closed shows or is saved: not its path in the
// caption, not its calculation state, not its general data.
// After New every panel speaks of the new, empty project: no storey in panel 1, the thickness
// in panel 3, the calculation not done in panels 4 and 6.
TEST_F(File, AfterNewThePanelsAgreeThatNoStoreyIsActive)
{
    const std::string percorso = Esempio();
    Tocca(Cartella() / "casa-due-piani.cal");
    comandifile::ApriFile(finestra, percorso);
    // Gives the panels something of the old project to show, so that the texts expected after New
    // cannot be there by chance.
    globals::QuotaAttiva = 1;
    globals::SpessoreAttivo = 30;
    steelgenerale::AggiornaBarraStato();
    ASSERT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM eseguito");
    comandifile::Nuovo(finestra);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Nessuna Quota attiva");
    EXPECT_EQ(piattaforma.statusBar.Text(2), "Nessun materiale Attivo");
    // The active thickness outlives New, unlike the storey and the material, which go back to
    // none.
    EXPECT_EQ(piattaforma.statusBar.Text(3), "Spessore attivo=30 cm");
    EXPECT_EQ(piattaforma.statusBar.Text(4), "Calcolo non eseguito");
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo FEM non eseguito");
}

TEST_F(File, NewIsANewProject)
{
    comandifile::ApriFile(finestra, Esempio());
    // Five general strings are filled in so that anything left of them would show up in the file
    // saved after New.
    globals::ComuneOpera = "Spoleto";
    globals::ProvinciaOpera = "PG";
    globals::TitoloOpera = "Casa vecchia";
    globals::Committente = "Rossi";
    globals::Progettista = "Bianchi";
    // Old texts are put in the panel and the caption by hand, so New has to rewrite both itself.
    piattaforma.statusBar.SetText(4, "Calcolo eseguito");
    finestra.ImpostaTitolo("Lapidara - vecchio.mur");
    comandifile::Nuovo(finestra);
    EXPECT_EQ(finestra.titolo, "Lapidara");
    EXPECT_EQ(piattaforma.statusBar.Text(4), "Calcolo non eseguito");
    const auto nuovo = Cartella() / "nuovo.mur";
    piattaforma.fileDialogs.Answer(nuovo);
    ASSERT_TRUE(comandifile::SalvaConNome(finestra));
    std::ifstream in(nuovo, std::ios::binary);
    const std::string mur((std::istreambuf_iterator<char>(in)), {});
    // The nested searches each start one past the comma found by the inner one, so the outermost
    // gives the fifth comma. The text before it is the first five fields, here five empty quoted
    // strings: 14 characters, ten quotes and four commas.
    EXPECT_EQ(mur.substr(0, mur.find(',', mur.find(',', mur.find(',', mur.find(',', mur.find(',') + 1) + 1) + 1) + 1)),
              "\"\",\"\",\"\",\"\",\"\"");
}

// Cancel must stop New before anything is emptied. Yes saves straight to the known path and only
// then clears the model and the path.
TEST_F(File, NewAsksBeforeLosingChanges)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    globals::StatoModello->Variato = true;
    piattaforma.messageBoxes.Answer(Button::Cancel);
    comandifile::Nuovo(finestra);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Registrare il disegno ?");
    EXPECT_FALSE(globals::FileAperto.empty());  // cancelled

    piattaforma.messageBoxes.Answer(Button::Yes);
    comandifile::Nuovo(finestra);
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa.mur"));
    EXPECT_TRUE(globals::FileAperto.empty());
}

// The archive copy does not depend on the answer: MatArch.txt is made from MatArchGen.txt when it
// is missing, even though the program stays open. The question itself comes up although nothing
// has changed.
TEST_F(File, CloseQuestionCancelKeepsTheProgramAndRestoresTheArchive)
{
    const auto materiale = Cartella() / "Files" / "Materiale";
    std::ofstream(materiale / "MatArchGen.txt") << "generale";
    piattaforma.messageBoxes.Answer(Button::Cancel);
    EXPECT_FALSE(avvio::ConfermaChiusura(finestra));
    EXPECT_TRUE(std::filesystem::exists(materiale / "MatArch.txt"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Vuoi salvare la Struttura ?");
    EXPECT_EQ(Boxes()[0].buttons, platform::ButtonSet::YesNoCancel);

    // An archive with content of its own is put in place, so a second copy from the general one
    // would show in the word read back.
    std::ofstream(materiale / "MatArch.txt") << "progetto";
    piattaforma.messageBoxes.Answer(Button::No);
    EXPECT_TRUE(avvio::ConfermaChiusura(finestra));
    std::ifstream letto(materiale / "MatArch.txt");
    std::string contenuto;
    letto >> contenuto;
    EXPECT_EQ(contenuto, "progetto");  // never overwritten
}

TEST_F(File, CloseQuestionCopyThatFailsLeavesNoHalfArchiveAndIsMadeNextTime)
{
    const auto materiale = Cartella() / "Files" / "Materiale";
    textio::WriteFileAtomic(materiale / "MatArchGen.txt", std::string(70000, 'g'));
    // Breaks the copy in its two stages, first while the bytes are written and then when the
    // finished file takes its final name.
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        textio::FailFileOperation(operazione, 1);
        piattaforma.messageBoxes.Answer(Button::No);
        // A copy that fails does not hold the program open: the answer No still closes it.
        EXPECT_TRUE(avvio::ConfermaChiusura(finestra));
        // Disarmed in each round, so that one kind of failure at a time is in play and the last
        // attempt below runs with none.
        textio::ResetFileFaults();
        // One entry means that only MatArchGen.txt is there: neither a partial MatArch.txt nor a
        // temporary file has been left behind. A partial one would be taken for the project's
        // archive at the next close and never replaced.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(materiale), std::filesystem::directory_iterator()),
                  1);
    }
    piattaforma.messageBoxes.Answer(Button::No);
    EXPECT_TRUE(avvio::ConfermaChiusura(finestra));
    EXPECT_EQ(textio::ReadFileBytes(materiale / "MatArch.txt"), std::string(70000, 'g'));
}

// Unlike the Save command, which writes to a known path without asking, Yes to the close question
// goes through the dialog and proposes the current path there.
TEST_F(File, CloseQuestionYesOpensSaveAsEvenWithAPath)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.fileDialogs.Answer(Cartella() / "copia.mur");
    EXPECT_TRUE(avvio::ConfermaChiusura(finestra));
    ASSERT_EQ(piattaforma.fileDialogs.Calls().size(), 1u);
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[0].request.initialFile, (Cartella() / "casa.mur").string());
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "copia.mur"));
}

// Cancelling the dialog counts as cancelling the close: returning true here would end the program
// with the project unsaved.
TEST_F(File, CloseQuestionYesThenSaveAsCancelledKeepsTheProjectAndItsPath)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.fileDialogs.Cancel();
    EXPECT_FALSE(avvio::ConfermaChiusura(finestra));
    EXPECT_EQ(globals::FileAperto, (Cartella() / "casa.mur").string());
}

// Differs from the ordinary close question, which is asked even when nothing has changed: here an
// unchanged model ends with no box.
TEST_F(File, AfterTheFatalErrorOnlyUnsavedChangesAreAskedFor)
{
    EXPECT_TRUE(avvio::ConfermaFineFatale(finestra));
    EXPECT_TRUE(Boxes().empty());

    globals::StatoModello->Variato = true;
    piattaforma.messageBoxes.Answer(Button::Cancel);
    // Cancel leaves Variato up, so the next call asks the same question again; that accounts for
    // the two boxes checked below.
    EXPECT_FALSE(avvio::ConfermaFineFatale(finestra));
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.fileDialogs.Answer(Cartella() / "salvata.mur");
    EXPECT_TRUE(avvio::ConfermaFineFatale(finestra));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Vuoi salvare la Struttura ?");
    EXPECT_EQ(Boxes()[1].text, "Vuoi salvare la Struttura ?");
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "salvata.mur"));
}

// The step is 0.3 times the cursor height: at 100 it is 30, so 2000 becomes 2030 or 1970, and at
// height 0 nothing moves. A step that would take the value to zero or below is not applied, so 20
// stays 20.
TEST(Avvio, WheelZoomStepsWithTheCursorHeightAndStaysPositive)
{
    EXPECT_DOUBLE_EQ(avvio::ZoomRotella(2000, true, 100), 2030);
    EXPECT_DOUBLE_EQ(avvio::ZoomRotella(2000, false, 100), 1970);
    EXPECT_DOUBLE_EQ(avvio::ZoomRotella(2000, true, 0), 2000);
    EXPECT_DOUBLE_EQ(avvio::ZoomRotella(20, false, 100), 20);  // would reach -10
}

// Regional settings with a decimal comma are no danger: the numbers of the process keep C
// rules and the check gives no box. Conventions switched to a comma inside the process would
// be one, and the check puts them back.
TEST_F(File, ADecimalCommaIsPutBackWithoutABox)
{
    const char* prima = std::getenv("LC_ALL");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv; from
    // here on the pointer serves only to tell whether the variable was set.
    const std::string salvato = prima ? prima : "";
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    steelgenerale::VerificaSeparatoreDecimale();
    EXPECT_FALSE(steelgenerale::SeparatoreDecimaleVirgola());
    // setlocale returns null and changes nothing when the locale is not installed. The next check
    // then expects no comma, so it holds in both cases.
    const bool italiano = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr;
    EXPECT_EQ(steelgenerale::SeparatoreDecimaleVirgola(), italiano);
    steelgenerale::VerificaSeparatoreDecimale();
    EXPECT_FALSE(steelgenerale::SeparatoreDecimaleVirgola());
    // With a null second argument setlocale only reports the current setting, so the check does
    // not alter what it looks at.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_TRUE(Boxes().empty());
    // An unset variable and an empty one are different states, so each is restored in its own way.
    if (prima)
        ::setenv("LC_ALL", salvato.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    // Skipping comes last: an earlier exit would leave LC_ALL changed for the tests that follow in
    // the same process.
    if (!italiano)
        GTEST_SKIP() << "it_IT.UTF-8 non installato";
}

// rfind with position 0 can match only at the very start, so a result of 0 means that the text
// begins with this prefix; the rest of it is left free to vary.
TEST(Avvio, VersionText) { EXPECT_EQ(steelgenerale::TestoVersione().rfind("Ver.:1.12 - ", 0), 0u); }

TEST_F(File, SaveImageProposesTheProjectPathWithBmp)
{
    // No project gives the bare pattern, a project path gets .bmp added after its own extension,
    // and a path that already ends in .bmp proposes nothing.
    const struct {
        const char* progetto;
        const char* proposto;
    } casi[] = {{"", "*.bmp"}, {"C:/casa.mur", "C:/casa.mur.bmp"}, {"C:/vista.bmp", ""}};
    for (const auto& caso : casi) {
        globals::FileAperto = caso.progetto;
        piattaforma.fileDialogs.Cancel();
        // A cancelled dialog gives an empty result, which the caller has to check before using the
        // path.
        EXPECT_FALSE(comandifile::SceltaImmagineBmp());
        const auto& richiesta = piattaforma.fileDialogs.Calls().back().request;
        EXPECT_EQ(richiesta.initialFile, caso.proposto) << caso.progetto;
        EXPECT_EQ(richiesta.filter, "Bitmap(*.bmp)|*.bmp");
        EXPECT_EQ(richiesta.defaultExtension, "bmp");
    }
    // A name typed without an extension comes back with .bmp added.
    piattaforma.fileDialogs.Answer("/tmp/vista");
    EXPECT_EQ(comandifile::SceltaImmagineBmp(), std::filesystem::path("/tmp/vista.bmp"));
}
