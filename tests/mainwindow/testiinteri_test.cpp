// Every window of the program on the X server under a window manager, in the Italian locale and
// this machine's fonts, with the text fitting the program does as a window opens: the main window
// with its panes, every window a command of the menus opens (modal or not), every kind of result
// table after a linear static and a modal run, the mode picker, the windows other windows open,
// the plan viewer and the material list after "Inserisci Materiale". No caption may be cut by its
// control, nor an entry of a list by the list's drop-down; no list or table draws a column in
// part, at opening or at any step of its sideways scrolling, and one that scrolls at opening fills
// the free screen's width.
#include "applicazioneprogramma.h"
#include "cartellarisultati.h"
#include "finestredeicomandi.h"
#include "finestreinterne.h"
#include "gesti.h"
#include "gestorex.h"
#include "spaziotitolo.h"
#include "tendine.h"

#include "dialogs/colonneinvista.h"
#include "dialogs/testiinteri.h"
#include "editing/formattributi.h"
#include "editing/formselezione.h"
#include "editing/frmquote.h"
#include "editing/gestionepanel.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcasodicarico.h"
#include "loads/frmcdc.h"
#include "loads/frmcdccont.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "loads/frmsetcarico.h"
#include "mainwindow/frmhelp.h"
#include "materials/editormateriale.h"
#include "materials/finestreinformative.h"
#include "materials/frmmaterialinuovo.h"
#include "materials/listamateriali.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/benvenuto.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "plans/frmvedidxf.h"
#include "plans/generapianta.h"
#include "results/frmnummodo.h"
#include "results/frmsetti.h"
#include "results/frmvedivibrazione.h"
#include "results/frmtabella.h"
#include "results/numeromodo.h"
#include "results/tabelle.h"
#include "seismic/frmparametrispettro.h"
#include "seismic/frmsismacoeff.h"
#include "seismic/tabellaspettro.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

using namespace idcomandi;

// Commands left out, each with its reason.
const std::map<int32_t, const char*> Esclusi = {
    {ID_FILE_NEW, "drops the project the following commands need; its boxes are the platform's"},
    {ID_FILE_OPEN, "asks the platform's file box only"},
    {ID_FILE_SAVE_AS, "asks the platform's file box only, and would move the project"},
    {ID_APP_EXIT, "closes the main window under test"},
};

// The heads and first-column labels of the lists in view that their columns cut, measured as
// they are drawn (the style's room for a head in its font, the delegate's for a label with its
// picture and font); and, in a result table, a grid drawn in a font other than its own.
std::vector<std::string> ColonneTagliate(QWidget& finestra)
{
    std::vector<std::string> tagliate;
    for (QAbstractItemView* elenco : finestra.findChildren<QAbstractItemView*>()) {
        if (!elenco->isVisibleTo(&finestra) || !elenco->model() || elenco->window() != &finestra)
            continue;
        QHeaderView* testata = nullptr;
        if (auto* tavola = qobject_cast<QTableView*>(elenco))
            testata = tavola->horizontalHeader();
        else if (auto* albero = qobject_cast<QTreeView*>(elenco))
            testata = albero->header();
        if (!testata)
            continue;
        const QAbstractItemModel& modello = *elenco->model();
        // A head's text is drawn within the style's margins, in the model's font or the head's.
        const int margini = 2 * testata->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, testata);
        for (int c = 0; c < testata->count(); ++c) {
            const QString testo = modello.headerData(c, Qt::Horizontal).toString();
            const QVariant carattere = modello.headerData(c, Qt::Horizontal, Qt::FontRole);
            const QFontMetrics metrica(carattere.isValid() ? carattere.value<QFont>() : testata->font());
            if (!testata->isHidden() && !testata->isSectionHidden(c) && !testo.isEmpty() &&
                metrica.horizontalAdvance(testo) + margini > testata->sectionSize(c))
                tagliate.push_back("head \"" + testo.toStdString() + "\"");
        }
        if (testata->isSectionHidden(0))
            continue;
        for (int r = 0; r < modello.rowCount(elenco->rootIndex()); ++r) {
            const QModelIndex etichetta = modello.index(r, 0, elenco->rootIndex());
            const QRect cella = elenco->visualRect(etichetta);
            if (cella.intersects(elenco->viewport()->rect()) && !etichetta.data().toString().isEmpty() &&
                elenco->sizeHintForIndex(etichetta).width() > cella.width())
                tagliate.push_back("label \"" + etichetta.data().toString().toStdString() + "\"");
        }
        if (dynamic_cast<risultati::FrmTabella*>(&finestra) &&
            (elenco->font().pointSizeF() != QApplication::font(elenco).pointSizeF() ||
             testata->font().pointSizeF() != QApplication::font(testata).pointSizeF()))
            tagliate.push_back(elenco->objectName().toStdString() + " drawn at " +
                               std::to_string(elenco->font().pointSizeF()) + " pt, its heads at " +
                               std::to_string(testata->font().pointSizeF()) + " pt");
    }
    return tagliate;
}

