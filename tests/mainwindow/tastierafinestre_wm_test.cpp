// The keyboard in the windows of the menus, in the whole program under a window manager with keys
// pressed on the X server's keyboard: the name box of "Materiale" takes the keys in place of its
// prompt, at opening and after the box that asks for a name; "Modifica " and "Elimina" of the
// base-load and load-condition lists act on the row the list opens on; the DXF viewer opens with
// the keyboard on its drawing, and Escape closes it as "Esci" does; Tab runs the mass boxes of
// "Parametri sismici" row by row, as they stand.
#include "nomicasi.h"
#include "programmawm.h"
#include "tastierax.h"

#include "materials/frmmaterialinuovo.h"
#include "plans/frmcarpenterie.h"
#include "plans/frmvedidxf.h"
#include "plans/tavoladxf.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

class TastieraFinestre : public ProgrammaWm {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
    }

    // Tab pressed until `controllo` has the keyboard.
    static void TabFino(QWidget& controllo)
    {
        TastieraX tab("Tab");
        for (int passi = 0; passi < 30 && !controllo.hasFocus(); ++passi)
            tab.Premi();
        ASSERT_TRUE(controllo.hasFocus()) << controllo.objectName().toStdString();
    }

    // "Materiale" opened by "Nuovo" of the material list, handed to `agisci`, then cancelled.
    void ConMateriale(const std::function<void(materials::FrmMaterialiNuovo&)>& agisci)
    {
        bool aperta = false;
        AllaProssimaModale([&](QWidget* elenco) {
            AllaProssimaModale(
                [&](QWidget* finestra) {
                    auto* materiale = dynamic_cast<materials::FrmMaterialiNuovo*>(finestra);
                    ASSERT_NE(materiale, nullptr);
                    aperta = true;
                    ASSERT_TRUE(Attiva(materiale));
                    agisci(*materiale);
                    materiale->reject();
                },
                elenco);
            PremiPerNome(elenco, "xpCmdNuovo");
            static_cast<QDialog*>(elenco)->reject();
        });
        Scegli(ID_DATI_MATERIALI);
        EXPECT_TRUE(aperta);
    }
};

QString NomeMateriale(const materials::FrmMaterialiNuovo& materiale)
{
    return materiale.Elenco(materials::Elenco::CmbM6)->currentText();
}

TEST_F(TastieraFinestre, TheMaterialNameTypedAtOpeningReplacesThePrompt)
{
    ConMateriale([](materials::FrmMaterialiNuovo& materiale) {
        QComboBox* nome = materiale.Elenco(materials::Elenco::CmbM6);
        ASSERT_TRUE(QTest::qWaitFor([nome] { return nome->hasFocus(); }, 5000));
        Digita("Zq");
        EXPECT_EQ(NomeMateriale(materiale), QStringLiteral("Zq"));
    });
}

TEST_F(TastieraFinestre, TheMaterialNameTypedAfterTheBoxThatAsksForItReplacesThePrompt)
{
    ConMateriale([this](materials::FrmMaterialiNuovo& materiale) {
        QComboBox* nome = materiale.Elenco(materials::Elenco::CmbM6);
        auto* inserisci = materiale.findChild<QPushButton*>(QStringLiteral("xpCmd3"));
        ASSERT_NE(inserisci, nullptr);
        NuoviMessaggi();
        QTest::mouseClick(inserisci, Qt::LeftButton);
        ASSERT_EQ(NuoviMessaggi(), std::vector<std::string>{"Inserire la descrizione del materiale."});
        ASSERT_TRUE(QTest::qWaitFor([nome] { return nome->hasFocus(); }, 5000));
        Digita("Zq");
        EXPECT_EQ(NomeMateriale(materiale), QStringLiteral("Zq"));
    });
}

// A list window whose "Modifica " and "Elimina" act on its selected row.
struct ListaComandi {
    const char* nome;
    int32_t comando;
    const char* domanda;  // what "Elimina" asks, before the row's label
};

void PrintTo(const ListaComandi& lista, std::ostream* os) { *os << lista.nome; }

class ListeComandi : public TastieraFinestre, public ::testing::WithParamInterface<ListaComandi> {
protected:
    // The list as it opens, with the keyboard brought to `pulsante` by Tab; `premi` presses
    // Return there.
    void ConIlPulsante(const char* pulsante, const std::function<void(QWidget& elenco)>& premi)
    {
        bool aperta = false;
        AllaProssimaModale([&](QWidget* elenco) {
            aperta = true;
            ASSERT_TRUE(Attiva(elenco));
            auto* lista = elenco->findChild<QTreeWidget*>();
            ASSERT_NE(lista, nullptr);
            ASSERT_GT(lista->topLevelItemCount(), 1);
            etichetta_ = lista->topLevelItem(0)->text(0).toStdString();
            descrizione_ = lista->topLevelItem(0)->text(1).toStdString();
            auto* premuto = elenco->findChild<QPushButton*>(QString::fromUtf8(pulsante));
            ASSERT_NE(premuto, nullptr);
            TabFino(*premuto);
            premi(*elenco);
            static_cast<QDialog*>(elenco)->reject();
        });
        Scegli(GetParam().comando);
        EXPECT_TRUE(aperta);
    }

    static void Invio() { TastieraX("Return").Premi(); }

    // The list's first row.
    std::string etichetta_;
    std::string descrizione_;
};

