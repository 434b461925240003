// The property panes on the offscreen platform: what the rows show for the selection and what a
// user's entry in them does.
#include "ambienteediting.h"
#include "applicazione.h"
#include "datiedificio.h"
#include "dialogs/casellenumeriche.h"
#include "editing/frmproprieta.h"
#include "editing/gestionepanel.h"
#include "editing/proprietanodi.h"
#include "editing/proprietapannelli.h"
#include "model/quote.h"
#include "model/globals.h"
#include "platform/qt/qtgrigliaproprieta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace editing {
namespace {

using platform::Button;

class FrmProprietaTest : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
    }

    template <typename W>
    static W* Editor(FrmProprieta& forma, const std::string& didascalia)
    {
        // The caption must match an existing row and W the real type of its editor: the row is
        // used without a null check, and qobject_cast gives null for another type.
        return qobject_cast<W*>(&forma.Griglia().TrovaRiga(didascalia)->Editor());
    }

    // On the box itself: a check box without text takes no click beside it.
    static void Scrivi(QLineEdit* casella, const QString& testo)
    {
        // Goes through key events, as a user's entry does, instead of setText. The old text is
        // selected and deleted first, so an empty testo clears the box, and Return commits the
        // entry.
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Backspace);
        QTest::keyClicks(casella, testo);
        QTest::keyClick(casella, Qt::Key_Return);
    }

    // Panels 1-2 and 2-3 on storey 1 and 1-2 on storey 2, the first and the last selected.
    void DuePannelliSelezionati()
    {
        // The panels get keys 1, 2 and 3 in this order, so the selected pair is 1 and 3, with
        // altro between them as a panel that isn't picked.
        TreNodiDuePiani();
        primo = Pannello(1, "1", "2", true);
        altro = Pannello(1, "2", "3");
        secondo = Pannello(2, "1", "2", true);
        // primo keeps its thickness of 30, so the selected panels differ and the row has no single
        // value to show.
        secondo->spessore = 40;
    }

    Cpannelli::Ptr primo, altro, secondo;

    // Aims 6 pixels from the left at half height, where the indicator is drawn. The middle of a
    // wide box without text would miss it.
    static void Clic(QCheckBox* casella) { QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2)); }
};

