/*
 * Sends synthetic keys and text to real line edits in a shown dialog, then checks what they hold,
 * which one has the focus and what colour they are drawn in. Each fixture test starts from two
 * empty boxes, one with the Intero filter and one with Decimale, laid out in that order so that
 * Enter has a next field to go to. Two tests outside the fixture check the dialog's frame: the
 * help button against a scripted platform, the window's place against the primary screen.
 */
#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "platform/scriptedplatform.h"
#include "applicazione.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>

namespace dialogs {
namespace {

class CaselleNumeriche : public testing::Test {
protected:
    CaselleNumeriche()
    {
        auto* layout = new QVBoxLayout(&dialogo);
        prima = CasellaNumerica(QStringLiteral("0"), FiltroTasti::Intero, &dialogo);
        seconda = CasellaNumerica(QStringLiteral("0"), FiltroTasti::Decimale, &dialogo);
        layout->addWidget(prima);
        layout->addWidget(seconda);
        dialogo.show();
        // Widgets report the focus only inside the active window, so without this the hasFocus()
        // checks would fail.
        QApplication::setActiveWindow(&dialogo);
        // The tests compare the whole text, so nothing may stand in the boxes before they type.
        prima->clear();
        seconda->clear();
    }

    // Declared before the dialog because members are built in this order and Qt allows no widget
    // before its application. The two boxes are children of the dialog, which deletes them.
    QApplication& applicazione = ApplicazioneDiProva();
    QDialog dialogo;
    QLineEdit* prima = nullptr;
    QLineEdit* seconda = nullptr;
};

TEST_F(CaselleNumeriche, KeysThatDoNotPassAreDroppedACommaIsAPointInEveryBox)
{
    // Only the "a" is dropped. The last comma becomes a second point and stays, so the filter
    // judges each key by itself and not the number as a whole.
    QTest::keyClicks(prima, QStringLiteral("-1a2.5,"));
    EXPECT_EQ(prima->text(), QStringLiteral("-12.5."));  // a point is kept, never "125"
    QTest::keyClicks(seconda, QStringLiteral("-1a2,5"));
    EXPECT_EQ(seconda->text(), QStringLiteral("-12.5"));
    QTest::keyClick(seconda, Qt::Key_Backspace);
    EXPECT_EQ(seconda->text(), QStringLiteral("-12."));
}

TEST_F(CaselleNumeriche, APastedCommaIsAPointInEveryBox)
{
    seconda->setFocus();
    // insert() sends no key events, so the change of comma into point can't rest on the key filter
    // alone.
    seconda->insert(QStringLiteral("2,57"));
    EXPECT_EQ(seconda->text(), QStringLiteral("2.57"));
    prima->setFocus();
    prima->insert(QStringLiteral("12,5"));
    EXPECT_EQ(prima->text(), QStringLiteral("12.5"));
    EXPECT_EQ(FiltroDi(prima), FiltroTasti::Intero);
    EXPECT_EQ(FiltroDi(seconda), FiltroTasti::Decimale);
    QLineEdit testo;
    EXPECT_FALSE(FiltroDi(&testo));
}

// A box with a validator of its own keeps it, after the comma has become a point.
TEST_F(CaselleNumeriche, AValidatorOfTheBoxStillChecksTheTextWithThePoint)
{
    QLineEdit casella(&dialogo);
    const QRegularExpression cifre(QStringLiteral("[0-9]*\\.?[0-9]*"));
    casella.setValidator(new QRegularExpressionValidator(cifre, &casella));
    ApplicaFiltro(&casella, FiltroTasti::Libero);
    casella.setFocus();
    QTest::keyClicks(&casella, QStringLiteral("1a2,5x"));
    EXPECT_EQ(casella.text(), QStringLiteral("12.5"));
}

// The colour of the box's middle as it is drawn.
QColor ColoreDisegnato(QLineEdit* casella)
{
    // Grabbing renders the box with its style sheets applied, which reading the palette would not
    // show.
    const QImage immagine = casella->grab().toImage();
    return immagine.pixelColor(immagine.width() - 4, immagine.height() / 2);
}

TEST_F(CaselleNumeriche, TheRedIsSeenOverAStyleSheetOfTheBoxOrOfItsWindow)
{
    // The box has a sheet of its own and the window another for both boxes; the red must win over
    // each.
    prima->setStyleSheet(QStringLiteral("background-color: #ffffc0; color: blue;"));
    dialogo.setStyleSheet(QStringLiteral("QLineEdit { background-color: #c0ffc0; }"));
    for (QLineEdit* casella : {prima, seconda}) {
        SegnaErrata(casella);
        EXPECT_EQ(ColoreDisegnato(casella), QColor(Qt::red));
        SegnaCorretta(casella);
        EXPECT_NE(ColoreDisegnato(casella), QColor(Qt::red));
    }
    // Once marked right, the box shows its own sheet's colour again, not the window's #c0ffc0.
    EXPECT_EQ(ColoreDisegnato(prima), QColor(0xff, 0xff, 0xc0));
}

TEST_F(CaselleNumeriche, EnterOfTheMainKeysOrOfTheKeypadMovesToTheNextField)
{
    struct Invio {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
    };
    for (const Invio invio : {Invio{Qt::Key_Return, Qt::NoModifier}, Invio{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(invio.tasto);
        prima->setFocus();
        QTest::keyClick(prima, invio.tasto, invio.modificatori);
        EXPECT_TRUE(seconda->hasFocus());
        EXPECT_TRUE(prima->text().isEmpty());
    }
}

TEST_F(CaselleNumeriche, TheWholeTextIsSelectedOnFocus)
{
    seconda->setText(QStringLiteral("123.4"));
    // Leaves the cursor inside the text with nothing selected, so a selection found later comes
    // from the focus arriving.
    seconda->setCursorPosition(2);
    prima->setFocus();
    seconda->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seconda->selectedText(), QStringLiteral("123.4"));
}

TEST_F(CaselleNumeriche, TheWrongBoxTurnsRedAndTakesTheFocusTheRightOnesWhite)
{
    // Marked wrong beforehand, so that the outcome has a red to remove. Its indices, 0 right and 1
    // wrong, follow the order of the boxes in the list.
    SegnaErrata(prima);
    LetturaCaselle lettura;
    lettura.Numero(0, "1");
    lettura.Numero(1, "x");
    MostraEsito({prima, seconda}, lettura.Esito());
    EXPECT_FALSE(Errata(prima));
    EXPECT_TRUE(Errata(seconda));
    EXPECT_TRUE(seconda->hasFocus());
}

TEST(CorniceDialogo, TheQuestionButtonOpensTheHelpAtItsContext)
{
    ApplicazioneDiProva();
    platform::ScriptedPlatform piattaforma;
    QDialog dialogo;
    auto* aiuto = PulsanteAiuto(AiutoNodi, &dialogo);
    QTest::mouseClick(aiuto, Qt::LeftButton);
    EXPECT_EQ(piattaforma.help.Contexts(), std::vector<int32_t>{19});
}

TEST(CorniceDialogo, PlacesTheDialogAtAQuarterOfTheScreen)
{
    ApplicazioneDiProva();
    QDialog dialogo;
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(new QLineEdit(&dialogo));
    PreparaCornice(&dialogo, Collocazione::AlQuarto);
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    // A quarter of the width the frame leaves free, not of the whole screen.
    EXPECT_EQ(dialogo.frameGeometry().left(), (schermo.width() - dialogo.frameGeometry().width()) / 4);
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace dialogs
