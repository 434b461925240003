/*
 * Checks the panel dialogs at three levels: where their windows open, how their key boxes are
 * drawn, and what their buttons do to the model. The fixture supplies two nodes, two storeys and
 * the active storey, material and thickness. The position tests compute the expected corner from
 * the screen and the frame, and the drawing tests grab a box as an image and look at its pixels.
 * The remaining tests type a wrong value first, check that it is refused, then correct it and look
 * at the panels or globals that result.
 */
#include "ambienteediting.h"
#include "applicazione.h"
#include "gesti.h"
#include "dialogs/casellenumeriche.h"
#include "editing/formattributi.h"
#include "editing/formcopie.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/frminspannellonum.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace editing {
namespace {

class FormPannelli : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
        Nodo(0, 0);
        Nodo(300, 0);
        Piano();
        Piano();
        // The numeric input reads these globals when it is built: it must show storey 2 at 600 cm
        // and a thickness of 25, and put its panel on that storey.
        globals::QuotaAttiva = 2;
        globals::MaterialeAttivo = "M";
        globals::SpessoreAttivo = 25;
    }
};

// The frame's corner against the free screen, as parts of the room left across and down.
QPoint Angolo(const QWidget& finestra, int parteX, int parteY)
{
    // With a screen 800 wide and a frame 200 wide, a part of 6 gives (800 - 200) / 6 = 100 from
    // the left. A parteX of 0 stands for the left border itself and avoids the division; parteY
    // has no such case and must not be 0.
    const QRect schermo = finestra.screen()->geometry();
    const QRect cornice = finestra.frameGeometry();
    return {schermo.left() + (parteX == 0 ? 0 : (schermo.width() - cornice.width()) / parteX),
            schermo.top() + (schermo.height() - cornice.height()) / parteY};
}

TEST_F(FormPannelli, NumericInputOpensAtASixthOfTheScreen)
{
    // The dialog is never shown here, so its position has to be set by the time the constructor
    // returns.
    FrmInsPannelloNum dialogo({});
    EXPECT_EQ(dialogo.frameGeometry().topLeft(), Angolo(dialogo, 6, 6));
}

