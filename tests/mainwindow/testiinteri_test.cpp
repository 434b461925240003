// Every window of the program on the X server, in this machine's fonts, with the text
// fitting the program does as a window opens: the main window with its panes, every window a
// command of the menus opens (modal or not), every kind of result table after a linear static
// and a modal run, the mode picker, the windows other windows open and the plan viewer. No caption may be cut by its control.
#include "applicazionegl.h"
#include "cartellarisultati.h"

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
#include "results/tabelle.h"
#include "seismic/frmparametrispettro.h"
#include "seismic/frmsismacoeff.h"
#include "seismic/tabellaspettro.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// The welcome window and the windows that other windows open, not a command of the menus, on
// the lists they edit.
struct Elenchi {
    materials::ListaMateriali materiali;
    std::unique_ptr<materials::EditorMateriale> editor;
    carichi::ElencoCarichiBase carichi = carichi::ElencoCarichiBase::DaModello();
    carichi::ElencoCondizioni condizioni = carichi::ElencoCondizioni::DaModello();
};

std::vector<std::function<std::unique_ptr<QWidget>()>> FinestreInterne(Elenchi& elenchi)
{
    elenchi.materiali.Carica();
    elenchi.editor = std::make_unique<materials::EditorMateriale>(elenchi.materiali);
    return {
        [&elenchi]() -> std::unique_ptr<QWidget> {
            auto finestra = std::make_unique<materials::FrmMaterialiNuovo>(*elenchi.editor);
            EXPECT_TRUE(finestra->Prepara());
            return finestra;
        },
        [&elenchi] { return std::make_unique<FrmCaricoNuovo>(elenchi.carichi, std::nullopt); },
        [&elenchi] { return std::make_unique<FrmCdcNuova>(elenchi.condizioni, std::nullopt); },
        [] {
            Analisi::RigaSpettro riga;
            riga.fill("0.1");
            return std::make_unique<FrmParametriSpettro>(std::array<Analisi::RigaSpettro, 2>{riga, riga});
        },
        [] { return std::make_unique<editing::FrmQuotaNuova>(0, editing::CampiQuota{}); },
        [] { return std::make_unique<editing::FrmBucature>(); },
        [] { return std::make_unique<editing::FrmDisassamenti>(); },
        [] { return std::make_unique<editing::frmselezioneastatxt>(); },
        [] { return std::make_unique<FrmSetCarico>("Set di prova"); },
        [] { return std::make_unique<FrmEditaAssegnaCarichi>(); },
        [] { return std::make_unique<FrmEccSolaio>(); },
        [] { return std::make_unique<FrmScegliCarico>(); },
        [] { return std::make_unique<FrmCdcCont>(); },
        [] { return std::make_unique<FrmCasoDiCarico>("Solaio", "A"); },
        [] { return std::make_unique<FrmSismaCoeff>(); },
        [] { return std::make_unique<mainwindow::FrmHelp>("DESCRIZIONE DATI\r\n \r\n Quota: Numero della quota; "); },
        [] { return std::make_unique<risultati::FrmVediVibrazione>(); },
        [] { return std::make_unique<risultati::FrmSetti>(); },
        [] { return std::make_unique<materials::FrmCoefCorretiviMateriali>(); },
        [] {
            return std::make_unique<materials::FrmVerificaMateriali>(
                std::vector<std::string>{"Materiale 1: fk = 8 N/mm2", "Materiale 2: fk = 5 N/mm2"});
        },
        // Last: it starts a new project of its own.
        [] { return std::make_unique<mainwindow::Benvenuto>(""); },
    };
}

std::string Nome(const QWidget& finestra)
{
    return std::string(finestra.metaObject()->className()) + " \"" + finestra.windowTitle().toStdString() + "\"";
}

class TestiInteri : public CartellaRisultati {
protected:
    void SetUp() override
    {
        static const bool adattamento = [] {
            provavista::ApplicazioneGL();
            dialogs::AdattaTestiAllaMostra(*qApp);
            return true;
        }();
        (void)adattamento;
        CartellaRisultati::SetUp();
    }

    // The window once the program has fitted it: none of its texts cut.
    void Controlla(QWidget& finestra)
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        ++controllate_[Nome(finestra)];
        for (const dialogs::TestoTagliato& t : dialogs::TestiTagliati(&finestra))
            ADD_FAILURE() << Nome(finestra) << ": " << t.controllo->metaObject()->className() << " \""
                              << t.testo.toStdString() << "\" lacks " << t.mancano << " px at "
                              << t.controllo->font().pointSizeF() << " pt";
        for (const std::string& tagliata : ColonneTagliate(finestra))
            ADD_FAILURE() << Nome(finestra) << ": " << tagliata;
    }

    // Runs the command; every window it opens is checked and closed, a modal one from inside its
    // own loop.
    void Comando(mainwindow::PRINC& principale, int32_t id)
    {
        std::set<QWidget*> prima;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                prima.insert(w);
        QTimer custode;
        std::set<QWidget*> viste;
        QObject::connect(&custode, &QTimer::timeout, [&] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || viste.count(modale))
                return;
            viste.insert(modale);
            Controlla(*modale);
            if (auto* dialogo = qobject_cast<QDialog*>(modale))
                dialogo->reject();
            else
                modale->close();
        });
        custode.start(40);
        principale.Esegui(id);
        custode.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !prima.count(w) && !viste.count(w)) {
                QPointer<QWidget> aperta(w);
                Controlla(*w);
                if (aperta)
                    aperta->close();
            }
        QApplication::processEvents();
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
             f <= static_cast<int>(risultati::FinestraTabella::VerSismaModale); ++f) {
            risultati::FrmTabella tabella(risultati::CreaTabella(static_cast<risultati::FinestraTabella>(f)),
                                          [](const std::string&) {});
            tabella.show();
            Controlla(tabella);
        }
        for (auto marca : {risultati::MarcaModo::Piani, risultati::MarcaModo::Setti}) {
            risultati::FrmNumModo modo(marca, [](risultati::FinestraTabella) {});
            modo.show();
            Controlla(modo);
        }
    }

    // The plan viewer on the first storey's plan, then the windows of FinestreInterne.
    void VisoreEFinestreInterne()
    {
        const auto pianta = plans::GeneraPianta(1);
        ASSERT_TRUE(pianta);
        plans::FrmVediDxf vedi(pianta->string());
        vedi.show();
        Controlla(vedi);
        Elenchi elenchi;
        for (const auto& crea : FinestreInterne(elenchi)) {
            const std::unique_ptr<QWidget> finestra = crea();
            finestra->show();
            Controlla(*finestra);
        }
    }

    std::map<std::string, int> controllate_;
};

TEST_F(TestiInteri, OgniFinestraMostraLeDidascalieIntere)
{
    for (int16_t verifica : {int16_t{1}, int16_t{2}}) {
        mainwindow::PRINC principale;
        principale.resize(1024, 768);
        principale.show();
        ApriEsempioCalcolato(verifica);
        PrincipaleEComandi(principale);
        TabelleEModi();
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
                                 "QDialog \"Gestione materiali del progetto\"", "FrmCaricoNuovo \"Inserimento Nuovo Carico\""})
        EXPECT_EQ(controllate_.count(finestra), 1u) << finestra << " not reached among\n" << elenco;
    EXPECT_NE(elenco.find("QDialog \"Visualizzatore DXF"), std::string::npos) << elenco;
}

}  // namespace
