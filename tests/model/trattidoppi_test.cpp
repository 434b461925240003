// The first pair of spans that are one wall, as found through the grid, against a scan of every
// pair in list order: plans of many spans in which walls continue, cross and meet, with spans laid
// on others here and there.
#include "model/trattidoppi.h"

#include "nomicasi.h"
#include "stanze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

using cad::Coincidenza;
using cad::CoppiaDoppia;
using cad::PuntoInPianta;
using cad::TrattoInPianta;
using Tratti = std::vector<TrattoInPianta>;

std::optional<CoppiaDoppia> OgniCoppia(const Tratti& tratti)
{
    for (std::size_t i = 0; i < tratti.size(); ++i)
        for (std::size_t j = 0; j < tratti.size(); ++j)
            if (const Coincidenza tipo = cad::Confronta(tratti[i], tratti[j]); j != i && tipo != Coincidenza::Nessuna)
                return CoppiaDoppia{std::min(i, j), std::max(i, j), tipo};
    return std::nullopt;
}

TEST(PrimaCoppiaDoppia, NoPairInAGridOfRooms)
{
    EXPECT_EQ(cad::PrimaCoppiaDoppia(Stanze(60, 50)), std::nullopt);
    EXPECT_EQ(cad::PrimaCoppiaDoppia({}), std::nullopt);
}

// Span 3 lies on span 1, span 4 stands at its places: the first span with a partner is 1, and its
// first partner 3.
TEST(PrimaCoppiaDoppia, TheFirstSpanWithAPartnerWithItsFirstPartner)
{
    const Tratti tratti{{{0, 0}, {500, 0}},
                        {{0, 0}, {0, 800}},
                        {{500, 0}, {1000, 0}},
                        {{0, 800}, {0, 400}},
                        {{0.3f, 800.2f}, {-0.1f, 0.2f}}};
    EXPECT_EQ(cad::PrimaCoppiaDoppia(tratti), (CoppiaDoppia{1, 3, Coincidenza::Sovrapposti}));
    EXPECT_EQ(cad::PrimaCoppiaDoppia({tratti[0], tratti[1], tratti[4]}),
              (CoppiaDoppia{1, 2, Coincidenza::StessiPunti}));
}

// A long span across a plan of short ones, lying on the last of them.
TEST(PrimaCoppiaDoppia, ALongSpanAmongShortOnes)
{
    Tratti tratti = Stanze(40, 1);
    tratti.push_back({{-100000, 0.2f}, {400, 0.2f}});
    EXPECT_EQ(cad::PrimaCoppiaDoppia(tratti), OgniCoppia(tratti));
    ASSERT_TRUE(cad::PrimaCoppiaDoppia(tratti));
    EXPECT_EQ(cad::PrimaCoppiaDoppia(tratti)->secondo, tratti.size() - 1);
}

// A span 0.3 cm beside a longer one, moved in steps of 0.05 cm across the plan, an X, a Y and a
// diagonal pair, beside a span far off: wherever the grid's borders fall between the two, the
// pair is found. The later span of the Y pair lies on the left, in the column before the first's.
TEST(PrimaCoppiaDoppia, SpansEitherSideOfTheGridsBordersAreFound)
{
    const TrattoInPianta lontano{{-5000, -5000}, {-4000, -5000}};
    for (int passo = 0; passo < 20000; ++passo) {
        const float d = 0.05f * float(passo);
        const Tratti lungoX{lontano, {{0, d}, {1000, d}}, {{100, d + 0.3f}, {900, d + 0.3f}}};
        const Tratti lungoY{lontano, {{d, 0}, {d, 1000}}, {{d - 0.3f, 100}, {d - 0.3f, 900}}};
        const Tratti diagonale{
            lontano, {{d, d}, {d + 700, d + 700}}, {{d + 100.2f, d + 99.8f}, {d + 600.2f, d + 599.8f}}};
        for (const Tratti& tratti : {lungoX, lungoY, diagonale})
            ASSERT_EQ(cad::PrimaCoppiaDoppia(tratti), (CoppiaDoppia{1, 2, Coincidenza::Sovrapposti})) << d;
    }
}

// Random plans: spans of a grid of rooms, with some drawn again moved, turned, cut or lengthened
// by a few millimetres or centimetres, so that some pairs are one wall and others just miss.
struct CasoCasuale {
    const char* nome;
    unsigned seme;
    int stanze;
    int ridisegnati;
    float scarto;  // cm, the most an end of a span drawn again moves
    int prove;     // plans tried
};

void PrintTo(const CasoCasuale& caso, std::ostream* os) { *os << caso.nome; }

class Casuale : public testing::TestWithParam<CasoCasuale> {};

TEST_P(Casuale, TheGridFindsThePairTheScanOfEveryPairFinds)
{
    const CasoCasuale& caso = GetParam();
    std::mt19937 generatore(caso.seme);
    std::uniform_real_distribution<float> scarto(-caso.scarto, caso.scarto);
    std::uniform_real_distribution<float> parte(0, 1);
    int trovate = 0;
    for (int prova = 0; prova < caso.prove; ++prova) {
        Tratti tratti = Stanze(caso.stanze, caso.stanze);
        std::uniform_int_distribution<std::size_t> quale(0, tratti.size() - 1);
        for (int k = 0; k < caso.ridisegnati; ++k) {
            const TrattoInPianta& t = tratti[quale(generatore)];
            const auto punto = [&](float f) {
                return PuntoInPianta{t.first.first + f * (t.second.first - t.first.first) + scarto(generatore),
                                     t.first.second + f * (t.second.second - t.first.second) + scarto(generatore)};
            };
            const PuntoInPianta da = punto(parte(generatore) * 1.4f - 0.2f);
            const PuntoInPianta a = punto(parte(generatore) * 1.4f - 0.2f);
            tratti.insert(tratti.begin() + std::ptrdiff_t(quale(generatore)), {da, a});
        }
        const auto atteso = OgniCoppia(tratti);
        EXPECT_EQ(cad::PrimaCoppiaDoppia(tratti), atteso) << "prova " << prova;
        trovate += atteso.has_value();
    }
    // Pairs the grid could miss do come up.
    EXPECT_GT(trovate, 0);
}

INSTANTIATE_TEST_SUITE_P(Piante, Casuale,
                         testing::Values(CasoCasuale{"MillimetresOffOneSpanDrawnAgain", 1, 4, 1, 0.4f, 300},
                                         CasoCasuale{"CentimetresOffOneSpanDrawnAgain", 2, 4, 1, 1.5f, 300},
                                         CasoCasuale{"MillimetresOffSeveralSpansDrawnAgain", 3, 6, 4, 0.3f, 100},
                                         CasoCasuale{"ABigPlanWithOneSpanDrawnAgain", 4, 20, 1, 0.5f, 5}),
                         PerNome());

}  // namespace
