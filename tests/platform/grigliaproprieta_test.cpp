// The property grid on the offscreen platform: rows of every kind, lookup by caption, choice
// lists, and a notification only for what the user commits.
#include "applicazione.h"
#include "gesti.h"

#include "platform/qt/qtgrigliaproprieta.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace platform::qt {
namespace {

using V = ValoreProprieta;

// Supplies the rows from which the fixture builds a real grid, one for each kind of editor plus a
// read-only row nested under another. The tests then act either as the program, through
// ImpostaValore, or as the user, through keys, clicks and focus changes on the editors.
// Notifications collect in one list, which must grow only in the second case. The third field
// names the parent row, and when it is empty the row hangs from its category.
std::vector<DescrizioneRiga> Righe()
{
    return {
        {"Geometria", "Nome", "", TipoProprieta::Testo, V{std::string("...")}, 1, false, true, {}},
        {"Geometria", "X=", "Nome", TipoProprieta::Numero, V{std::string("..")}, 2, true, false, {}},
        {"Dati", "Spessore:", "", TipoProprieta::Numero, V{std::string()}, 3, false, false, {}},
        {"Dati", "Foro:", "", TipoProprieta::Booleano, V{std::string()}, 4, false, false, {}},
        {"Dati", "Temp:", "", TipoProprieta::Elenco, V{0}, 5, false, false, {{"-5", -5}, {"0", 0}, {"5", 5}}},
    };
}

// Made first, so the application exists before the grid.
struct ConApplicazione {
    ConApplicazione() { ApplicazioneDiProva(); }
};

class Griglia : public ::testing::Test, private ConApplicazione {
protected:
    Griglia()
    {
        griglia.Costruisci(Righe());
        // Stores caption and value at the moment of the notification, so later changes to the row
        // do not alter what a test compares.
        griglia.AlCambioValore([this](RigaProprieta& riga) { notificate.push_back({riga.Didascalia(), riga.Valore()}); });
        griglia.resize(300, 400);
        // The editors are driven by real clicks, keys and focus, which need a shown window with a
        // size.
        griglia.show();
    }

    // TrovaRiga gives null for an unknown caption, so this may only be called with captions that
    // Righe supplies.
    RigaProprieta& Riga(const std::string& didascalia) { return *griglia.TrovaRiga(didascalia); }
    template <typename W>
    W* Editor(const std::string& didascalia)
    {
        // Gives null when the row's editor is of another class than W, so W has to match the row's
        // kind.
        return qobject_cast<W*>(&Riga(didascalia).Editor());
    }

    // The member hides the free function of the same name, hence the leading :: in the call.
    void Scrivi(const std::string& didascalia, const QString& testo)
    {
        ::Scrivi(Editor<QLineEdit>(didascalia), testo);
    }