TEST_P(ListeComandi, ModificaByKeyboardEditsTheRowTheListOpensOn)
{
    // Shared with the action, which stays waiting for a window when none opens.
    auto modificata = std::make_shared<std::vector<std::string>>();
    ConIlPulsante("CmdModifica", [modificata](QWidget& elenco) {
        AllaProssimaModale(
            [modificata, lista = elenco.windowTitle()](QWidget* editor) {
                if (editor->parentWidget() == nullptr || editor->parentWidget()->windowTitle() != lista)
                    return;
                for (const QLineEdit* casella : editor->findChildren<QLineEdit*>())
                    modificata->push_back(casella->text().toStdString());
                static_cast<QDialog*>(editor)->reject();
            },
            &elenco);
        Invio();
    });
    EXPECT_THAT(*modificata, ::testing::Contains(descrizione_)) << "the editor does not show the first row";
}

TEST_P(ListeComandi, EliminaByKeyboardAsksForTheRowTheListOpensOn)
{
    piattaforma.messageBoxes.Answer(platform::Button::No);
    NuoviMessaggi();
    ConIlPulsante("CmdElimina", [](QWidget&) { Invio(); });
    EXPECT_EQ(NuoviMessaggi(), std::vector<std::string>{GetParam().domanda + etichetta_ + " ?"});
}

const ListaComandi Liste[] = {
    {"Gestione Carichi base", ID_CARICHI_DEFINISCICARICHIBASE, "Sei sicuro di voler cancellare la condizione di carico  "},
    {"Gestione Condizioni di Carico", ID_CARICHI_COMBINAZIONIDICARICO,
     "Sei sicuro di voler cancellare la combinazione di carico  "},
};

INSTANTIATE_TEST_SUITE_P(Finestre, ListeComandi, ::testing::ValuesIn(Liste), PerNome());

TEST_F(TastieraFinestre, TheDxfViewerOpensWithTheKeyboardOnItsDrawingAndEscapeClosesIt)
{
    principale->Azioni(ID_RISULTATI_DISEGNOCARPENTERIE).front()->trigger();
    auto* carpenterie = principale->findChild<plans::FrmCarpenterie*>();
    ASSERT_NE(carpenterie, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(carpenterie));
    Clic(&carpenterie->Lista(), carpenterie->Lista().topLevelItem(0));
    bool visto = false;
    bool chiuso = false;
    AllaProssimaModale([&](QWidget* finestra) {
        auto* vedi = dynamic_cast<plans::FrmVediDxf*>(finestra);
        ASSERT_NE(vedi, nullptr);
        visto = true;
        // The viewer takes the keyboard as it opens, as a window the user has just asked for.
        EXPECT_TRUE(QTest::qWaitFor([vedi] { return QApplication::activeWindow() == vedi; }, 10000))
            << "the viewer is not the active window";
        EXPECT_TRUE(QTest::qWaitFor([vedi] { return vedi->Tavola().hasFocus(); }, 5000))
            << "the drawing does not have the keyboard";
        // With a zoom window waiting for its first corner.
        QAction* zoom = vedi->findChild<QAction*>(QStringLiteral("Zoom Finestra"));
        ASSERT_NE(zoom, nullptr);
        QTest::mouseClick(vedi->findChild<QToolBar*>(QStringLiteral("Visualizza"))->widgetForAction(zoom),
                          Qt::LeftButton);
        TastieraX("Escape").Premi();
        chiuso = QTest::qWaitFor([vedi] { return !vedi->isVisible(); }, 5000);
        if (!chiuso)
            vedi->Comando(plans::FrmVediDxf::Esci);
    });
    PremiPerNome(carpenterie, "CmdGeneraDxf");
    EXPECT_TRUE(visto);
    EXPECT_TRUE(chiuso) << "Escape left the viewer open";
    // Closed as "Esci" closes it: its toolbar layout stored.
    EXPECT_FALSE(piattaforma.settings.Get("LayoutDXF", "VediDxf", "").empty());
}

TEST_F(TastieraFinestre, TabRunsTheMassBoxesRowByRowAsTheyStand)
{
    Scegli(ID_DATI_PARAMETRISISMICI);
    QWidget* sismici = nullptr;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible() && finestra->windowTitle() == QStringLiteral("Parametri sismici"))
            sismici = finestra;
    ASSERT_NE(sismici, nullptr);
    ASSERT_TRUE(Attiva(sismici));
    auto* albero = sismici->findChild<QTreeWidget*>();
    ASSERT_NE(albero, nullptr);
    const auto masse = albero->findItems(QStringLiteral("Masse Associate"), Qt::MatchRecursive);
    ASSERT_EQ(masse.size(), 1);
    Clic(albero, masse.front());
    auto* prima = sismici->findChild<QLineEdit*>(QStringLiteral("Txtslu(1)"));
    ASSERT_NE(prima, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([prima] { return prima->isVisible(); }, 5000));
    QTest::mouseClick(prima, Qt::LeftButton);
    ASSERT_TRUE(prima->hasFocus());
    std::vector<std::string> giro;
    TastieraX tab("Tab");
    for (int passo = 0; passo < 16; ++passo) {
        tab.Premi();
        const QWidget* fuoco = QApplication::focusWidget();
        const auto* pulsante = qobject_cast<const QPushButton*>(fuoco);
        giro.push_back(pulsante ? pulsante->text().toStdString() : fuoco ? fuoco->objectName().toStdString() : "nothing");
    }
    std::vector<std::string> attesi;
    for (const char* riga : {"slu", "sld"})
        for (int k = 1; k <= 8; ++k)
            attesi.push_back(std::string("Txt") + riga + "(" + std::to_string(k) + ")");
    attesi.erase(attesi.begin());  // where Tab started
    attesi.emplace_back("Coeff. Consigliati");
    EXPECT_EQ(giro, attesi);
    sismici->close();
}

}  // namespace
