// The colour legend under a window manager, closed by the manager as its close box does, or by
// Escape once it has the keyboard: results mode ends as with "Esci", and the view draws the model
// again.
#include "gestorex.h"
#include "risultatinelprogramma.h"

#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/vista.h"
#include "view3d/vistagl.h"

#include <QImage>
#include <QTest>

#include <gmock/gmock.h>

namespace {

class LegendaNelGestore : public RisultatiNelProgramma {};

TEST_F(LegendaNelGestore, ClosedByTheWindowManagerItIsAnEsci)
{
    globals::OpzioniVista->Solido = false;  // as every frame of the results leaves it
    const QImage modello = principale_->Vista().grabFramebuffer();
    principale_->Esegui(idcomandi::ID_RISULTATI_VERIFICASISMASLU);
    const auto legende = Legende();
    ASSERT_EQ(legende.size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(legende[0]));
    ASSERT_THAT(gestorex::AzioniOfferte(*legende[0]), ::testing::Contains("_NET_WM_ACTION_CLOSE"));
    ASSERT_TRUE(globals::OpzioniVista->Risultati);
    EXPECT_NE(principale_->Vista().grabFramebuffer(), modello);

    gestorex::ChiediChiusura(*legende[0]);
    EXPECT_TRUE(QTest::qWaitFor([] { return Legende().empty(); }, 2000));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(principale_->Vista().grabFramebuffer(), modello);
}

TEST_F(LegendaNelGestore, EscapeWithTheKeyboardOnItIsAnEsci)
{
    globals::OpzioniVista->Solido = false;  // as every frame of the results leaves it
    const QImage modello = principale_->Vista().grabFramebuffer();
    principale_->Esegui(idcomandi::ID_RISULTATI_SPESSORE);
    const auto legende = Legende();
    ASSERT_EQ(legende.size(), 1u);
    risultati::FrmColoraSpessore* legenda = legende[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(legenda));
    ASSERT_TRUE(globals::OpzioniVista->Risultati);

    legenda->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([legenda] { return QApplication::activeWindow() == legenda; }, 10000));
    QTest::keyClick(legenda->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return Legende().empty(); }, 2000));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(principale_->Vista().grabFramebuffer(), modello);
}

}  // namespace
