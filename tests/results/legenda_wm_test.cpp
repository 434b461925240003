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

class LegendaNelGestore : public RisultatiNelProgramma {
protected:
    // The map `comando` shown with its legend, in results mode; `modello_` is the view before it.
    risultati::FrmColoraSpessore* ApriLegenda(int32_t comando)
    {
        globals::OpzioniVista->Solido = false;  // as every frame of the results leaves it
        modello_ = principale_->Vista().grabFramebuffer();
        principale_->Esegui(comando);
        const auto legende = Legende();
        EXPECT_EQ(legende.size(), 1u);
        if (legende.size() != 1u)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(legende[0]));
        EXPECT_TRUE(globals::OpzioniVista->Risultati);
        return legende[0];
    }

    QImage modello_;
};

TEST_F(LegendaNelGestore, ClosedByTheWindowManagerItIsAnEsci)
{
    risultati::FrmColoraSpessore* legenda = ApriLegenda(idcomandi::ID_RISULTATI_VERIFICASISMASLU);
    ASSERT_NE(legenda, nullptr);
    ASSERT_THAT(gestorex::AzioniOfferte(*legenda), ::testing::Contains("_NET_WM_ACTION_CLOSE"));
    EXPECT_NE(principale_->Vista().grabFramebuffer(), modello_);

    gestorex::ChiediChiusura(*legenda);
    EXPECT_TRUE(QTest::qWaitFor([] { return Legende().empty(); }, 2000));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(principale_->Vista().grabFramebuffer(), modello_);
}

TEST_F(LegendaNelGestore, EscapeWithTheKeyboardOnItIsAnEsci)
{
    risultati::FrmColoraSpessore* legenda = ApriLegenda(idcomandi::ID_RISULTATI_SPESSORE);
    ASSERT_NE(legenda, nullptr);

    legenda->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([legenda] { return QApplication::activeWindow() == legenda; }, 10000));
    QTest::keyClick(legenda->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return Legende().empty(); }, 2000));
    EXPECT_FALSE(globals::OpzioniVista->Risultati);
    EXPECT_EQ(principale_->Vista().grabFramebuffer(), modello_);
}

}  // namespace
