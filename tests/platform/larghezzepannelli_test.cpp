// The status bar's panels in the room of the bar: their own widths while they fit, a text wider
// than its panel whole; short of room the margins beyond the texts go first, the widest first,
// then the longest texts shorten first; never wider together than the room, never below the least
// width.
#include "nomicasi.h"

#include "platform/larghezzepannelli.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using platform::LarghezzePannelli;
using platform::MisurePannello;

struct CasoPannelli {
    std::string nome;
    std::vector<MisurePannello> pannelli;
    int spazio;
    int minima;
    std::vector<int> attese;
};

const CasoPannelli CasiPannelli[] = {
    {"all fit at their own widths", {{100, 60}, {200, 150}}, 400, 10, {100, 200}},
    {"a text wider than its panel widens it", {{100, 130}, {100, 50}}, 400, 10, {130, 100}},
    {"the room beyond the texts shared, the widest margin giving first", {{200, 100}, {120, 100}}, 260, 10,
     {140, 120}},
    {"every margin given up down to the texts", {{200, 100}, {120, 100}}, 200, 10, {100, 100}},
    {"the longest text shortens first", {{100, 300}, {100, 100}}, 350, 10, {250, 100}},
    {"the longest down to the next, then both", {{0, 300}, {0, 200}, {0, 50}}, 350, 10, {150, 150, 50}},
    {"a pixel a level cannot share goes to the first it cuts", {{0, 300}, {0, 300}}, 301, 10, {151, 150}},
    {"none below the least width", {{0, 300}, {0, 300}}, 20, 30, {30, 30}},
};

class PannelliNelloSpazio : public ::testing::TestWithParam<CasoPannelli> {};

TEST_P(PannelliNelloSpazio, FitOrShortenInTurnWithoutOverlapping)
{
    const CasoPannelli& caso = GetParam();
    const std::vector<int> larghezze = LarghezzePannelli(caso.pannelli, caso.spazio, caso.minima);
    EXPECT_EQ(larghezze, caso.attese);
    if (caso.minima * static_cast<int>(caso.pannelli.size()) <= caso.spazio) {
        EXPECT_LE(std::accumulate(larghezze.begin(), larghezze.end(), 0), caso.spazio);
    }
}

INSTANTIATE_TEST_SUITE_P(, PannelliNelloSpazio, ::testing::ValuesIn(CasiPannelli), PerNome());

}  // namespace