TEST_F(FrmProprietaTest, NodePaneShowsOneNodeAndBlanksForSeveral)
{
    auto a = Nodo(100, 250, 0, true);
    // Restraints are numbered from 1 in the order of the rows: 2 is uy, 3 is uz and 4 is rX. With
    // 1 and 2 set, uy must be ticked and uz not.
    a->SetVincolo(1, 1);
    a->SetVincolo(2, 1);
    FrmProprieta forma(SchedaNodi());
    forma.show();
    forma.Riempi();
    EXPECT_EQ(Editor<QLineEdit>(forma, "ID Nodo:")->text(), QStringLiteral("1"));
    EXPECT_EQ(Editor<QLineEdit>(forma, "Y (cm)=")->text(), QStringLiteral("250"));
    EXPECT_TRUE(Editor<QCheckBox>(forma, "uy:")->isChecked());
    EXPECT_FALSE(Editor<QCheckBox>(forma, "uz:")->isChecked());
    EXPECT_EQ(Editor<QComboBox>(forma, "Temp:")->currentText(), QStringLiteral("0"));

    // The second node has no restraints, so uy loses its tick although the first node still has
    // it. An index of -1 means that the list shows no entry.
    Nodo(300, 0, 0, true);
    forma.Riempi();
    EXPECT_EQ(Editor<QLineEdit>(forma, "ID Nodo:")->text(), QString());
    EXPECT_FALSE(Editor<QCheckBox>(forma, "uy:")->isChecked());
    EXPECT_EQ(Editor<QComboBox>(forma, "Temp:")->currentIndex(), -1);
    EXPECT_TRUE(Boxes().empty());  // filling asks nothing
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FrmProprietaTest, NodePaneTickedRestraintReachesEverySelectedNodeAndItsNoteSaysItIsNotSaved)
{
    auto a = Nodo(0, 0, 0, true);
    auto b = Nodo(300, 0, 0, true);
    FrmProprieta forma(SchedaNodi());
    forma.show();
    forma.Riempi();
    // Prepares an answer for one box. The first tick is confirmed by it, while the second tick
    // finds no answer waiting and gets the default.
    piattaforma.messageBoxes.Answer(Button::Ok);
    Clic(Editor<QCheckBox>(forma, "uz:"));
    EXPECT_EQ(a->Vincolo(3), 1);
    EXPECT_EQ(b->Vincolo(3), 1);
    EXPECT_FALSE(CalcoloValido());
    ASSERT_NE(forma.Nota(), nullptr);
    EXPECT_EQ(forma.Nota()->text().toStdString(), NotaVincoli);

    Clic(Editor<QCheckBox>(forma, "rX:"));  // Cancel, the default: the box shows the model again
    EXPECT_EQ(a->Vincolo(4), 0);
    EXPECT_FALSE(Editor<QCheckBox>(forma, "rX:")->isChecked());
    // One question for each tick, the refused one included, and not one for each selected node.
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(FrmProprietaTest, PanelPaneShowsBlankRowsWhereTwoSelectedPanelsDifferAndGivesThemBothTheThickness)
{
    DuePannelliSelezionati();
    FrmProprieta forma(SchedaPannelli());
    forma.show();
    forma.Riempi();
    // The rows are blank for several panels even where the values agree: both panels run from node
    // 1 to node 2 and have a Magrone of 0.
    for (const char* riga : {"ID Pannello:", "Spessore:", "Lunghezza (cm)=", "Magrone(cm):"})
        EXPECT_EQ(Editor<QLineEdit>(forma, riga)->text(), QString()) << riga;
    EXPECT_FALSE(Editor<QCheckBox>(forma, "Bucatura:")->isChecked());
    // The list offers both storeys of the building even while the row stands for two panels.
    EXPECT_EQ(Editor<QComboBox>(forma, "Quota:")->count(), 2);
    EXPECT_TRUE(Boxes().empty());  // values set by the fill ask nothing

    piattaforma.messageBoxes.Answer(Button::Ok);
    Scrivi(Editor<QLineEdit>(forma, "Spessore:"), QStringLiteral("30"));
    EXPECT_EQ(primo->spessore, 30);
    EXPECT_EQ(secondo->spessore, 30);
    // One question covers both panels, and the row then shows the common value of 30 instead of a
    // blank.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_FALSE(CalcoloValido());
    EXPECT_EQ(Editor<QLineEdit>(forma, "Spessore:")->text(), QStringLiteral("30"));
}

TEST_F(FrmProprietaTest, PanelPaneTakesAThicknessTypedWithACommaAsTypedWithAPoint)
{
    DuePannelliSelezionati();
    FrmProprieta forma(SchedaPannelli());
    forma.show();
    std::string esiti[2];
    for (int v = 0; v < 2; ++v) {
        // Each round starts again from 30 and 40 and a fresh fill, so the second can't pass on
        // what the first one stored.
        primo->spessore = 30;
        secondo->spessore = 40;
        forma.Riempi();
        // The list of boxes grows through the whole test, so the round's own count is the
        // difference from this value.
        const std::size_t finestre = Boxes().size();
        piattaforma.messageBoxes.Answer(Button::Ok);
        Scrivi(Editor<QLineEdit>(forma, "Spessore:"), v == 0 ? QStringLiteral("12.5") : QStringLiteral("12,5"));
        // Puts both thicknesses, the text shown and the number of questions into one string, so
        // the comma is compared with the point on the whole outcome.
        esiti[v] = std::to_string(primo->spessore) + " " + std::to_string(secondo->spessore) + " '" +
                   Editor<QLineEdit>(forma, "Spessore:")->text().toStdString() + "' " +
                   std::to_string(Boxes().size() - finestre) + " box(es)";
    }
    EXPECT_EQ(esiti[0], "12 12 '12' 1 box(es)");  // 12.5 to the even 12 after the question, shown as stored
    EXPECT_EQ(esiti[1], esiti[0]);
}

// A text that is no whole number leaves the row red and the panels as they were; the right entry
// typed over it then turns the row white and reaches every selected panel.
TEST_F(FrmProprietaTest, PanelPaneRowTurnsWhiteAndStoresTheRightEntryAfterAWrongOne)
{
    DuePannelliSelezionati();
    FrmProprieta forma(SchedaPannelli());
    forma.show();
    forma.Riempi();
    QLineEdit* spessore = Editor<QLineEdit>(forma, "Spessore:");
    // The box lets these characters in, so the refusal happens when Return commits the entry. No
    // question is asked for it.
    Scrivi(spessore, QStringLiteral("2-5"));
    ASSERT_TRUE(dialogs::Errata(spessore));
    EXPECT_EQ(spessore->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(primo->spessore, 30);
    EXPECT_TRUE(Boxes().empty());

    // Prepared just before the right entry, since the wrong one must not open a box that would use
    // up the answer.
    piattaforma.messageBoxes.Answer(Button::Ok);
    Scrivi(spessore, QStringLiteral("45"));
    EXPECT_FALSE(dialogs::Errata(spessore));
    EXPECT_EQ(spessore->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(spessore->text(), QStringLiteral("45"));
    EXPECT_EQ(primo->spessore, 45);
    EXPECT_EQ(secondo->spessore, 45);
    EXPECT_EQ(Boxes().size(), 1u);
}

// A refresh of the pane (the selection's fill after a click or a key in the view) while the user
// is still at a red row keeps the text being mended and its red; once the user has gone to
// another row, a refresh shows the model's value again, in white.
TEST_F(FrmProprietaTest, PanelPaneRefreshKeepsTheRedRowTheUserIsStillAt)
{
    DuePannelliSelezionati();
    // Leaves secondo as the one selected panel, so the row has a definite model value, 40, to
    // return to.
    primo->Sel = false;
    FrmProprieta forma(SchedaPannelli());
    forma.show();
    forma.activateWindow();
    // The pane tells whether the user is still at the row by its focus, which needs an active
    // window. The test stops here if the platform doesn't activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    forma.Riempi();
    QLineEdit* spessore = Editor<QLineEdit>(forma, "Spessore:");
    Scrivi(spessore, QStringLiteral("2-5"));
    ASSERT_TRUE(dialogs::Errata(spessore));
    ASSERT_TRUE(spessore->hasFocus());

    // A refresh with the focus still in the red row: the rejected text must survive, not the 40 of
    // the model.
    forma.Riempi();
    EXPECT_EQ(spessore->text(), QStringLiteral("2-5"));
    EXPECT_TRUE(dialogs::Errata(spessore));
    EXPECT_EQ(spessore->palette().color(QPalette::Base), QColor(Qt::red));

    // Moving to another row gives up the correction. The refresh after it drops the rejected text
    // and the red, with nothing stored and no question asked.
    Editor<QLineEdit>(forma, "Magrone(cm):")->setFocus();
    ASSERT_FALSE(spessore->hasFocus());
    forma.Riempi();
    EXPECT_EQ(spessore->text(), QStringLiteral("40"));
    EXPECT_FALSE(dialogs::Errata(spessore));
    EXPECT_EQ(secondo->spessore, 40);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(FrmProprietaTest, PanelPaneRefusesBlindingOnAStorey2PanelAndShowsTheModelAgain)
{
    DuePannelliSelezionati();
    FrmProprieta forma(SchedaPannelli());
    forma.show();
    forma.Riempi();
    // primo is on storey 1, but secondo on storey 2 can't take a foundation. The entry is refused
    // as a whole, so primo must not get the 50 either.
    Scrivi(Editor<QLineEdit>(forma, "Magrone(cm):"), QStringLiteral("50"));
    EXPECT_EQ(primo->Magrone(), 0);
    EXPECT_EQ(secondo->Magrone(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Impossibile assegnare fondazioni ai piani superiori");
    // Back to the blank of a selection of two panels, not the refused 50.
    EXPECT_EQ(Editor<QLineEdit>(forma, "Magrone(cm):")->text(), QString());
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FrmProprietaTest, PanelPaneShowsTheOneSelectedPanel)
{
    DuePannelliSelezionati();
    // Leaves secondo selected: key 3, thickness 40, on the storey at 600.
    primo->Sel = false;
    // M is added after Tufo, so the row has to look up the panel's own material and not settle for
    // the one added first.
    AggiungiMattoniPieni("Tufo");
    AggiungiMattoniPieni("M");
    // Fills the shared pane that frmPropertyGrid() returns, instead of a pane owned by the test as
    // in the cases above.
    GestionePanel::AggiornaProprietaPannello();
    FrmProprieta& forma = frmPropertyGrid();
    EXPECT_EQ(Editor<QLineEdit>(forma, "ID Pannello:")->text(), QStringLiteral("3"));
    EXPECT_EQ(Editor<QLineEdit>(forma, "Spessore:")->text(), QStringLiteral("40"));
    EXPECT_EQ(Editor<QComboBox>(forma, "Quota:")->currentText(), QStringLiteral("600"));
    EXPECT_EQ(Editor<QComboBox>(forma, "Materiale:")->currentText(), QStringLiteral("M"));
    // The shared pane is destroyed by the test itself, so it doesn't stay alive with this model's
    // values. The reference is dead after this line.
    delete &forma;
}

TEST_F(FrmProprietaTest, TheNodeFillReachesTheSharedPane)
{
    Nodo(10, 20, 0, true);
    // The node counterpart of the panel fill: it takes the selected node from the model and writes
    // to the shared node pane, with no call to Riempi in the test.
    GestionePanel::AggiornaProprietaNodo();
    EXPECT_EQ(Editor<QLineEdit>(frmPropertyGridNodi(), "X (cm)=")->text(), QStringLiteral("10"));
    delete &frmPropertyGridNodi();
}

}  // namespace
}  // namespace editing
