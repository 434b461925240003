// Every window of the program on the X server, in this machine's fonts, with the text
// fitting the program does as a window opens: the main window with its panes, every window a
// command of the menus opens (modal or not), every kind of result table after a linear static
// and a modal run, the mode picker and the plan viewer. No caption may be cut by its control.
#include "applicazionegl.h"
#include "cartellarisultati.h"

#include "dialogs/testiinteri.h"
#include "editing/gestionepanel.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "plans/frmvedidxf.h"
#include "plans/generapianta.h"
#include "results/frmnummodo.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace idcomandi;

// Commands left out, each with its reason.
const std::map<int32_t, const char*> Esclusi = {
    {ID_FILE_NEW, "drops the project the following commands need; its boxes are the platform's"},
    {ID_FILE_OPEN, "asks the platform's file box only"},
    {ID_FILE_SAVE_AS, "asks the platform's file box only, and would move the project"},
    {ID_APP_EXIT, "closes the main window under test"},
};

// A material's description is the user's own text, of any length: the panel pane's list box,
// 200 pixels wide with its caption, shows its beginning, and the whole text in the list it drops
// down.
bool Eccezione(const dialogs::TestoTagliato& tagliato)
{
    if (!qobject_cast<const QComboBox*>(tagliato.controllo))
        return false;
    const Cmateriali& materiali = globals::Required(globals::MaterialiEdificio);
    for (int32_t i = 1; i <= materiali.Count(); ++i)
        if (tagliato.testo.toStdString() == materiali.Item(i)->descr)
            return true;
    return false;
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
            if (!Eccezione(t))
                ADD_FAILURE() << Nome(finestra) << ": " << t.controllo->metaObject()->className() << " \""
                              << t.testo.toStdString() << "\" lacks " << t.mancano << " px at "
                              << t.controllo->font().pointSizeF() << " pt";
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

    std::map<std::string, int> controllate_;
};

TEST_F(TestiInteri, OgniFinestraMostraLeDidascalieIntere)
{
    for (int16_t verifica : {int16_t{1}, int16_t{2}}) {
        mainwindow::PRINC principale;
        principale.resize(1024, 768);
        principale.show();
        ApriEsempioCalcolato(verifica);
        // A panel with an opening and a node selected, so that the panes show values; each pane
        // in front in turn.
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
        // The plan viewer on the first storey's plan.
        const auto pianta = plans::GeneraPianta(1);
        ASSERT_TRUE(pianta);
        plans::FrmVediDxf vedi(pianta->string());
        vedi.show();
        Controlla(vedi);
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
                                 "QDialog \"Gestione materiali del progetto\""})
        EXPECT_EQ(controllate_.count(finestra), 1u) << finestra << " not reached among\n" << elenco;
    EXPECT_NE(elenco.find("QDialog \"Visualizzatore DXF"), std::string::npos) << elenco;
}

}  // namespace
