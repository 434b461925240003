// The windows that follow the open project, as the model keeps them: each told once when the
// project ends, never once it is gone, and told of each new name while it follows.
#include "model/progettoaperto.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that follows the project: what its closing touches is its own, and goes with it.
struct FinestraCheSegue {
    explicit FinestraCheSegue(int& chiusure)
        : segue([this, &chiusure] {
              ++chiusure;
              chiusa = true;
          })
    {
    }
    bool chiusa = false;
    globals::SeguiProgetto segue;
};

TEST(SeguiProgetto, AWindowDestroyedBeforeTheProjectEndsIsNeverToldAndTheOneLeftOnce)
{
    int chiuseViva = 0, chiuseDistrutta = 0;
    FinestraCheSegue viva(chiuseViva);
    auto distrutta = std::make_unique<FinestraCheSegue>(chiuseDistrutta);
    distrutta.reset();

    globals::ChiudiProgetto();
    globals::ChiudiProgetto();
    EXPECT_EQ(chiuseViva, 1);
    EXPECT_TRUE(viva.chiusa);
    EXPECT_EQ(chiuseDistrutta, 0);
}

// The plans ask for the new name, the legend does not; once the project has ended, neither hears more.
TEST(SeguiProgetto, ANewNameReachesTheFollowersThatAskWhileTheyFollow)
{
    int nomi = 0, chiusure = 0;
    globals::SeguiProgetto piani([&chiusure] { ++chiusure; }, [&nomi] { ++nomi; });
    globals::SeguiProgetto legenda([&chiusure] { ++chiusure; });
    globals::RinominaProgetto();
    globals::RinominaProgetto();
    EXPECT_EQ(nomi, 2);
    EXPECT_EQ(chiusure, 0);

    globals::ChiudiProgetto();
    globals::RinominaProgetto();
    EXPECT_EQ(nomi, 2);
    EXPECT_EQ(chiusure, 2);
}

}  // namespace
