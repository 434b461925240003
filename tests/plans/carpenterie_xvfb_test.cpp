// As a user would, on the X server: Risultati > Disegno Carpenterie on the example, "Genera
// DXF" for both storeys, and in the viewer fit, zoom window and pan changing the picture. A
// failure under "Genera DXF" ends in a box: the program goes on, with the user's work unsaved
// and marked changed.
#include "ambienteprogetto.h"
#include "applicazionegl.h"
#include "finestremodali.h"
#include "gesti.h"

#include "editing/confermenodi.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "plans/frmcarpenterie.h"
#include "plans/frmvedidxf.h"
#include "plans/tavoladxf.h"
#include "platform/platformerror.h"
#include "platform/services.h"
#include "textio/filefaults.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

class CarpenterieMostrate : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        provavista::ApplicazioneGL();
        const auto esempi = std::filesystem::path(LAPIDARA_SOURCE_DIR) / "examples";
        for (const auto& voce : std::filesystem::directory_iterator(esempi))
            if (voce.path().stem() == "casa-due-piani")
                std::filesystem::copy_file(voce.path(), cartella / "progetto" / voce.path().filename());
        principale = std::make_unique<mainwindow::PRINC>();
        principale->show();
        comandifile::ApriFile(*principale, Percorso("casa-due-piani.mur"));
    }
    void TearDown() override
    {
        principale.reset();
        AmbienteProgetto::TearDown();
    }

    // The storey-plan window shown, storey 1 chosen.
    plans::FrmCarpenterie* CarpenterieSuQuota1()
    {
        principale->Azioni(idcomandi::ID_RISULTATI_DISEGNOCARPENTERIE).front()->trigger();
        auto* finestra = principale->findChild<plans::FrmCarpenterie*>();
        EXPECT_NE(finestra, nullptr);
        if (!finestra || !QTest::qWaitForWindowExposed(finestra))
            return nullptr;
        Clic(&finestra->Lista(), finestra->Lista().topLevelItem(0));
        return finestra;
    }

    // "Genera DXF" writes the plan of the chosen storey and shows it in the viewer.
    static void GeneraDxfMostraLaPianta(plans::FrmCarpenterie& finestra)
    {
        bool visto = false;
        AllaProssimaModale([&visto](QWidget* vedi) {
            visto = true;
            vedi->close();
        });
        PremiPerNome(&finestra, "CmdGeneraDxf");
        EXPECT_TRUE(visto);
        EXPECT_EQ(finestra.Lista().topLevelItem(0)->text(2), "SI");
    }

    static bool Variato() { return globals::Required(globals::StatoModello).Variato; }

    std::unique_ptr<mainwindow::PRINC> principale;
};

// Pixels that are neither the black background nor the grey of the grid.
int PixelDisegnati(const QImage& immagine)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            n += c.red() + c.green() + c.blue() > 250 && !(c.red() == c.green() && c.green() == c.blue());
        }
    return n;
}

void Premi(plans::FrmVediDxf& vedi, const char* caption)
{
    auto* azione = vedi.findChild<QAction*>(QString::fromUtf8(caption));
    ASSERT_NE(azione, nullptr) << caption;
    QWidget* pulsante = vedi.findChild<QToolBar*>(QStringLiteral("Visualizza"))->widgetForAction(azione);
    ASSERT_NE(pulsante, nullptr) << caption;
    QTest::mouseClick(pulsante, Qt::LeftButton);
}

// An item of the menu bar itself, by its caption.
QAction* VoceBarraMenu(plans::FrmVediDxf& vedi, const char* caption)
{
    for (QAction* voce : vedi.findChild<QMenuBar*>()->actions())
        if (voce->text() == QString::fromUtf8(caption))
            return voce;
    return nullptr;
}

