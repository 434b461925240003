// The main window driven offscreen through its dispatcher, as the menus and toolbars drive it.
#include "ambiente.h"
#include "applicazione.h"

#include "editing/frmproprieta.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/benvenuto.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "mainwindow/tabellacomandi.h"
#include "model/condizioni.h"
#include "model/materiali.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "model/vista.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "platform/qt/qtgrigliaproprieta.h"
#include "platform/qt/qtmessageboxes.h"
#include "platform/qt/qtstatusbar.h"
#include "view3d/picking.h"
#include "view3d/proiezione.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QApplication>
#include <QTimer>

#include <clocale>
#include <memory>

using namespace idcomandi;
using mainwindow::PRINC;
using platform::Button;

namespace {

// Fixture giving each test its own main window, built hidden. Tests queue answers in `piattaforma`
// first, then call `Esegui`, because the dialogs a command opens are answered while it runs.
// Outcomes are read back from the window, from `globals` and from the record of the message boxes
// shown.
class Principale : public Ambiente {
protected:
    Principale()
    {
        // This comes before the window because Qt aborts when a QWidget is constructed without a
        // QApplication.
        ApplicazioneDiProva();
        principale = std::make_unique<PRINC>();
    }
    std::string Pannello(int n) const { return principale->BarraStato().Text(n); }
    // The key code stays Key_A whatever the text, so a handler can tell Esc from a letter here
    // only by the character in `testo`. sendEvent delivers synchronously and does not take
    // ownership, so the event can live on the stack and its effects are in place on return.
    void Tasto(const QString& testo)
    {
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, testo);
        QApplication::sendEvent(principale.get(), &tasto);
    }
    // The text of a row of the property pane in dock `n`.
    QString Riga(int n, const std::string& didascalia) const
    {
        // A dock holding some other widget yields "<no pane>", which fails the comparison with a
        // readable text instead of dereferencing null. The caption must name a row whose editor is
        // a QLineEdit.
        auto* forma = dynamic_cast<editing::FrmProprieta*>(principale->Pannello(n).widget());
        return forma ? qobject_cast<QLineEdit*>(&forma->Griglia().TrovaRiga(didascalia)->Editor())->text() : "<no pane>";
    }
    const std::vector<platform::MessageBox>& Boxes() const { return piattaforma.messageBoxes.Shown(); }

    // Held by pointer so that a test can destroy it early with reset() and build another window.
    // As a member of the derived class it is destroyed before the members of Ambiente.
    std::unique_ptr<PRINC> principale;
};

}  // namespace

TEST_F(Principale, EveryCommandOfTheBarsHasItsHandler)
{
    // Walks the controls of the given bars and reports the id of one without a handler. Help is
    // skipped here, since it sits in the bars without a handler; the last line of the test checks
    // that it has none.
    auto controlla = [&](const std::vector<barrecomandi::Barra>& barre) {
        for (const auto& barra : barre) {
            for (const auto& controllo : barra.Controlli) {
                if (controllo.Id != ID_STANDARD_HELP) {
                    EXPECT_TRUE(principale->Comandi().Registrato(controllo.Id)) << controllo.Id;
                }
            }
        }
    };
    controlla(barrecomandi::Menu());
    controlla(barrecomandi::BarreStrumenti());
    // Ids listed by number, checked separately from the controls found in the menu and toolbars.
    for (int32_t id : {1021, 1046, 1054, 1068, 1069, 1070, 1073, 1076, 1077, 1083, 1084, 1088, 1089, 1112, 1125,
                       1128, 1173, 1174, 1178, 1182, 1188, 1196, 1197})
        EXPECT_TRUE(principale->Comandi().Registrato(id)) << id;
    EXPECT_FALSE(principale->Comandi().Registrato(ID_STANDARD_HELP));
}

TEST_F(Principale, TheDispatcherRunsTheHandlersOfTheTableAndNoOther)
{
    // Scans the whole 16-bit range, so a handler registered for an id missing from the table fails
    // as surely as a table entry left unregistered.
    int32_t registrati = 0;
    for (int32_t id = 0; id <= 65535; ++id) {
        const tabellacomandi::Comando* comando = tabellacomandi::ComandoDi(id);
        // An id outside the table gives a null `comando`, and the short circuit makes the result
        // false. Added to the count below, the bool is worth 1 or 0.
        const bool conGestore = comando && comando->Esegui;
        EXPECT_EQ(principale->Comandi().Registrato(id), conGestore) << id;
        registrati += conGestore;
    }
    // The loop counts ids while size() counts entries, so two entries sharing one id, or an entry
    // above 65535, would break this equality even where the comparisons in the loop pass.
    EXPECT_EQ(registrati, static_cast<int32_t>(tabellacomandi::Comandi().size()) - 1);  // all but 1190 "Help"
}