// The lists and tables of a window other than the main one, with their column heads in view.
std::vector<QAbstractItemView*> ElenchiConColonne(QWidget& finestra)
{
    std::vector<QAbstractItemView*> elenchi;
    if (qobject_cast<QMainWindow*>(&finestra))
        return elenchi;
    for (QAbstractItemView* elenco : finestra.findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(elenco) && elenco->isVisibleTo(&finestra) && elenco->window() == &finestra &&
            dialogs::TestataColonne(*elenco) && !dialogs::TestataColonne(*elenco)->isHidden())
            elenchi.push_back(elenco);
    return elenchi;
}

// Whether every row of `parte` of the picture is of one colour: nothing drawn there.
bool Vuota(const QImage& immagine, const QRect& parte)
{
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            if (immagine.pixel(x, y) != immagine.pixel(parte.left(), y))
                return false;
    return true;
}

// The columns of `elenco` drawn in part, as it shows now: a column that passes the edge of its
// view, or lies partly under a view laid over it (a fixed column), with anything drawn in the
// part that shows of it, head or cells.
std::vector<std::string> ColonneInParte(QAbstractItemView& elenco)
{
    std::vector<std::string> inParte;
    QHeaderView& testata = *dialogs::TestataColonne(elenco);
    const QImage immagine = elenco.grab().toImage();
    const QRect vista = elenco.viewport()->geometry();
    const int alto = testata.geometry().top();
    const QRect area(vista.left(), alto, vista.width(), vista.bottom() + 1 - alto);
    std::vector<QRect> sopra;
    for (QAbstractItemView* figlio : elenco.findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QHeaderView*>(figlio) && figlio->isVisible())
            sopra.push_back(figlio->geometry());
    for (int c = 0; c < testata.count(); ++c) {
        if (testata.isSectionHidden(c) || testata.sectionSize(c) == 0)
            continue;
        const QRect colonna(vista.left() + testata.sectionViewportPosition(c), alto, testata.sectionSize(c),
                            area.height());
        QRect mostrata = colonna & area;
        for (const QRect& s : sopra)
            if (mostrata.intersects(s))
                mostrata.setLeft(std::max(mostrata.left(), s.right() + 1));
        if (mostrata.isEmpty() || mostrata == colonna || Vuota(immagine, mostrata))
            continue;
        inParte.push_back(elenco.objectName().toStdString() + " column \"" +
                          testata.model()->headerData(c, Qt::Horizontal).toString().toStdString() + "\" drawn in part (" +
                          std::to_string(mostrata.width()) + " of " + std::to_string(colonna.width()) + " px) at step " +
                          std::to_string(elenco.horizontalScrollBar()->value()));
    }
    return inParte;
}

// Windows whose caption a title bar cut.
const std::set<std::string> TitoliInteri = {"Verifica aggiornamento software",
                                            "Modifica coordinate nodo (numericamente)"};

std::string Nome(const QWidget& finestra)
{
    return std::string(finestra.metaObject()->className()) + " \"" + finestra.windowTitle().toStdString() + "\"";
}

class TestiInteri : public CartellaRisultati {
protected:
    void SetUp() override
    {
        // As the program starts in the Italian locale.
        static const bool italiano = [] {
            setenv("LANG", "it_IT.UTF-8", 1);
            ApplicazioneDelProgramma();
            return true;
        }();
        (void)italiano;
        CartellaRisultati::SetUp();
    }

    // The window once the program has fitted it: none of its texts cut.
    void Controlla(QWidget& finestra)
    {
        Assesta(finestra);
        ++controllate_[Nome(finestra)];
        for (const dialogs::TestoTagliato& t : dialogs::TestiTagliati(&finestra))
            ADD_FAILURE() << Nome(finestra) << ": " << t.controllo->metaObject()->className() << " \""
                              << t.testo.toStdString() << "\" lacks " << t.mancano << " px at "
                              << t.controllo->font().pointSizeF() << " pt";
        for (const std::string& tagliata : ColonneTagliate(finestra))
            ADD_FAILURE() << Nome(finestra) << ": " << tagliata;
        for (const std::string& voce : VociTagliate(finestra))
            ADD_FAILURE() << Nome(finestra) << ": " << voce;
        if (!ElenchiConColonne(finestra).empty() || TitoliInteri.count(finestra.windowTitle().toStdString()))
            Schermata(finestra);
        if (TitoliInteri.count(finestra.windowTitle().toStdString())) {
            EXPECT_GE(finestra.width(), SpazioTitolo(finestra)) << Nome(finestra) << ": its caption cut on the title bar";
        }
        ColonneIntere(finestra);
    }