// Runs in the viewer's own loop: the menu bar's captions, fit, zoom window and pan, each seen in
// the picture, "Help" and "Esci" from the menu bar.
void UsaVisualizzatore(QWidget* finestra, bool& visto, const platform::ScriptedPlatform& piattaforma)
{
    auto* vedi = dynamic_cast<plans::FrmVediDxf*>(finestra);
    ASSERT_NE(vedi, nullptr);
    visto = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(vedi));
    // The maximised window settles its size: the same in three reads in a row.
    QSize prima;
    int ferma = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            ferma = vedi->size() == prima ? ferma + 1 : 0;
            prima = vedi->size();
            return ferma >= 3;
        },
        30000))
        << "after 30 s the viewer still changes its size";
    // The menu bar shows its items by their captions, with no picture in their place.
    QMenuBar& menu = *vedi->findChild<QMenuBar*>();
    QStringList voci;
    for (QAction* voce : menu.actions()) {
        voci << voce->text();
        EXPECT_TRUE(voce->icon().isNull()) << voce->text().toStdString();
        EXPECT_GE(menu.actionGeometry(voce).width(), menu.fontMetrics().horizontalAdvance(voce->text()));
    }
    EXPECT_EQ(voci, (QStringList{QStringLiteral("Esci"), QStringLiteral("Visualizza"), QStringLiteral("Help")}));
    plans::TavolaDxf& tavola = vedi->Tavola();
    const QImage estesa = tavola.grab().toImage();
    EXPECT_GT(PixelDisegnati(estesa), 500);
    const int w = tavola.width(), h = tavola.height();

    Premi(*vedi, "Zoom Finestra");
    EXPECT_EQ(tavola.cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(&tavola, Qt::LeftButton, {}, QPoint(w / 4, h / 4));
    QTest::mouseClick(&tavola, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    const QImage zoomata = tavola.grab().toImage();
    EXPECT_NE(zoomata, estesa);
    EXPECT_EQ(tavola.cursor().shape(), Qt::ArrowCursor);

    Premi(*vedi, "Pan");
    QTest::mouseClick(&tavola, Qt::LeftButton, {}, QPoint(w / 2, h / 2));
    QTest::mouseClick(&tavola, Qt::LeftButton, {}, QPoint(w / 2 + 120, h / 2 + 60));
    const QImage spostata = tavola.grab().toImage();
    EXPECT_NE(spostata, zoomata);

    Premi(*vedi, "Zoom Estendi");
    EXPECT_EQ(tavola.grab().toImage(), estesa);
    const std::size_t riquadri = piattaforma.messageBoxes.Shown().size();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(VoceBarraMenu(*vedi, "Help")).center());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), riquadri + 1);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(VoceBarraMenu(*vedi, "Esci")).center());
}

TEST_F(CarpenterieMostrate, GeneraDxfForBothStoreysOpensTheViewerOnEachPlan)
{
    principale->Azioni(idcomandi::ID_RISULTATI_DISEGNOCARPENTERIE).front()->trigger();
    auto* finestra = principale->findChild<plans::FrmCarpenterie*>();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    EXPECT_EQ(finestra->windowTitle(), "Gestione DXF Carpenterie");
    QTreeWidget& lista = finestra->Lista();
    ASSERT_EQ(lista.topLevelItemCount(), 2);
    for (int riga = 0; riga < 2; ++riga) {
        EXPECT_EQ(lista.topLevelItem(riga)->text(2), "NO");
        Clic(&lista, lista.topLevelItem(riga));
        bool visto = false;
        AllaProssimaModale([&](QWidget* vedi) { UsaVisualizzatore(vedi, visto, piattaforma); });
        PremiPerNome(finestra, "CmdGeneraDxf");
        EXPECT_TRUE(visto) << riga;
        EXPECT_EQ(lista.topLevelItem(riga)->text(2), "SI");
        EXPECT_TRUE(std::filesystem::exists(lista.topLevelItem(riga)->text(3).toStdString()));
    }
    EXPECT_TRUE(std::filesystem::exists(Compagno("_2.dxf", "casa-due-piani.mur")));
    EXPECT_FALSE(piattaforma.settings.Get("Settings", "MainWidth", "").empty());
    EXPECT_FALSE(piattaforma.settings.Get("LayoutDXF", "VediDxf", "").empty());
    // A second command shows the same window.
    principale->Azioni(idcomandi::ID_RISULTATI_DISEGNOCARPENTERIE).front()->trigger();
    EXPECT_EQ(principale->findChildren<plans::FrmCarpenterie*>().size(), 1);
}