TEST_F(FormPannelli, SelectionByStoreyIsASizableToolWindowAgainstTheLeftBorder)
{
    for (const CriterioSelezione criterio : {CriterioSelezione::Quota, CriterioSelezione::Materiale, CriterioSelezione::Spessore}) {
        FrmSelLayer dialogo(criterio);
        EXPECT_EQ(dialogo.frameGeometry().topLeft(), Angolo(dialogo, 0, 4));
        // Qt::Tool shares bits with other window types such as Dialog, so the whole type field is
        // compared instead of testing for one flag.
        EXPECT_EQ(dialogo.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        // A window of fixed size has equal minimum and maximum sizes, so a difference means the
        // user can resize it.
        EXPECT_NE(dialogo.minimumSize(), dialogo.maximumSize());
    }
}

TEST_F(FormPannelli, TheIJChangeShowsTheNodesAndMarksAMissingOne)
{
    FrmCambiaij dialogo("1", "2");
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Cambia i valori di i e j"));
    EXPECT_EQ(dialogo.NodoI()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialogo.NodoJ()->text(), QStringLiteral("2"));
    QStringList etichette;
    for (const QLabel* etichetta : dialogo.findChildren<QLabel*>())
        etichette << etichetta->text();
    EXPECT_TRUE(etichette.contains(QStringLiteral("Nodo i =")));
    EXPECT_TRUE(etichette.contains(QStringLiteral("Nodo j =")));
    ::Scrivi(dialogo.NodoJ(), QStringLiteral("9"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.NodoJ()));
    EXPECT_FALSE(dialogs::Errata(dialogo.NodoI()));
    EXPECT_TRUE(dialogo.isVisible());
    ::Scrivi(dialogo.NodoJ(), QStringLiteral("1"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_FALSE(dialogs::Errata(dialogo.NodoJ()));
    EXPECT_TRUE(dialogo.isVisible());
    // The refused key must not have created a node.
    EXPECT_EQ(globals::NodiEdificio->Count(), 2);
}

// A key box of a dialog on the screen as drawn, without its text cursor, and its part inside the frame.
struct CasellaDisegnata {
    QImage immagine;
    QRect dentro;
};

CasellaDisegnata Disegno(QDialog& dialogo, QLineEdit& casella)
{
    dialogo.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    // A blinking text cursor would be counted as ink and shift the measured centre, so the focus
    // is dropped before the grab.
    casella.clearFocus();
    // The inset of 4 pixels on each side leaves the frame out of the scan. The rectangle is in
    // widget coordinates and indexes the image directly, which needs a device pixel ratio of 1.
    return {casella.grab().toImage(), casella.rect().adjusted(4, 4, -4, -4)};
}

// The key box as drawn: its text blue and centred on light grey.
TEST_F(FormPannelli, TheKeyBoxShowsTheKeyBlueAndCentredOnGrey)
{
    frmselezioneastatxt dialogo;
    QLineEdit& casella = *dialogo.Chiave();
    const auto [immagine, dentro] = Disegno(dialogo, casella);
    EXPECT_EQ(immagine.pixelColor(dentro.left(), dentro.center().y()), QColor(224, 224, 224));
    // The range starts empty, with the right end at -1 and the left end past the image, so a box
    // without text fails the ASSERT_GE below instead of giving a false centre.
    int sinistra = immagine.width(), destra = -1;
    QColor piuScuro = Qt::white;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QColor colore = immagine.pixelColor(x, y);
            // Whatever isn't exactly the background grey counts as text, including the blended
            // pixels on the edges of the glyphs.
            if (colore == QColor(224, 224, 224))
                continue;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
            // Smoothed edges mix the text colour with the grey and come out lighter, so the
            // darkest pixel is the closest to the true text colour.
            if (colore.lightness() < piuScuro.lightness())
                piuScuro = colore;
        }
    ASSERT_GE(destra, sinistra) << "no text drawn";
    // The middle of the ink must be within 3 pixels of the middle of the box: ink from 40 to 59,
    // for example, has its middle at 49.5.
    EXPECT_NEAR((sinistra + destra) / 2.0, casella.rect().center().x(), 3);
    EXPECT_LT(piuScuro.red(), 80);
    EXPECT_LT(piuScuro.green(), 80);
    EXPECT_GT(piuScuro.blue(), 200);
}

// "Selezione nodo singolo (numericamente)": its key box the light grey of the panel one, beside
// its key (at the right, clear of a key written from the left).
TEST_F(FormPannelli, TheNodeKeyBoxIsGreyAsThePanelOne)
{
    frmselezioneastatxt pannello;
    FrmSelezioneNodoTxt nodo;
    const auto [immaginePannello, dentroPannello] = Disegno(pannello, *pannello.Chiave());
    const auto [immagineNodo, dentroNodo] = Disegno(nodo, *nodo.Chiave());
    // Sampled at the right end, where a key written from the left doesn't reach. The grey is
    // checked against its value first, so two boxes of the same wrong colour can't pass.
    const QColor grigio = immaginePannello.pixelColor(dentroPannello.right(), dentroPannello.center().y());
    EXPECT_EQ(grigio, QColor(224, 224, 224));
    EXPECT_EQ(immagineNodo.pixelColor(dentroNodo.right(), dentroNodo.center().y()), grigio);
}

TEST_F(FormPannelli, NumericInputAddsPanelAfterPanelAndStaysOpen)
{
    // Counts the calls of the callback given to the dialog. It must still be 0 at the end, so
    // neither adding a panel nor refusing a node may call it.
    int materiali = 0;
    FrmInsPannelloNum dialogo([&] { ++materiali; });
    dialogo.show();
    EXPECT_EQ(dialogo.Quota()->text(), QString::fromUtf8("Quota n°2 (600 cm)"));
    EXPECT_EQ(dialogo.Spessore()->text(), QStringLiteral("25"));
    // Pressed without typing: the end nodes the dialog opens with are enough for a first panel,
    // which takes the active thickness of 25.
    PremiPerNome(&dialogo, "CmdOk");
    ASSERT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 1);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(1)->spessore, 25);
    EXPECT_TRUE(dialogo.isVisible());

    ::Scrivi(dialogo.Fin(), QStringLiteral("9"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Fin()));
    // The missing node 9 turns its box red and the storey keeps its single panel.
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 1);
    EXPECT_EQ(materiali, 0);
    PremiPerNome(&dialogo, "CmdEsci");
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(FormPannelli, PanelCopyRefusesNoCopiesThenCopiesWithTheOpening)
{
    auto pannello = Pannello(2, "1", "2", true);
    pannello->Buco = true;
    // A height of 100 marks the opening, so the copy can be recognised as carrying it once the
    // openings box is ticked.
    pannello->BucoH = 100;
    FrmCopiaPannelli dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Copie(), QStringLiteral("0"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(dialogo.Copie()));
    ::Scrivi(dialogo.Copie(), QStringLiteral("1"));
    ::Scrivi(dialogo.SpostamentoY(), QStringLiteral("500"));
    dialogo.Bucature()->setChecked(true);
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_FALSE(dialogo.isVisible());
    // The original plus one copy. A panel added by the refused count of 0 would make it 3.
    ASSERT_EQ(globals::QuoteEdificio->Item(2)->Muro->Count(), 2);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(2)->BucoH, 100);
}