    // Once the window manager shows the window and the window's size has settled: the sizes it
    // asks for at opening reach the manager and come back to it.
    static void Assesta(QWidget& finestra)
    {
        (void)QTest::qWaitForWindowExposed(&finestra, 2000);
        QSize prima;
        int ferma = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents();
                const QSize ora = finestra.frameGeometry().size();
                const bool attesa = finestra.property(dialogs::AdattamentoInAttesa).toBool();
                ferma = !attesa && ora == prima ? ferma + 1 : 0;
                prima = ora;
                return ferma >= 10;
            },
            30000))
            << Nome(finestra) << ": its size still changes after 30 s";
    }

    // The window as the screen shows it, its frame and title bar included, saved for review
    // under the build's screenshots/finestre/.
    void Schermata(QWidget& finestra)
    {
        const QString cartella = QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/finestre");
        ASSERT_TRUE(QDir().mkpath(cartella));
        QString nome = QStringLiteral("%1-%2-%3").arg(analisi_).arg(++schermate_, 3, 10, QLatin1Char('0')).arg(finestra.windowTitle());
        nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        finestra.raise();
        EXPECT_TRUE(QTest::qWaitFor([&finestra] { return gestorex::FinestraInCima() == finestra.winId(); }, 30000))
            << Nome(finestra) << ": not on top after 30 s";
        const QRect cornice = finestra.frameGeometry();
        const QPixmap schermo =
            finestra.screen()->grabWindow(0, cornice.x(), cornice.y(), cornice.width(), cornice.height());
        EXPECT_TRUE(schermo.save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png")));
    }

    // Each list of the window shows its columns whole, at opening and at every step of its
    // sideways scrolling; one that must scroll at opening has a window as wide as the free
    // screen, unless the window keeps the size it is given. A window with lists can be enlarged.
    void ColonneIntere(QWidget& finestra)
    {
        if (!ElenchiConColonne(finestra).empty()) {
            EXPECT_GT(finestra.maximumWidth(), finestra.width()) << Nome(finestra) << " cannot be widened";
            EXPECT_GT(finestra.maximumHeight(), finestra.height()) << Nome(finestra) << " cannot be made taller";
        }
        for (QAbstractItemView* elenco : ElenchiConColonne(finestra)) {
            QScrollBar& barra = *elenco->horizontalScrollBar();
            const int cornice = finestra.frameGeometry().width() - finestra.width();
            if (barra.maximum() > 0 && finestra.screen() && !dialogs::TieneLaMisura(finestra)) {
                EXPECT_GE(finestra.width() + cornice, finestra.screen()->availableGeometry().width())
                    << Nome(finestra) << ": " << elenco->objectName().toStdString() << " scrolls at opening";
            }
            const int prima = barra.value();
            for (int passo = barra.minimum(); passo <= barra.maximum(); ++passo) {
                barra.setValue(passo);
                QApplication::processEvents();
                for (const std::string& inParte : ColonneInParte(*elenco))
                    ADD_FAILURE() << Nome(finestra) << ": " << inParte;
            }
            barra.setValue(prima);
        }
    }

    // Runs the command; every window it opens is checked and closed.
    void Comando(mainwindow::PRINC& principale, int32_t id)
    {
        FinestreDelComando(principale, id, [this](QWidget& finestra) { Controlla(finestra); });
    }

    // The main window with a panel with an opening and a node selected, so that the panes show
    // values, each pane in front in turn; then every command of the menus.
    void PrincipaleEComandi(mainwindow::PRINC& principale)
    {
        globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
        globals::NodiEdificio->Item(1)->Sel = true;
        GestionePanel::AggiornaProprietaPannello();
        GestionePanel::AggiornaProprietaNodo();
        for (int pannello = 1; pannello <= 4; ++pannello) {
            principale.Pannello(pannello).raise();
            Controlla(principale);
        }
        for (const barrecomandi::Barra& menu : barrecomandi::Menu())
            for (const barrecomandi::ControlloComando& controllo : menu.Controlli)
                if (!Esclusi.count(controllo.Id))
                    Comando(principale, controllo.Id);
    }

    // Every kind of result table, and the mode picker of both kinds.
    void TabelleEModi()
    {
        for (int f = static_cast<int>(risultati::FinestraTabella::DatiMuratura);
             f <= static_cast<int>(risultati::FinestraTabella::VerSismaModale); ++f)
            Tabella(static_cast<risultati::FinestraTabella>(f));
        // After a modal run the displacements of the modes combined and of each mode: mode k is
        // the k-th of each direction, so the modes run to half the X and Y modes listed, each
        // with its files.
        if (globals::RisultatiModali && globals::RisultatiModali->Count() > 0) {
            NuoviMessaggi();
            for (int32_t modo = 0; modo <= globals::RisultatiModali->Count() / 2; ++modo) {
                ASSERT_TRUE(risultati::ScriviNumModo(modo));
                Tabella(risultati::FinestraTabella::SpostSLU);
                Tabella(risultati::FinestraTabella::SpostSettiSLU);
            }
            EXPECT_EQ(NuoviMessaggi(), std::vector<std::string>{});
        }
        for (auto marca : {risultati::MarcaModo::Piani, risultati::MarcaModo::Setti}) {
            risultati::FrmNumModo modo(marca, [](risultati::FinestraTabella) {});
            modo.show();
            Controlla(modo);
        }
    }

    void Tabella(risultati::FinestraTabella f)
    {
        risultati::FrmTabella tabella(risultati::CreaTabella(f), [](const std::string&) {});
        tabella.show();
        Controlla(tabella);
    }

    // The plan viewer on the first storey's plan, then the windows of FinestreInterne.
    void VisoreEFinestreInterne()
    {
        const auto pianta = plans::GeneraPianta(1);
        ASSERT_TRUE(pianta);
        {
            plans::FrmVediDxf vedi(pianta->string());
            vedi.show();
            Controlla(vedi);
        }
        ElenchiFinestre elenchi;
        for (const FinestraInterna& interna : FinestreInterne()) {
            const std::unique_ptr<QWidget> finestra = interna.crea(elenchi);
            finestra->show();
            Controlla(*finestra);
        }
    }

    // "Materiali": "Nuovo", the first material of the archive under a name longer than any of the
    // list's, "Inserisci Materiale": the list with the new row, before anything else asks it to
    // fit; then "Annulla".
    void MaterialeInserito(mainwindow::PRINC& principale)
    {
        bool vista = false;
        AllaProssimaModale([this, &vista](QWidget* lista) {
            AllaProssimaModale(
                [](QWidget* editor) {
                    auto* nome = editor->findChild<QComboBox*>("CmbM6");
                    ASSERT_TRUE(nome && nome->lineEdit());
                    Tasto(nome, Qt::Key_Down);
                    nome->lineEdit()->selectAll();
                    QTest::keyClicks(nome->lineEdit(),
                                     QStringLiteral("Mattoni pieni fbk 20 con malta di calce idraulica M10"));
                    Premi(editor, "Inserisci Materiale");
                },
                lista);
            Premi(lista, "Nuovo");
            const auto* righe = lista->findChild<QTreeWidget*>("lstmateriali");
            ASSERT_NE(righe, nullptr);
            EXPECT_FALSE(righe->findItems(QStringLiteral("Mattoni pieni fbk 20 con malta di calce idraulica M10"),
                                          Qt::MatchExactly)
                             .isEmpty());
            Controlla(*lista);
            vista = true;
            Premi(lista, "Annulla");
        });
        Scegli(principale, idcomandi::ID_DATI_MATERIALI);
        EXPECT_TRUE(vista);
    }

    std::map<std::string, int> controllate_;
    int analisi_ = 0;
    int schermate_ = 0;
};