TEST_F(CarpenterieMostrate, APlanThatCannotBeWrittenShowsNoViewerAndItsRowStaysNo)
{
    principale->Azioni(idcomandi::ID_RISULTATI_DISEGNOCARPENTERIE).front()->trigger();
    auto* finestra = principale->findChild<plans::FrmCarpenterie*>();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    QTreeWidget& lista = finestra->Lista();
    Clic(&lista, lista.topLevelItem(0));
    // A viewer that opened all the same is closed by the guard, so that the click returns.
    bool visto = false;
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [&visto] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            visto = true;
            modale->close();
        }
    });
    guardia.start(2000);
    NuoviMessaggi();
    textio::FailFileOperation(textio::FileOperation::Write, 1);
    PremiPerNome(finestra, "CmdGeneraDxf");
    textio::ResetFileFaults();
    guardia.stop();
    EXPECT_FALSE(visto);
    EXPECT_EQ(lista.topLevelItem(0)->text(2), "NO");
    const std::string file = lista.topLevelItem(0)->text(3).toStdString();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre("Impossibile scrivere il File " + file));
}

// Node 3 moved to `x` cm through the rule of "Modifica coordinate Nodo"; at 40000 the panel 2 -> 3
// is longer than any pier the plans can hold.
void SpostaNodo3(const char* x)
{
    const editing::SceltaNodo nodo = editing::ScegliNodo("3");
    ASSERT_GT(nodo.posizione, 0);
    const editing::ModificaNodo modifica(nodo.posizione);
    ASSERT_TRUE(modifica.Conferma(x, modifica.TestoY()).Valide());
}

TEST_F(CarpenterieMostrate, APanelTooLongForThePlanEndsInABoxWithTheWorkKeptAndAsked)
{
    const std::string nodiSalvati = LeggiByte(Compagno(".nod", "casa-due-piani.mur"));
    SpostaNodo3("40000");
    plans::FrmCarpenterie* finestra = CarpenterieSuQuota1();
    ASSERT_NE(finestra, nullptr);
    const std::size_t prima = piattaforma.messageBoxes.Shown().size();
    PremiPerNome(finestra, "CmdGeneraDxf");
    EXPECT_TRUE(QTest::qWaitFor([&] { return piattaforma.messageBoxes.Shown().size() > prima; }));
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().buttons, platform::ButtonSet::Ok);
    // The program goes on, the project as the user left it: changed, not saved.
    EXPECT_TRUE(principale->isVisible());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->Lista().topLevelItem(0)->text(2), "NO");
    EXPECT_FALSE(std::filesystem::exists(Compagno("_1.dxf", "casa-due-piani.mur")));
    EXPECT_EQ(globals::Required(globals::NodiEdificio).Item("3")->X, 40000.0f);
    EXPECT_TRUE(Variato());
    EXPECT_EQ(LeggiByte(Compagno(".nod", "casa-due-piani.mur")), nodiSalvati);
    piattaforma.messageBoxes.Answer(platform::Button::Cancel);
    principale->close();
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back(),
              (platform::MessageBox{"Vuoi salvare la Struttura ?", platform::ButtonSet::YesNoCancel,
                                    platform::Icon::Question}));
    EXPECT_TRUE(principale->isVisible());

    // The node put back, the same button writes the plan.
    SpostaNodo3("1000");
    GeneraDxfMostraLaPianta(*finestra);
}

// The plan written, its viewer cannot open: the store of its placement is gone. The failure
// lies after the plan generator, whatever that refuses before.
TEST_F(CarpenterieMostrate, AFailureAfterThePlanEndsInTheCriticalBoxAndTheProgramGoesOn)
{
    plans::FrmCarpenterie* finestra = CarpenterieSuQuota1();
    ASSERT_NE(finestra, nullptr);
    ASSERT_FALSE(Variato());
    NuoviMessaggi();
    {
        platform::Services senzaImpostazioni = platform::CurrentServices();
        senzaImpostazioni.settings = nullptr;
        const platform::ServicesGuard guardia(senzaImpostazioni);
        std::string testo;
        try {
            platform::SettingsService();
        } catch (const platform::PlatformError& errore) {
            testo = errore.what();
        }
        PremiPerNome(finestra, "CmdGeneraDxf");
        EXPECT_TRUE(QTest::qWaitFor([this] { return !piattaforma.messageBoxes.Shown().empty(); }));
        EXPECT_THAT(NuoviMessaggi(), ::testing::ElementsAre(testo));
    }
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().icon, platform::Icon::Critical);
    EXPECT_TRUE(Variato());
    EXPECT_TRUE(principale->isVisible());
    EXPECT_TRUE(finestra->isVisible());

    GeneraDxfMostraLaPianta(*finestra);
}

}  // namespace
