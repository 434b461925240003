// The storey-level dialog opened by "Nuova" of the storey manager, under a window manager: its
// close box (the manager's close request) leaves it as "Annulla" does.
#include "gesti.h"
#include "gestorex.h"
#include "programmawm.h"

#include "mainwindow/idcomandi.h"

namespace {

class ChiusuraQuotaNuova : public ProgrammaWm {};

TEST_F(ChiusuraQuotaNuova, TheCloseBoxOfTheNewStoreyDialogClosesIt)
{
    ApriDalMenu(CopiaEsempio());
    bool chiusa = false;
    AllaProssimaModale([&chiusa](QWidget* gestore) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gestore));
        AllaProssimaModale([&chiusa](QWidget* dialogo) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo));
            gestorex::ChiediChiusura(*dialogo);
            chiusa = QTest::qWaitFor([dialogo] { return !dialogo->isVisible(); }, 10000);
            if (!chiusa)
                Premi(dialogo, "Annulla");
        });
        Premi(gestore, "Nuova");
        Premi(gestore, "Annulla");
    });
    Scegli(idcomandi::ID_DATI_QUOTE);
    EXPECT_TRUE(chiusa);
}

}  // namespace