TEST_F(FormPannelli, StoreyCopyListsTheStoreysAndRefusesTheSameOne)
{
    Pannello(2, "1", "2");
    FrmCopiaPianodaPiano dialogo;
    dialogo.show();
    ASSERT_EQ(dialogo.Partenza()->count(), 2);
    EXPECT_EQ(dialogo.Arrivo()->itemText(1), QString::fromUtf8("Quota n° 2 (600 cm)"));
    // Both lists open on the same storey, so the first press gets the message and leaves the
    // dialog open.
    PremiPerNome(&dialogo, "xpCmdOk");
    EXPECT_TRUE(dialogo.isVisible());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Quota Coincidente.");
    // List index 1 is storey 2, where the panel stands. The arrival stays on storey 1, and the
    // copy made there must have a Magrone of 30.
    dialogo.Partenza()->setCurrentIndex(1);
    PremiPerNome(&dialogo, "xpCmdOk");
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Magrone(), 30);
}

TEST_F(FormPannelli, ThicknessAndFoundationMarkWrongBoxes)
{
    FrmSpessore spessore;
    spessore.show();
    ::Scrivi(spessore.Spessore(), QStringLiteral("0.5"));
    PremiPerNome(&spessore, "xpCmdOK");
    EXPECT_TRUE(dialogs::Errata(spessore.Spessore()));
    EXPECT_EQ(globals::SpessoreAttivo, 25);

    FrmFondazione fondazione;
    fondazione.show();
    // Pressed on the untouched dialog: the Winkler box doesn't open with an acceptable value, so
    // it turns red. With 2 and 80 typed, the dialog closes and the width goes to the global.
    PremiPerNome(&fondazione, "CmdOk");
    EXPECT_TRUE(dialogs::Errata(fondazione.Winkler()));
    ::Scrivi(fondazione.Winkler(), QStringLiteral("2"));
    ::Scrivi(fondazione.Magrone(), QStringLiteral("80"));
    PremiPerNome(&fondazione, "CmdOk");
    EXPECT_FALSE(fondazione.isVisible());
    EXPECT_EQ(globals::LarghezzaMagrone, 80);
}

}  // namespace
}  // namespace editing
