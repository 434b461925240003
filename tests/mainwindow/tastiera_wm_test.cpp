// The keyboard and the panes in the whole program under a window manager, worked with real
// clicks and keys: after a click in a pane, a click in the view gives the keyboard back to the
// main window, so a letter ends the armed tool and refills the panes; the panes show the
// selection however it was made. The keyboard starts on the view and comes back where it was
// after a box; Tab leaves the note pane and reaches only the panes in view; a row of the panels
// pane is red while its text reads as no whole number, and Escape leaves no red text in it.
#include "programmawm.h"

#include "editing/formselezione.h"
#include "editing/frmproprieta.h"
#include "editing/gestionepanel.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/qt/qtgrigliaproprieta.h"
#include "nomicasi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

#include <optional>
#include <set>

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

    // The panes (1 to 4) Tab, or Shift+Tab, reaches from the view round to the view again.
    std::set<int> PannelliNelGiro(Qt::KeyboardModifiers maiuscolo) const
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == principale.get(); }, 10000));
        ClicVista(Vuoto());
        EXPECT_EQ(QApplication::focusWidget(), &principale->Vista());
        std::set<int> raggiunti;
        for (int passo = 0; passo < 100; ++passo) {
            QTest::keyClick(principale->windowHandle(), Qt::Key_Tab, maiuscolo);
            QWidget* fuoco = QApplication::focusWidget();
            if (fuoco == &principale->Vista())
                return raggiunti;
            for (int id = 1; id <= 4; ++id)
                if (principale->Pannello(id).isAncestorOf(fuoco))
                    raggiunti.insert(id);
        }
        ADD_FAILURE() << "Tab never came back to the view";
        return raggiunti;
    }

    // The "Spessore:" row of the panels pane in view, the first panel of storey 1 alone selected
    // and shown, with the keyboard on it and its text made red as the user does: "2-5", Return.
    QLineEdit* SpessoreRosso()
    {
        ClicSullaLinguetta(2);
        globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel = true;
        GestionePanel::AggiornaProprietaPannello();
        platform::qt::RigaProprieta& spessore = *editing::frmPropertyGrid().Griglia().TrovaRiga("Spessore:");
        auto* riga = qobject_cast<QLineEdit*>(&spessore.Editor());
        EXPECT_TRUE(riga && riga->isVisible());
        if (!riga)
            return nullptr;
        QTest::mouseClick(riga, Qt::LeftButton);
        EXPECT_TRUE(riga->hasFocus());
        Scrivi(riga, QStringLiteral("2-5"));
        Digita(Qt::Key_Return);
        EXPECT_TRUE(Rossa(riga));
        return riga;
    }

    // Red as the row is drawn now.
    static bool Rossa(QLineEdit* riga)
    {
        const QImage immagine = riga->grab().toImage();
        return immagine.pixelColor(immagine.width() - 4, immagine.height() / 2) == QColor(Qt::red);
    }

    static int16_t Spessore() { return globals::QuoteEdificio->Item(1)->Muro->Item(1)->spessore; }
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


TEST_F(TastieraWm, TabLeavesTheNoteBoxOfTheInformationPane)
{
    auto* nota = principale->Pannello(1).findChild<QPlainTextEdit*>(QStringLiteral("txtContent"));
    ASSERT_NE(nota, nullptr);
    ClicSullaLinguetta(1);
    QTest::mouseClick(nota->viewport(), Qt::LeftButton);
    ASSERT_TRUE(nota->hasFocus());
    QTest::keyClicks(nota, QStringLiteral("nota"));
    Digita(Qt::Key_Tab);
    EXPECT_FALSE(nota->hasFocus());
    EXPECT_EQ(nota->toPlainText(), QStringLiteral("nota"));
}

struct VersoDelGiro {
    const char* nome;
    Qt::KeyboardModifiers maiuscolo;
};

void PrintTo(const VersoDelGiro& verso, std::ostream* os) { *os << verso.nome; }

class GiroDeiPannelli : public TastieraWm, public ::testing::WithParamInterface<VersoDelGiro> {};

