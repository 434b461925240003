// The windows that follow the open project, as the model keeps them: told of each new name
// while they follow.
#include "model/progettoaperto.h"

#include <gtest/gtest.h>

namespace {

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