TEST_F(Principale, StartsWithItsBarsPanesAndStatusBar)
{
    EXPECT_EQ(principale->windowTitle(), "Lapidara");
    EXPECT_EQ(principale->findChildren<QToolBar*>().size(), 9);
    EXPECT_EQ(principale->dockWidgetArea(&principale->Pannello(1)), Qt::RightDockWidgetArea);
    // tabifiedDockWidgets leaves out the dock it is asked about, so 2 means three panes share the
    // tabs.
    EXPECT_EQ(principale->tabifiedDockWidgets(&principale->Pannello(1)).size(), 2);
    EXPECT_EQ(principale->dockWidgetArea(&principale->Pannello(4)), Qt::LeftDockWidgetArea);
    EXPECT_EQ(principale->Pannello(2).windowTitle(), "Pannelli");
    EXPECT_EQ(Pannello(1), "Nessun Layer attivo");
    EXPECT_EQ(Pannello(6), "Calcolo FEM non eseguito");
    EXPECT_EQ(globals::DistanzaMinimaNodi, 10);
}

TEST_F(Principale, OpenFillsCaptionListsAndStatus)
{
    piattaforma.fileDialogs.Answer(Esempio());
    principale->Esegui(ID_FILE_OPEN);
    EXPECT_EQ(principale->windowTitle().toStdString(), "Lapidara - " + Esempio());
    // Fatal on failure, because Item(1) below needs a storey to exist.
    ASSERT_GT(globals::QuoteEdificio->Count(), 0);
    EXPECT_EQ(principale->ListaQuote().count(), globals::QuoteEdificio->Count());
    // The combo box counts from 0 and the storey collection from 1: row 0 shows storey 1.
    EXPECT_EQ(principale->ListaQuote().itemText(0).toStdString(),
              "Quota n°1 (" + std::to_string(globals::QuoteEdificio->Item(1)->Quota) + " cm)");
    EXPECT_EQ(principale->ListaMateriali().count(), globals::MaterialiEdificio->Count());
    EXPECT_EQ(Pannello(6), "Calcolo FEM non eseguito");
}

TEST_F(Principale, NewEmptiesTheListsAndTheActiveStorey)
{
    piattaforma.fileDialogs.Answer(Esempio());
    principale->Esegui(ID_FILE_OPEN);
    // Row 1 is the second storey, hence the active storey 2 after the command; 0 stands for no
    // active storey, as the check after New shows.
    principale->ListaQuote().setCurrentIndex(1);
    principale->Esegui(ID_LISTA_QUOTAATTIVA);
    EXPECT_EQ(globals::QuotaAttiva, 2);
    principale->Esegui(ID_FILE_NEW);
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_EQ(principale->ListaQuote().count(), 0);
    EXPECT_EQ(principale->ListaMateriali().count(), 0);
}

TEST_F(Principale, SaveAsThenSaveThroughTheDispatcher)
{
    // The answer has no extension, and the file is expected as "nuovo.mur": saving adds it.
    // "altro.mur" further down already has one and must keep its name unchanged.
    piattaforma.fileDialogs.Answer(Cartella() / "nuovo");
    principale->Esegui(ID_FILE_SAVE);  // no path: Save As
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "nuovo.mur"));
    EXPECT_EQ(principale->windowTitle().toStdString(), "Lapidara - " + (Cartella() / "nuovo.mur").string());
    principale->Esegui(ID_FILE_SAVE);
    // Still one dialog after two saves: the second one reuses the path that the first one set.
    EXPECT_EQ(piattaforma.fileDialogs.Calls().size(), 1u);
    piattaforma.fileDialogs.Answer(Cartella() / "altro.mur");
    principale->Esegui(ID_FILE_SAVE_AS);
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "altro.mur"));
}