    GrigliaProprieta griglia;
    std::vector<ValoreRiga> notificate;
};

TEST_F(Griglia, RowsStandUnderTheirCategoryOrRowWithTheirIdsAndFlags)
{
    ASSERT_EQ(griglia.Righe().size(), 5u);
    // "X=" names "Nome" as its parent and so sits under that row, not directly under the category
    // "Geometria".
    EXPECT_EQ(Riga("X=").Voce().parent(), &Riga("Nome").Voce());
    EXPECT_EQ(Riga("Spessore:").Voce().parent(), griglia.Categoria("Dati"));
    EXPECT_EQ(Riga("Temp:").Id(), 5);
    EXPECT_EQ(Riga("Spessore:").Tipo(), TipoProprieta::Numero);
    EXPECT_TRUE(Riga("X=").SolaLettura());
    EXPECT_TRUE(Editor<QLineEdit>("X=")->isReadOnly());
    EXPECT_TRUE(Riga("Nome").Espansa());
    EXPECT_TRUE(griglia.Categoria("Geometria")->isExpanded());
    EXPECT_TRUE(Riga("Nome").Selezionata());
    EXPECT_EQ(Riga("X=").Valore(), V{std::string("..")});
    EXPECT_EQ(Riga("Temp:").Valore(), V{0});
    EXPECT_EQ(griglia.TrovaRiga("Nessuna"), nullptr);
}

// Covers the line, the check box and the choice list, since each editor has its own change signal
// that the program's own setting could set off.
TEST_F(Griglia, ValuesSetByTheProgramRaiseNoNotification)
{
    Riga("Spessore:").ImpostaValore(std::string("30"));
    Riga("Foro:").ImpostaValore(true);
    Riga("Temp:").ImpostaValore(5);
    EXPECT_EQ(Editor<QLineEdit>("Spessore:")->text(), QStringLiteral("30"));
    EXPECT_TRUE(Editor<QCheckBox>("Foro:")->isChecked());
    EXPECT_EQ(Editor<QComboBox>("Temp:")->currentText(), QStringLiteral("5"));
    // Focus passing through the line without an edit commits nothing either.
    Editor<QLineEdit>("Spessore:")->setFocus();
    Editor<QLineEdit>("Nome")->setFocus();
    EXPECT_TRUE(notificate.empty());
}

TEST_F(Griglia, ANumberTheUserEntersIsReportedOnceWithItsText)
{
    // Every key goes in: the pane reads the text, and refuses what is no number.
    Scrivi("Spessore:", QStringLiteral("3a0"));
    QTest::keyClick(Editor<QLineEdit>("Spessore:"), Qt::Key_Return);
    Editor<QLineEdit>("Nome")->setFocus();  // the loss of focus after Enter is no second commit
    ASSERT_EQ(notificate.size(), 1u);
    // The text arrives exactly as typed, although the row is of kind Numero: the grid does not
    // parse it.
    EXPECT_EQ(notificate[0], (ValoreRiga{"Spessore:", V{std::string("3a0")}}));
}

TEST_F(Griglia, TheCheckBoxAndTheChoiceListReportTheUsersChoice)
{
    QCheckBox* casella = Editor<QCheckBox>("Foro:");
    QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));  // on the box
    QComboBox* elenco = Editor<QComboBox>("Temp:");
    elenco->setFocus();
    // The list stands at 0, its second entry, so one step up selects -5.
    QTest::keyClick(elenco, Qt::Key_Up);
    ASSERT_EQ(notificate.size(), 2u);
    EXPECT_EQ(notificate[0], (ValoreRiga{"Foro:", V{true}}));
    // The notification carries the entry's integer and not the text shown in the list.
    EXPECT_EQ(notificate[1], (ValoreRiga{"Temp:", V{-5}}));
}

TEST_F(Griglia, AReadOnlyRowTakesNoEdit)
{
    Scrivi("X=", QStringLiteral("12"));
    QTest::keyClick(Editor<QLineEdit>("X="), Qt::Key_Return);
    // Neither typing nor Enter gets through: the row still holds the text it was built with.
    EXPECT_EQ(Riga("X=").Valore(), V{std::string("..")});
    EXPECT_TRUE(notificate.empty());
}

TEST_F(Griglia, AChoiceListRebuiltKeepsItsValueAsPlaceholderUntilAnEntryHoldsIt)
{
    RigaProprieta& temp = Riga("Temp:");
    temp.SvuotaScelte();
    // The list is empty at this point, so no entry can hold the 1.
    temp.ImpostaValore(1);
    EXPECT_EQ(Editor<QComboBox>("Temp:")->currentIndex(), -1);
    // With no entry selected the value comes back as the string "1"; an integer is returned only
    // for a selected entry, as with the 0 at the start.
    EXPECT_EQ(temp.Valore(), V{std::string("1")});
    temp.AggiungiScelta({"uno", 1});
    temp.AggiungiScelta({"due", 2});
    // Now an entry with value 2 exists, so the list selects it and shows its caption.
    temp.ImpostaValore(2);
    EXPECT_EQ(temp.Scelte(), (std::vector<SceltaProprieta>{{"uno", 1}, {"due", 2}}));
    EXPECT_EQ(Editor<QComboBox>("Temp:")->currentText(), QStringLiteral("due"));
    // An empty string clears the value, even though the list still has entries.
    temp.ImpostaValore(std::string());
    EXPECT_EQ(temp.Valore(), V{std::string()});
}

}  // namespace
}  // namespace platform::qt
