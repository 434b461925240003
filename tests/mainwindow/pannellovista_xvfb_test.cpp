// The view pane under Xvfb follows the commands that change how the walls are drawn: after each,
// its "Vista modello" and check boxes show what the view settings hold.
#include "pannellovista.h"
#include "programmaxvfb.h"

#include "mainwindow/idcomandi.h"

namespace {

using namespace idcomandi;

struct Passo {
    int32_t comando;
    bool solido, pannelli;  // as the command leaves them
};

class PannelloVista : public ProgrammaXvfb {};

TEST_F(PannelloVista, ShowsTheSettingsEachViewCommandLeaves)
{
    const Passo passi[] = {{ID_VISUALIZZA_VISTAWIREFRAME, false, true},
                           {ID_VISUALIZZA_VISTASOLIDA, true, true},
                           {ID_VISUALIZZA_VEDIIJ, false, false},
                           {ID_VISUALIZZA_VEDIIJ, true, true}};
    for (const Passo& passo : passi) {
        principale->Esegui(passo.comando);
        EXPECT_EQ(globals::OpzioniVista->Solido, passo.solido) << passo.comando;
        EXPECT_EQ(globals::OpzioniVista->Aste, passo.pannelli) << passo.comando;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ControlliMostrati(*principale) == ControlliDelleImpostazioni(); }, 2000))
            << passo.comando;
    }
}

}  // namespace
