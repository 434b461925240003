// The view's set-up boxes: the fatal error of a display without OpenGL, which ends the program,
// and the resizing error of a picture box the projection divides by zero on.
#include "platform/scriptedplatform.h"
#include "view3d/erroriopengl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ButtonSet;
using platform::Icon;
using platform::MessageBox;

TEST(ErroriOpenGL, FatalErrorBoxThenTheProgramEnds)
{
    // The scripted platform has to exist before the first call, because it records the message
    // boxes that the later checks read back.
    platform::ScriptedPlatform piattaforma;
    int fini = 0;
    // The handler captures the counter and the platform by reference, so it can see at the moment
    // of the call whether the box is already recorded.
    OpenGL::ImpostaFineProgramma([&] {
        // The box has been closed before the end.
        EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
        ++fini;
    });
    OpenGL::ContestoMancante();
    // Installing an empty handler drops those references to locals before the test returns, and
    // sets up the second call below.
    OpenGL::ImpostaFineProgramma({});
    EXPECT_EQ(fini, 1);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0], (MessageBox{"Fatal Error: Could not retrieve pixel format!",
                                                               ButtonSet::Ok, Icon::Critical,
                                                               "Fatal Error In Lapidara", {}}));
    OpenGL::ContestoMancante();  // nothing installed: the box alone
    EXPECT_EQ(fini, 1);
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
}

TEST(ErroriOpenGL, ResizingErrorTextFollowsTheDivision)
{
    const std::string zero = "Error #11 has occured in Lapidara during resizing.\r\n\r\nDescription: Division by zero";
    const std::string overflow = "Error #6 has occured in Lapidara during resizing.\r\n\r\nDescription: Overflow";
    struct Caso {
        int W, H;
        std::string testo;
    };
    // One zero side, as in 800 x 0 or 0 x 600, gives error 11, while 0 x 0 gives error 6. An empty
    // text means the size is usable, down to 1 x 1.
    const Caso casi[] = {{800, 400, ""}, {400, 800, ""}, {500, 500, ""}, {1, 1, ""},
                         {800, 0, zero}, {0, 600, zero}, {0, 0, overflow}};
    for (const Caso& caso : casi)
        EXPECT_EQ(OpenGL::TestoErroreRidimensionamento(caso.W, caso.H), caso.testo) << caso.W << " x " << caso.H;
}

TEST(ErroriOpenGL, ResizingBoxOnceWhileTheBoxStaysEmpty)
{
    platform::ScriptedPlatform piattaforma;
    // One object serves the whole sequence, since it remembers between calls whether the box has
    // been shown.
    OpenGL::AvvisoRidimensionamento avviso;
    EXPECT_TRUE(avviso.Verifica(800, 600));
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_FALSE(avviso.Verifica(800, 0));
    EXPECT_FALSE(avviso.Verifica(700, 0));
    // Going from 700 x 0 to 0 x 0 would change the error text, yet no second box appears: what
    // counts is that the size is still unusable.
    EXPECT_FALSE(avviso.Verifica(0, 0));
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0],
              (MessageBox{OpenGL::TestoErroreRidimensionamento(800, 0), ButtonSet::Ok, Icon::None, "Lapidara", {}}));
    // A usable size returns true and rearms the warning, so 0 x 10 shows box number two.
    EXPECT_TRUE(avviso.Verifica(700, 10));
    EXPECT_FALSE(avviso.Verifica(0, 10));
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[1].text, OpenGL::TestoErroreRidimensionamento(0, 10));
}

}  // namespace
