// The keyboard and the panes in the whole program under a window manager, worked with real
// clicks and keys: after a click in a pane, a click in the view gives the keyboard back to the
// main window, so a letter ends the armed tool and refills the panes; the panes show the
// selection however it was made.
#include "programmawm.h"

#include "editing/formselezione.h"
#include "editing/frmproprieta.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/qt/qtgrigliaproprieta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

using namespace idcomandi;

class TastieraWm : public ProgrammaWm {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
    }

    // A click on the rows of the pane `id`, which takes the keyboard there.
    void ClicNelPannello(int id) const
    {
        ClicSullaLinguetta(id);
        QTreeWidget& righe = (id == 2 ? editing::frmPropertyGrid() : editing::frmPropertyGridNodi()).Griglia().Albero();
        ASSERT_TRUE(righe.isVisible());
        QTest::mouseClick(righe.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(principale->Pannello(id).isAncestorOf(QApplication::focusWidget()));
    }

    // A point of the view far from every node and every wall.
    QPoint Vuoto() const { return QPoint(principale->Vista().width() - 5, principale->Vista().height() - 5); }

    static std::string TestoRiga(editing::FrmProprieta& scheda, const char* didascalia)
    {
        platform::qt::RigaProprieta* riga = scheda.Griglia().TrovaRiga(didascalia);
        EXPECT_NE(riga, nullptr) << didascalia;
        const platform::ValoreProprieta valore = riga ? riga->Valore() : platform::ValoreProprieta{};
        const auto* testo = std::get_if<std::string>(&valore);
        return testo ? *testo : std::string();
    }

    static int32_t Pannelli()
    {
        int32_t n = 0;
        for (int32_t k = 1; k <= globals::QuoteEdificio->Count(); ++k)
            n += globals::QuoteEdificio->Item(k)->Muro->Count();
        return n;
    }
};

TEST_F(TastieraWm, AfterAPaneAClickInTheViewLetsALetterEndTheArmedTool)
{
    Scegli(ID_PANNELLO_PANNELLOSINGOLO);
    ASSERT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);
    const int32_t pannelli = Pannelli();
    for (int pannello : {2, 3}) {
        SCOPED_TRACE(pannello);
        ClicNelPannello(pannello);
        ClicVista(Vuoto());
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);
        Digita(Qt::Key_Q);
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        // The tool has ended: two nodes clicked make no panel.
        ClicVista(NodoInVista("1"));
        ClicVista(NodoInVista("3"));
        EXPECT_EQ(Pannelli(), pannelli);
        Scegli(ID_PANNELLO_PANNELLOSINGOLO);
    }
}

TEST_F(TastieraWm, TheNodePaneFillsAtAKeyPressAfterAClickInTheView)
{
    ClicNelPannello(3);
    ClicVista(Vuoto());
    globals::NodiEdificio->Item("4")->Sel = true;
    Digita(Qt::Key_A);
    EXPECT_EQ(TestoRiga(editing::frmPropertyGridNodi(), "ID Nodo:"), "4");
}

TEST_F(TastieraWm, TheMainWindowOutsideThePanesTakesTheKeyboardBack)
{
    Scegli(ID_NODI_INTERROGADISTANZATRANODI);
    ClicNelPannello(2);
    QStatusBar* barra = principale->statusBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() - 3, barra->height() / 2));
    Digita(Qt::Key_Q);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

TEST_F(TastieraWm, TheNodePaneShowsANodeClickedInTheView)
{
    ClicVista(NodoInVista("5"));
    ASSERT_TRUE(globals::NodiEdificio->Item("5")->Sel);
    EXPECT_EQ(TestoRiga(editing::frmPropertyGridNodi(), "ID Nodo:"), "5");
}

TEST_F(TastieraWm, ThePanelPaneShowsAPanelSelectedByItsNumber)
{
    const std::string chiave = globals::QuoteEdificio->Item(1)->Muro->Item(2)->IDCHIAVE;
    AllaProssimaModale([&chiave](QWidget* finestra) {
        auto* dialogo = dynamic_cast<editing::frmselezioneastatxt*>(finestra);
        ASSERT_NE(dialogo, nullptr);
        Scrivi(dialogo->Chiave(), QString::fromStdString(chiave));
        PremiPerNome(dialogo, "CmdOk");
    });
    Scegli(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE);
    ASSERT_TRUE(globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel);
    EXPECT_EQ(TestoRiga(editing::frmPropertyGrid(), "ID Pannello:"), chiave);
}

// What the keyboard is on: a box by its tooltip, the edition list, a button by its text.
std::string NomeDelFuoco()
{
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco)
        return "nothing";
    if (!fuoco->toolTip().isEmpty())
        return fuoco->toolTip().toStdString();
    if (qobject_cast<QComboBox*>(fuoco) || qobject_cast<QComboBox*>(fuoco->parentWidget()))
        return "Normativa di riferimento";
    if (const auto* pulsante = qobject_cast<QAbstractButton*>(fuoco))
        return pulsante->text().toStdString();
    return fuoco->metaObject()->className();
}

// "Dati generali struttura": a click in "Provincia", then Tab after Tab, as a user fills the
// boxes from top to bottom and goes on to the buttons, from left to right.
TEST_F(TastieraWm, TabRunsThroughTheGeneralDataInTheOrderTheyStand)
{
    std::vector<std::string> ordine;
    AllaProssimaModale([&ordine](QWidget* finestra) {
        ASSERT_EQ(finestra->windowTitle(), QStringLiteral("Dati generali struttura"));
        QLineEdit* provincia = nullptr;
        for (QLineEdit* casella : finestra->findChildren<QLineEdit*>())
            if (casella->toolTip().startsWith(QStringLiteral("Inserisci la provincia")))
                provincia = casella;
        ASSERT_NE(provincia, nullptr);
        QTest::mouseClick(provincia, Qt::LeftButton);
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(finestra->windowHandle(), Qt::Key_Tab);
            ordine.push_back(NomeDelFuoco());
        }
        static_cast<QDialog*>(finestra)->reject();
    });
    Scegli(ID_DATI_DATIGENERALI);
    EXPECT_EQ(ordine, (std::vector<std::string>{"Inserisci Nominativo Committente", "Inserisci Nominativo Progettista",
                                                "Inesisci Titolo del Progetto", "Normativa di riferimento", "?", "OK",
                                                "Annulla"}));
}

}  // namespace