TEST_F(TestiInteri, OgniFinestraMostraLeDidascalieIntere)
{
    for (int16_t verifica : {int16_t{1}, int16_t{2}}) {
        analisi_ = verifica;
        mainwindow::PRINC principale;
        principale.resize(1024, 768);
        principale.show();
        ApriEsempioCalcolato(verifica);
        PrincipaleEComandi(principale);
        TabelleEModi();
        MaterialeInserito(principale);
        VisoreEFinestreInterne();
        NuoviMessaggi();
    }
    // Each kind of window was reached: main window, forms, chooser, tables, mode picker, legends
    // and viewer.
    std::string elenco;
    for (const auto& [nome, volte] : controllate_)
        elenco += nome + "\n";
    for (const char* finestra : {"QMainWindow \"Lapidara\"", "FrmStampa \"Stampe\"",
                                 "QDialog \"Risultati\"", "QDialog \"Parametri di regolarità\"",
                                 "QDialog \"Verifica Stato Limite di Danno\"",
                                 "QDialog \"Insesrisci il Modo di vibrazione\"", "QWidget \"Vedi Materiali\"",
                                 "QDialog \"Gestione materiali del progetto\"", "FrmCaricoNuovo \"Inserimento Nuovo Carico\"",
                                 "QDialog \"Verifica aggiornamento software\""})
        EXPECT_EQ(controllate_.count(finestra), 1u) << finestra << " not reached among\n" << elenco;
    EXPECT_NE(elenco.find("QDialog \"Visualizzatore DXF"), std::string::npos) << elenco;
}

}  // namespace