TEST_F(Principale, CalculationRefusalsThroughTheDispatcher)
{
    // The new project has no load condition, so this refusal comes first. Adding one below lets
    // the command reach the next check, on the project type.
    principale->Esegui(ID_ELABORA_CALCOLOMODELLOFEM);
    ASSERT_EQ(Boxes().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text; what follows it is left unchecked.
    EXPECT_EQ(Boxes()[0].text.rfind("Non sono state definite Condizioni di Carico.", 0), 0u);
    globals::CondizioniCarico->Add("sisma", 1, 1, 1, 1, 1, 1, 1, 1, "SLU", "sisma");
    principale->Esegui(ID_ELABORA_CALCOLOMODELLOFEM);
    // The list of boxes accumulates over the test, so the second refusal is at index 1.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text.rfind("IL progetto è di tipo Statico, ma ", 0), 0u);
}

// The calculation command opens the calculation window; a whole sequence run there leaves
// the results-valid marker, and the status bar says so once the window closes.
TEST_F(Principale, CalculationCommandOpensTheCalculationWindow)
{
    // copy without options takes the files directly inside the folder and no subfolders. It
    // creates the last folder of the target but not its parent, so `Files` must already exist in
    // the test folder.
    std::filesystem::copy(std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files" / "Coefficienti",
                          Cartella() / "Files" / "Coefficienti");
    comandifile::ApriFile(*principale, Esempio());
    EXPECT_EQ(Pannello(4), "Calcolo non eseguito");
    QString titolo;
    // Queued before the command, because `Esegui` does not return while the modal window is open.
    // The timer fires inside that window's event loop, where activeModalWidget() finds it.
    QTimer::singleShot(0, [&] {
        QWidget* finestra = QApplication::activeModalWidget();
        ASSERT_NE(finestra, nullptr);
        titolo = finestra->windowTitle();
        // click() runs the connected slots before returning, so the sequence is started before the
        // exit button is pressed. Leaving the window is what lets `Esegui` return.
        finestra->findChild<QPushButton*>("CmdCascata")->click();
        finestra->findChild<QPushButton*>("CmdEsci")->click();
    });
    principale->Esegui(ID_ELABORA_CALCOLOMODELLOFEM);
    EXPECT_EQ(titolo, "Calcolo della struttura ");
    // Drops the four characters of ".mur": a path ending in "casa.mur" gives "casa", and the
    // results marker is "casa.cal" beside the project.
    const std::string base = globals::FileAperto.substr(0, globals::FileAperto.size() - 4);
    EXPECT_TRUE(std::filesystem::exists(base + ".cal"));
    EXPECT_EQ(Pannello(4), "Calcolo eseguito");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text;
}

TEST_F(Principale, Command1128ShowsThePanesOwnFormModally)
{
    // Taken before the command, to prove by pointer that the modal window borrows this very form
    // rather than building a second one, and that the dock has it back afterwards.
    QWidget* forma = principale->Pannello(4).widget();
    ASSERT_NE(forma, nullptr);
    QWidget* mostrata = nullptr;
    QString titolo;
    QTimer::singleShot(0, [&] {
        QWidget* finestra = QApplication::activeModalWidget();
        ASSERT_NE(finestra, nullptr);
        titolo = finestra->windowTitle();
        // Must be tested while the window is open: the form is a descendant of it only until it
        // closes.
        mostrata = finestra->isAncestorOf(forma) ? forma : nullptr;
        finestra->close();
    });
    principale->Esegui(ID_VISUALIZZA_PARAMETRIVISUALIZZAZIONE);
    EXPECT_EQ(titolo, "Parametri di Visualizzazione");
    EXPECT_EQ(mostrata, forma);
    EXPECT_EQ(principale->Pannello(4).widget(), forma);
}

TEST_F(Principale, CloseQuestionsThreeAnswers)
{
    principale->show();
    // Cancel stops the close and leaves the window on screen, so the same window can be asked
    // again below.
    piattaforma.messageBoxes.Answer(Button::Cancel);
    EXPECT_FALSE(principale->close());
    EXPECT_TRUE(principale->isVisible());

    globals::FileAperto = (Cartella() / "casa.mur").string();
    piattaforma.messageBoxes.Answer(Button::Yes);
    // Yes leads to a file dialog, and cancelling that also refuses the close. The path of the open
    // file must survive the abandoned save.
    piattaforma.fileDialogs.Cancel();
    EXPECT_FALSE(principale->close());
    EXPECT_EQ(globals::FileAperto, (Cartella() / "casa.mur").string());

    piattaforma.messageBoxes.Answer(Button::No);
    EXPECT_TRUE(principale->close());
    // After the accepted close the settings must hold both the bar layout and the window width; an
    // empty string is the default returned for a missing key.
    EXPECT_FALSE(piattaforma.settings.Get("Layout", "Lapidara", "").empty());
    EXPECT_FALSE(piattaforma.settings.Get("Settings", "MainWidth", "").empty());
}

TEST_F(Principale, CommandBarLayoutKeptBetweenTwoStarts)
{
    principale->show();
    QToolBar* nodi = principale->BarraStrumenti("Nodi");
    ASSERT_NE(nodi, nullptr);
    principale->addToolBar(Qt::LeftToolBarArea, nodi);
    // Two different changes, a bar moved to another side and a bar hidden, so that both position
    // and visibility are seen to survive.
    principale->BarraStrumenti("Risultati")->hide();
    piattaforma.messageBoxes.Answer(Button::No);
    ASSERT_TRUE(principale->close());
    // The first window is gone before the second is built, so what the second shows can come only
    // from the stored settings.
    principale.reset();

    PRINC seconda;
    // isVisible() is false for children of a window not yet shown, so the checks below mean
    // something only after this call.
    seconda.show();
    EXPECT_EQ(seconda.toolBarArea(seconda.BarraStrumenti("Nodi")), Qt::LeftToolBarArea);
    EXPECT_FALSE(seconda.BarraStrumenti("Risultati")->isVisible());
    // The panes are not part of the stored layout: they start as created.
    EXPECT_TRUE(seconda.Pannello(4).isVisible());
    EXPECT_EQ(seconda.dockWidgetArea(&seconda.Pannello(4)), Qt::LeftDockWidgetArea);
}

TEST_F(Principale, PaneCommandsAndViewChecks)
{
    principale->show();
    // One command can have several actions, as the loops below show; the first is enough to follow
    // the check mark.
    QAction* informazioni = principale->Azioni(ID_PANE_INFORMAZIONI).front();
    principale->Esegui(ID_PANE_INFORMAZIONI);
    EXPECT_TRUE(informazioni->isChecked());
    principale->Esegui(ID_PANE_INFORMAZIONI);
    EXPECT_FALSE(informazioni->isChecked());
    EXPECT_FALSE(principale->Pannello(1).isVisible());

    principale->Esegui(ID_VISUALIZZA_VISTASOLIDA);
    for (QAction* a : principale->Azioni(ID_VISUALIZZA_VISTASOLIDA))
        EXPECT_TRUE(a->isChecked());
    for (QAction* a : principale->Azioni(ID_VISUALIZZA_VISTAWIREFRAME))
        EXPECT_FALSE(a->isChecked());
    // The command toggles: from the solid view the first call turns `Solido` off and the second
    // turns it back on.
    principale->Esegui(ID_VISUALIZZA_VEDIIJ);
    principale->Esegui(ID_VISUALIZZA_VEDIIJ);
    EXPECT_TRUE(globals::OpzioniVista->Solido);
}

TEST_F(Principale, AnyCharacterKeyEndsTheTool)
{
    // Set directly, in place of arming the tool through its command and clicks.
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(principale.get(), &tasto);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

TEST_F(Principale, EveryKeyFillsTheNodePaneAndEscBlanksIt)
{
    // The nodes differ in their coordinates, so the pane's "2" and "70" can come only from the
    // second one.
    globals::NodiEdificio->Add(10, 20, 0, true, false, "", 0);
    globals::NodiEdificio->Add(40, 70, 0, true, true, "", 0);
    EXPECT_EQ(Riga(3, "ID Nodo:"), QStringLiteral("..."));
    Tasto(QStringLiteral("a"));
    EXPECT_EQ(Riga(3, "ID Nodo:"), QStringLiteral("2"));
    EXPECT_EQ(Riga(3, "Y (cm)="), QStringLiteral("70"));
    // Character 27 is Esc. It leaves the row empty, which differs from the "..." shown before the
    // first key.
    Tasto(QString(QChar(27)));
    EXPECT_EQ(Riga(3, "ID Nodo:"), QString());
}

TEST_F(Principale, KeysAndSelectingClicksFillThePanelPane)
{
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 0);
    // Both nodes have Y 200 and their X differ by 300, which gives the length of 300 cm expected
    // in the pane.
    globals::NodiEdificio->Add(0, 200, 0, true, false, "", 0);
    globals::NodiEdificio->Add(300, 200, 0, true, false, "", 0);
    auto pannello = globals::QuoteEdificio->Item(1)->Muro->Add("1", "2", 30, "M", false, 0, 0, 0, 0, true, true, 0, 0,
                                                               0, 0, 0, 0);
    Tasto(QStringLiteral("a"));
    EXPECT_EQ(Riga(2, "ID Pannello:"), QStringLiteral("1"));
    EXPECT_EQ(Riga(2, "Lunghezza (cm)="), QStringLiteral("300"));
    // Blanks the pane again, so that the "1" read after the click can come only from the click and
    // not from the earlier key.
    Tasto(QString(QChar(27)));
    EXPECT_EQ(Riga(2, "ID Pannello:"), QString());

    // Seen from above at 1 pixel a cm, the panel's reference point (150, 200) lies at (150, 399).
    OpenGL::MatriciFrame m;
    m.viewport = {0, 0, 800, 600};
    m.modelview = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Matrices are stored by columns, so the two -1 near the end are the translation. For X 150:
    // 150 * 2/800 - 1 = -0.625, which the viewport maps to 0.375 / 2 * 800 = 150. Y 200 lands 200
    // pixels from the bottom, and 600 - 1 - 200 = 399 from the top.
    m.proiezione = {2.0 / 800, 0, 0, 0, 0, 2.0 / 600, 0, 0, 0, 0, -2.0 / 100000, 0, -1, -1, 0, 1};
    // The matrices must be registered before the click, which is resolved against them.
    OpenGL::RegistraMatrici(m);
    cadgl::ElaboraClick(150, 399);
    ASSERT_TRUE(pannello->Sel);
    EXPECT_EQ(Riga(2, "ID Pannello:"), QStringLiteral("1"));
}

TEST_F(Principale, WelcomeFormOpensTheCommandLineProjectThenGivesWay)
{
    // The welcome form owns a main window of its own, so the fixture's is destroyed first.
    principale.reset();
    mainwindow::Benvenuto benvenuto(Esempio());
    EXPECT_EQ(benvenuto.windowTitle(), "BENVENUTI A");
    EXPECT_TRUE(benvenuto.Versione().startsWith("Ver.:1.12 - "));
    EXPECT_EQ(benvenuto.Principale().windowTitle().toStdString(), "Lapidara - " + Esempio());
    EXPECT_FALSE(benvenuto.Principale().isVisible());
    // A QPointer turns null when its object is deleted, so the deletion can be checked at the end
    // without touching freed memory.
    QPointer<PRINC> finestraPrincipale = &benvenuto.Principale();
    benvenuto.show();
    benvenuto.CmdAlavoro();
    EXPECT_FALSE(benvenuto.isVisible());
    EXPECT_TRUE(finestraPrincipale->isVisible());
    piattaforma.messageBoxes.Answer(Button::No);
    finestraPrincipale->close();
    // It deletes itself, and must be gone before this test's platform, which it still uses.
    EliminaFinestreChiuse();
    EXPECT_TRUE(finestraPrincipale.isNull());
}

// A project named on the command line relative to the working folder is held by its absolute
// path from the start: the caption shows it.
TEST_F(Principale, ARelativeCommandLinePathBecomesAbsolute)
{
    principale.reset();
    const std::string percorso = Esempio();
    std::filesystem::create_directories(Cartella() / "altrove");
    const auto lavoro = std::filesystem::current_path();
    // From this folder "../casa-due-piani.mur" leads to the sample in the test folder.
    std::filesystem::current_path(Cartella() / "altrove");
    mainwindow::Benvenuto benvenuto("../casa-due-piani.mur");
    // Restored before the checks, so they run where the relative path no longer leads to the
    // sample. Later tests also depend on the process-wide working folder being put back.
    std::filesystem::current_path(lavoro);
    EXPECT_EQ(globals::FileAperto, percorso);
    EXPECT_EQ(benvenuto.Principale().windowTitle().toStdString(), "Lapidara - " + percorso);
    EXPECT_GT(globals::QuoteEdificio->Count(), 0);
}

TEST(PiattaformaQt, ItalianButtonsAndNumbersInTheCLocale)
{
    ApplicazioneDiProva();
    auto box = platform::qt::CreateMessageBox(
        {"Vuoi salvare la Struttura ?", platform::ButtonSet::YesNoCancel, platform::Icon::Question, "Lapidara"});
    // Button texts may carry an '&' marking the shortcut letter; it is removed so that the
    // comparison concerns the word alone.
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    // With a null locale setlocale only queries. On Unix, QApplication adopts the user's locale,
    // and an Italian one would make the C functions use a decimal comma; the check therefore
    // follows the creation of the application.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}
