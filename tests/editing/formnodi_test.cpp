#include "ambienteediting.h"
#include "applicazione.h"
#include "gesti.h"
#include "dialogs/casellenumeriche.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formtrasformazioni.h"
#include "model/globals.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace editing {
namespace {

class FormNodi : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
    }
};

TEST_F(FormNodi, InsertionKeepsTheDialogOpenAndTheTexts)
{
    frminseriscinodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Text1, QStringLiteral("12,5"));  // the comma goes in as a point
    ::Scrivi(dialogo.Text2, QStringLiteral("-40"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 12.5, -40, 0}}));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.Text1->text(), QStringLiteral("12.5"));
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(FormNodi, AnEmptyBoxTurnsRedAndTakesTheFocus)
{
    frminseriscinodi dialogo;
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ::Scrivi(dialogo.Text2, {});
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.Text2));
    EXPECT_FALSE(dialogs::Errata(dialogo.Text1));
    EXPECT_TRUE(dialogo.Text2->hasFocus());
    EXPECT_TRUE(Nodi().empty());
    EXPECT_TRUE(CalcoloValido());
}

// A coordinate whose lengths a Single could not carry: the box turns red and the model stays.
TEST_F(FormNodi, AHugeCoordinateTurnsRedAndChangesNothing)
{
    frminseriscinodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Text1, QStringLiteral("2000000000"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.Text1));
    EXPECT_TRUE(Nodi().empty());
    EXPECT_TRUE(CalcoloValido());

    Nodo(10, 20);
    frmmodificanodo modifica(1);
    modifica.show();
    ::Scrivi(modifica.Text2, QStringLiteral("-3000000000"));
    QTest::mouseClick(modifica.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(modifica.Text2));
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 10, 20, 0}}));
    EXPECT_NE(modifica.result(), QDialog::Accepted);
}

TEST_F(FormNodi, EditingANodeUnchangedKeepsItsDecimals)
{
    Nodo(33.33f, 7.77f);
    frmmodificanodo dialogo(1);
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Modifica nodo n° 1"));
    dialogo.show();
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 33.33f, 7.77f, 0}}));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);

    frmmodificanodo modifica(1);
    modifica.show();
    ::Scrivi(modifica.Text1, QStringLiteral("10.5"));
    QTest::mouseClick(modifica.CmdOk, Qt::LeftButton);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 10.5f, 7.77f, 0}}));
}

TEST_F(FormNodi, ANodeIsSelectedByItsKey)
{
    Nodo(0, 0);
    FrmSelezioneNodoTxt dialogo;
    dialogo.show();
    ::Scrivi(dialogo.nnodo, QStringLiteral("2"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.nnodo));
    ::Scrivi(dialogo.nnodo, QStringLiteral("1"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_FALSE(dialogs::Errata(dialogo.nnodo));
    EXPECT_TRUE(globals::NodiEdificio->Item(1)->Sel);
}

TEST_F(FormNodi, TheListShowsKeysAndCoordinates)
{
    Nodo(0, 0);
    Nodo(300, 400.5f);
    frmlistanodi dialogo;
    ASSERT_EQ(dialogo.lstnodi->topLevelItemCount(), 2);
    EXPECT_EQ(dialogo.lstnodi->topLevelItem(1)->text(2), QStringLiteral("400.5"));
}

TEST_F(FormNodi, TheCopyRefusesACountBelowOne)
{
    Nodo(0, 0, 0, true);
    frmcopianodi dialogo;
    dialogo.show();
    ::Scrivi(dialogo.b, QStringLiteral("0"));
    ::Scrivi(dialogo.Text1, QStringLiteral("100"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.b));
    EXPECT_TRUE(dialogo.isVisible());
    ::Scrivi(dialogo.b, QStringLiteral("2"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_EQ(Nodi().size(), 3u);
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(FormNodi, RotationCopiesOnlyWhenTicked)
{
    Nodo(100, 0, 0, true);
    frmruotanodi dialogo;
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialogo.b->isEnabled());
    EXPECT_FALSE(dialogo.a->isEnabled());
    EXPECT_EQ(dialogo.a->text(), QStringLiteral("numero copie = "));
    dialogo.show();
    QTest::keyClick(dialogo.chkcopia, Qt::Key_Space);
    EXPECT_TRUE(dialogo.b->isEnabled());
    EXPECT_TRUE(dialogo.a->isEnabled());
    ::Scrivi(dialogo.b, QStringLiteral("3"));
    ::Scrivi(dialogo.alfa, QStringLiteral("90"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_EQ(Nodi().size(), 4u);
}

TEST_F(FormNodi, RotationCentreSitsInItsFrame)
{
    frmruotanodi dialogo;
    const auto cornici = dialogo.findChildren<QGroupBox*>();
    ASSERT_EQ(cornici.size(), 1);
    QGroupBox* punto = cornici[0];
    EXPECT_EQ(punto->title(), QStringLiteral("Punto sull'asse di rotazione"));
    QStringList testi;
    for (const QLabel* etichetta : punto->findChildren<QLabel*>())
        testi << etichetta->text();
    EXPECT_EQ(testi, (QStringList{QStringLiteral("Coordinate punto (cm):"), QStringLiteral("X = "),
                                  QStringLiteral("Y = "),
                                  QStringLiteral("Se il punto è un nodo esistente selezionalo:")}));
    for (QWidget* dentro : std::initializer_list<QWidget*>{dialogo.xrot, dialogo.yrot, dialogo.xpCmd3})
        EXPECT_TRUE(punto->isAncestorOf(dentro));
    EXPECT_FALSE(punto->isAncestorOf(dialogo.alfa));
}

TEST_F(FormNodi, CancellingAGenerationEndsTheTool)
{
    Nodo(0, 0);
    Nodo(400, 0);
    globals::TipoOperazione = globals::ModoStrumento::NodiTraDue;
    frmgenerannodi dialogo("1", "2");
    dialogo.show();
    ::Scrivi(dialogo.Text1, QStringLiteral("10001"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.Text1));
    QTest::mouseClick(dialogo.CmdAnnulla, Qt::LeftButton);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_EQ(Nodi().size(), 2u);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FormNodi, TheDistanceDialogShowsTheTwoNodes)
{
    Nodo(0, 0);
    Nodo(300, 400);
    globals::TipoOperazione = globals::ModoStrumento::DistanzaNodi;
    distanzatranodi dialogo("1", "2");
    EXPECT_EQ(dialogo.TxtDistanza->text(), QStringLiteral("Distanza tra i nodi = 500.0 cm"));
    EXPECT_EQ(dialogo.Txtf->text(), QStringLiteral("300.0"));
    EXPECT_TRUE(dialogo.Txtb->isReadOnly());
    dialogo.show();
    QTest::mouseClick(dialogo.CmdEsci, Qt::LeftButton);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
}

TEST_F(FormNodi, TheRadiusMustFitSixteenBits)
{
    frmraggionodo dialogo;
    dialogo.show();
    ::Scrivi(dialogo.Text1, QStringLiteral("40000"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_TRUE(dialogs::Errata(dialogo.Text1));
    ::Scrivi(dialogo.Text1, QStringLiteral("150"));
    QTest::mouseClick(dialogo.CmdOk, Qt::LeftButton);
    EXPECT_EQ(dialogo.raggionodo, 150);
}

}  // namespace
}  // namespace editing