// The right panes share one place: the one behind another tab is out of the round, so no key
// can reach its rows unseen.
TEST_P(GiroDeiPannelli, OnlyThePanesInViewAreInTheRound)
{
    EXPECT_EQ(PannelliNelGiro(GetParam().maiuscolo), (std::set<int>{1, 4}));
    ClicSullaLinguetta(2);
    EXPECT_EQ(PannelliNelGiro(GetParam().maiuscolo), (std::set<int>{2, 4}));
    ClicSullaLinguetta(3);
    EXPECT_EQ(PannelliNelGiro(GetParam().maiuscolo), (std::set<int>{3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Versi, GiroDeiPannelli,
                         ::testing::Values(VersoDelGiro{"Tab", Qt::NoModifier},
                                           VersoDelGiro{"ShiftTab", Qt::ShiftModifier}),
                         PerNome());

// Escape clears the selection, so every row goes blank: the red one too, and white.
TEST_F(TastieraWm, EscapeInARedRowLeavesNoRedTextBehind)
{
    QLineEdit* riga = SpessoreRosso();
    ASSERT_NE(riga, nullptr);
    const int16_t spessore = Spessore();
    const std::size_t finestre = piattaforma.messageBoxes.Shown().size();
    Digita(Qt::Key_Escape);
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
    EXPECT_EQ(riga->text(), QString());
    EXPECT_FALSE(Rossa(riga));
    EXPECT_EQ(Spessore(), spessore);
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), finestre);
}

// A text typed over a red row, and what the end of its edit makes of it.
struct TestoInRiga {
    const char* nome;
    const char* testo;
    std::optional<int16_t> letto;  // the thickness stored, after the question; none: refused
};

void PrintTo(const TestoInRiga& caso, std::ostream* os) { *os << caso.nome; }

class ColoreDellaRiga : public TastieraWm, public ::testing::WithParamInterface<TestoInRiga> {};

TEST_P(ColoreDellaRiga, IsRedWhileTypedExactlyWhenTheEndOfTheEditRefusesIt)
{
    const TestoInRiga& caso = GetParam();
    QLineEdit* riga = SpessoreRosso();
    ASSERT_NE(riga, nullptr);
    const int16_t spessore = Spessore();
    Scrivi(riga, QString::fromUtf8(caso.testo));
    EXPECT_EQ(Rossa(riga), !caso.letto) << "while typed";
    if (caso.letto)
        piattaforma.messageBoxes.Answer(platform::Button::Ok);
    Digita(Qt::Key_Return);
    EXPECT_EQ(Rossa(riga), !caso.letto) << "at the end of the edit";
    EXPECT_EQ(Spessore(), caso.letto.value_or(spessore));
    EXPECT_EQ(piattaforma.messageBoxes.PendingAnswers(), 0u);
}

const TestoInRiga TestiInRiga[] = {
    {"SpaziAttorno", " 5 ", 5},
    {"Esponente", "1e3", 1000},
    {"LetteraDopo", "5x", std::nullopt},
    {"Vuoto", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Testi, ColoreDellaRiga, ::testing::ValuesIn(TestiInRiga), PerNome());

// A closed pane is out of the round; its form, lent to "Parametri di Visualizzazione", takes the
// keyboard there all the same, and is back in the round when its pane is shown again.
TEST_F(TastieraWm, TheViewParametersOfAClosedPaneCanBeWorkedInTheirWindow)
{
    principale->Esegui(ID_PANE_PARAMETRIVISUALIZZAZIONE);  // checks the command, the pane stays
    principale->Esegui(ID_PANE_PARAMETRIVISUALIZZAZIONE);
    ASSERT_FALSE(principale->Pannello(4).isVisible());
    EXPECT_EQ(PannelliNelGiro(Qt::NoModifier), (std::set<int>{1}));
    QWidget* forma = principale->Pannello(4).widget();
    bool lavorabile = false;
    AllaProssimaModale([&lavorabile, forma](QWidget* finestra) {
        lavorabile = finestra->isAncestorOf(forma) && forma->isEnabled();
        static_cast<QDialog*>(finestra)->reject();
    });
    principale->Esegui(ID_VISUALIZZA_PARAMETRIVISUALIZZAZIONE);
    EXPECT_TRUE(lavorabile);
    principale->Esegui(ID_PANE_PARAMETRIVISUALIZZAZIONE);
    ASSERT_TRUE(principale->Pannello(4).isVisible());
    EXPECT_EQ(PannelliNelGiro(Qt::NoModifier), (std::set<int>{1, 4}));
}

// The main window as the program shows it, no project clicked open.
class AvvioWm : public ProgrammaWm {};

// The keyboard starts on the view, where an arrow changes no list; a box opened by its key takes
// the keyboard on its own first control and gives it back to the view when it closes.
TEST_F(AvvioWm, TheKeyboardStartsOnTheViewAndABoxGivesItBack)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == principale.get(); }, 10000));
    EXPECT_EQ(QApplication::focusWidget(), &principale->Vista());
    piattaforma.fileDialogs.Answer(CopiaEsempio());
    principale->Esegui(ID_FILE_OPEN);
    ASSERT_FALSE(globals::MaterialeAttivo.empty());
    const std::string materiale = globals::MaterialeAttivo;
    const int materialeScelto = principale->ListaMateriali().currentIndex();
    const int quotaScelta = principale->ListaQuote().currentIndex();
    Digita(Qt::Key_Down);
    EXPECT_EQ(globals::MaterialeAttivo, materiale);
    EXPECT_EQ(principale->ListaMateriali().currentIndex(), materialeScelto);
    EXPECT_EQ(principale->ListaQuote().currentIndex(), quotaScelta);

    bool proprio = false;
    AllaProssimaModale([&proprio](QWidget* stampe) {
        proprio = QTest::qWaitFor(
            [stampe] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == stampe; }, 10000);
        QTest::keyClick(stampe->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(principale->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(proprio) << "the box took no keyboard of its own";
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == &principale->Vista(); }, 10000))
        << NomeDelFuoco();
}

}  // namespace
