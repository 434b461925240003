// Build tool: draws the window pictures of the manual from the program's own windows, opened on
// the sample project and, where a window shows results, after a calculation run.
//   figuremanuale FILES PROGETTO.mur CARTELLA
// FILES is the shipped data (copied, since opening a project rewrites its archive), PROGETTO the
// sample's main file (its set is copied), CARTELLA where <name>.png is written. Needs an X
// server with OpenGL for the 3-D view (Xvfb).
#include "app/cattura.h"

#include "mainwindow/benvenuto.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/preparaapplicazione.h"
#include "mainwindow/princ.h"
#include "platform/qt/immagini.h"
#include "platform/scriptedplatform.h"
#include "results/frmcolorasspessore.h"
#include "seismic/frmdatisismici.h"
#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace idcomandi;
using figure::Cattura;

namespace {

// The visible top-level window of class T.
template <class T>
T* Aperta()
{
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    figure::Richiedi(false, QStringLiteral("finestra non aperta"));
    return nullptr;
}

// The sample's set copied into `cartella`; the copy's main file.
fs::path CopiaProgetto(const fs::path& principale, const fs::path& cartella)
{
    fs::create_directories(cartella);
    for (const auto& voce : fs::directory_iterator(principale.parent_path()))
        if (voce.path().stem() == principale.stem())
            fs::copy_file(voce.path(), cartella / voce.path().filename());
    return cartella / principale.filename();
}

// In the chooser "Risultati": the option `opzione` chosen on its tab and that tab's "OK".
void ScegliRisultato(QWidget* scelta, const char* opzione)
{
    auto* schede = scelta->findChild<QTabWidget*>();
    auto* voce = scelta->findChild<QAbstractButton*>(QString::fromLatin1(opzione));
    figure::Richiedi(schede && voce, "nessuna opzione " + QString::fromLatin1(opzione));
    for (int i = 0; i < schede->count(); ++i) {
        if (!schede->widget(i)->isAncestorOf(voce))
            continue;
        schede->setCurrentIndex(i);
        voce->click();
        for (auto* pulsante : schede->widget(i)->findChildren<QPushButton*>())
            if (pulsante->text() == QStringLiteral("OK"))
                pulsante->click();
    }
}

// In "Inserimento Nuovo Carico": the load kind `voce` clicked in the tree, its boxes shown.
void ScegliCarico(QWidget* carico, const char* voce)
{
    auto* albero = carico->findChild<QTreeWidget*>();
    const auto trovate =
        albero ? albero->findItems(QString::fromUtf8(voce), Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
    figure::Richiedi(!trovate.isEmpty(), QStringLiteral("nessun carico ") + QString::fromUtf8(voce));
    albero->setCurrentItem(trovate.first());
    emit albero->itemClicked(trovate.first(), 0);
}

void Figure(const fs::path& progetto)
{
    mainwindow::Benvenuto benvenuto(progetto.string());
    benvenuto.show();
    figure::Salva(&benvenuto, "benvenuto", "BENVENUTI A");
    mainwindow::PRINC& principale = benvenuto.Principale();
    benvenuto.CmdAlavoro();
    principale.showNormal();
    principale.resize(1200, 780);
    figure::Salva(&principale, "finestra-principale", "casa-due-piani");

    Cattura(principale, ID_DATI_QUOTE, "gestione-quote", "Gestione QUOTE");
    Cattura(principale, ID_NODI_INSERISCINODO, "inserisci-nodo", "Inserisci nodi");
    Cattura(principale, ID_PANNELLO_PANNELLOINPUTNUMERICO, "pannello-singolo", "Inserimento Pannello Singolo");
    Cattura(principale, ID_DATI_MATERIALI, "materiali", "Gestione materiali");
    Cattura(principale, ID_CARICHI_DEFINISCICARICHIBASE, "", "Gestione Carichi base", [](QWidget* carichi) {
        figure::AllaProssima("carico-nuovo", "Inserimento Nuovo Carico", carichi,
                             [](QWidget* carico) { ScegliCarico(carico, "Solaio"); });
        figure::Premi(carichi, "CmdNuovo");
    });
    Cattura(principale, ID_CARICHI_COMBINAZIONIDICARICO, "condizioni-carico", "Condizioni di Carico");
    principale.Esegui(ID_DATI_PARAMETRISISMICI);
    figure::SalvaESChiudi(Aperta<FrmDatiSismici>(), "parametri-sismici", "Parametri sismici");

    Cattura(principale, ID_ELABORA_CALCOLOMODELLOFEM, "calcolo", "Calcolo della struttura",
            [](QWidget* calcolo) { figure::Premi(calcolo, "CmdCascata"); });
    Cattura(principale, ID_ELABORA_VERIFICAMURATURA, "risultati", "Risultati", [](QWidget* scelta) {
        figure::AllaProssima("tabella-forza-statica", "Forza Statica in Testa", scelta);
        ScegliRisultato(scelta, "xpOpt21");
    });
    principale.Esegui(ID_RISULTATI_VERIFICASISMASLU);
    figure::SalvaESChiudi(Aperta<risultati::FrmColoraSpessore>(), "legenda", "");
    Cattura(principale, ID_FILE_STAMPA, "stampa", "Stampe");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: figuremanuale FILES PROGETTO.mur CARTELLA\n");
        return 2;
    }
    QTemporaryDir lavoro;
    const fs::path radice = lavoro.path().toStdString();
    // The settings and data the program keeps for its user stay in the work folder.
    qputenv("XDG_CONFIG_HOME", (radice / "config").c_str());
    qputenv("XDG_DATA_HOME", (radice / "dati").c_str());
    // The X server the tool runs on, whatever platform the build's environment names.
    qputenv("QT_QPA_PLATFORM", "xcb");
    OpenGL::VistaGL::ImpostaFormatoPredefinito();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lapidara"));
    QApplication::setWindowIcon(platform::qt::IconaProgramma());
    mainwindow::PreparaApplicazione(app);
    // The program's boxes answered with their defaults, its folders those of the work folder.
    platform::ScriptedPlatform piattaforma;
    fs::create_directories(radice / "programma");
    fs::copy(argv[1], radice / "programma" / "Files", fs::copy_options::recursive);
    piattaforma.folders.programFolder = radice / "programma";
    piattaforma.folders.userDataFolder = radice / "utente";
    if (!OpenGL::VistaGL::ContestoDisponibile())
        return 1;
    OpenGL::InizializzaGlut();
    figure::Inizia(QString::fromLocal8Bit(argv[3]));
    Figure(CopiaProgetto(argv[2], radice / "progetto"));
    return figure::Fine(piattaforma.messageBoxes.Shown());
}
