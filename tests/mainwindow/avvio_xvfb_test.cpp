// The program under Xvfb with the user's regional settings in Italian, which write 1.5 as
// "1,5": it starts and calculates the example house without a single box, and its files keep
// the point.
#include "programmaxvfb.h"

#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "platform/separatoredecimale.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

class AvvioItaliano : public ProgrammaXvfb {
protected:
    // The environment the program's QApplication takes its regional settings from.
    void SetUp() override
    {
        ::setenv("LC_ALL", "it_IT.UTF-8", 1);
        ::setenv("LANG", "it_IT.UTF-8", 1);
        ProgrammaXvfb::SetUp();
    }
};

TEST_F(AvvioItaliano, ParteECalcolaLEsempioSenzaFinestre)
{
    const std::string monetario = std::setlocale(LC_MONETARY, nullptr);
    if (monetario.find("it_IT") == std::string::npos)
        GTEST_SKIP() << "it_IT.UTF-8 non installato";
    EXPECT_THAT(piattaforma.messageBoxes.Shown(), ::testing::IsEmpty());
    EXPECT_FALSE(steelgenerale::SeparatoreDecimaleVirgola());

    piattaforma.fileDialogs.Answer(CopiaEsempio());
    Scegli(idcomandi::ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, (progetto / "casa-due-piani.mur").string());
    CalcolaTutto();
    EXPECT_TRUE(Esiste(".cal"));
    EXPECT_THAT(piattaforma.messageBoxes.Shown(), ::testing::IsEmpty());

    // The save of the run wrote the materials with a point: 27 fields, the confidence factor 1.35.
    const auto materiali = Record(".ma1");
    ASSERT_FALSE(materiali.empty());
    EXPECT_EQ(materiali[0].size(), 27u);
    EXPECT_EQ(materiali[0][11], "1.35");
}

}  // namespace
