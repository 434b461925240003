// Modal storey displacements: per-mode, combined and deformed-shape files, and the damage-state
// displacements the drift check reads.
#include "edificiomodale.h"

#include "modal/datimodali.h"
#include "modal/spostamentimodali.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/passosismico.h"
#include "textio/numbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

using namespace Analisi;
using Campi = std::vector<std::string>;

// The displacements are chosen so that the root of the sum of squares gives round numbers: 0.5,
// 0.5 and 0.2 for the three storeys in X at SLU. Every expected value below derives from these.
class SpostamentiModali : public EdificioModale {
protected:
    // Three storeys with three modes per direction, their displacements set by hand.
    void SetUp() override
    {
        // The base must be set up first, since the storeys and modal data filled below belong to
        // the state it prepares.
        EdificioModale::SetUp();
        for (int16_t s = 1; s <= 3; ++s)
            Piano(300 * s);
        // The tables have to be sized before the loops below write into them, because an index
        // outside the shape throws.
        DimensionaDatiModali(dati, DimensioniModello(3, false));
        // The mode number restarts for the second direction: k = 3 gives (2 % 3) + 1 = 3 and k = 4
        // gives (3 % 3) + 1 = 1. So six entries stand for three modes in X followed by three in Y.
        for (int16_t k = 1; k <= 6; ++k)
            dati.Modi->Add(static_cast<int16_t>((k - 1) % 3 + 1), 10, 0.6, 1, 1,
                                          1, 1, 1);
        // Rows are storeys and columns are modes. The other three tables are this one divided by
        // 2, 4 and 8, powers of two that stay exact in single precision, and a value read from the
        // wrong table shows at once.
        const float ux[3][3] = {{0.3f, -0.4f, 0}, {0.4f, 0.3f, 0}, {0.2f, 0, 0}};
        for (int32_t i = 1; i <= 3; ++i)
            for (int32_t k = 1; k <= 3; ++k) {
                dati.SpostModPianSLUX(i, k) = ux[i - 1][k - 1];
                dati.SpostModPianSLUY(i, k) = ux[i - 1][k - 1] / 2;
                dati.SpostModPianSLDX(i, k) = ux[i - 1][k - 1] / 4;
                dati.SpostModPianSLDY(i, k) = ux[i - 1][k - 1] / 8;
            }
    }
};

TEST_F(SpostamentiModali, PerModeCombinedAndDeformedFiles)
{
    // With three storeys, row 4 is the first one after the displacements, so it lands in the
    // rotation column of storey 1.
    dati.SpostModPianSLUX(4, 2) = -0.02f;  // a rotation row, as the coupled model fills
    ASSERT_TRUE(SpostamentiModaliPiano(dati));
    const auto modo2 = Record(".SpostModPianSLU2");
    ASSERT_EQ(modo2.size(), 3u);
    // A single mode keeps its signs: column 2 of the table gives -0.4 in X and half of it in Y.
    EXPECT_EQ(modo2[0], (Campi{"1", "300", "-0.4", "-0.2", "0", "-0.02", "0", "0"}));
    EXPECT_EQ(modo2[1], (Campi{"2", "600", "0.3", "0.15", "0", "0", "0", "0"}));
    EXPECT_EQ(Record(".SpostModPianSLU1")[0][2], "0.3");
    EXPECT_EQ(Record(".SpostModPianSLU3").size(), 3u);
    // Six entries make three modes per direction, and X and Y share one file per mode number, so
    // there is no fourth file.
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU4")));

    const auto combinati = Record(".SpostModPianSLU");
    ASSERT_EQ(combinati.size(), 3u);
    ASSERT_EQ(combinati[0].size(), 8u);
    // Combining squares the contributions and so drops their signs: modes of 0.3 and -0.4 give
    // 0.5, and the lone rotation of -0.02 comes out as 0.02. The comparison has a tolerance
    // because the values pass through single precision and text.
    EXPECT_NEAR(textio::TextToDouble(combinati[0][2]), 0.5, 1e-7);   // √(0.3² + 0.4²)
    EXPECT_NEAR(textio::TextToDouble(combinati[0][3]), 0.25, 1e-7);
    EXPECT_NEAR(textio::TextToDouble(combinati[0][4]), 0.02, 1e-7);  // rotations combine too
    EXPECT_EQ(combinati[0][5], "0");
    EXPECT_EQ(combinati[0][6], "0");
    EXPECT_EQ(combinati[0][7], "0");
    EXPECT_NEAR(textio::TextToDouble(combinati[1][2]), 0.5, 1e-7);
    EXPECT_NEAR(textio::TextToDouble(combinati[2][2]), 0.2, 1e-7);

    // The deformed shape is each storey's own displacement, already measured from the ground.
    const auto deformata = Record(".DefModSLU");
    ASSERT_EQ(deformata.size(), 3u);
    // Storeys 1 and 2 both show 0.5. Adding storey upon storey would give 1 at the second.
    EXPECT_EQ(deformata[0], (Campi{"1", "300", "0.5", "0.25"}));
    EXPECT_EQ(deformata[1], (Campi{"2", "600", "0.5", "0.25"}));
    EXPECT_EQ(deformata[2], (Campi{"3", "900", "0.2", "0.1"}));
}

TEST_F(SpostamentiModali, PerModeFilesBeyondTheModesAreDeleted)
{
    // Leftovers of a run with more modes would otherwise be read as results of this one. Number 12
    // leaves a gap after 4, so a deletion that stopped at the first missing number would miss it.
    std::ofstream(File(".SpostModPianSLU4")) << "vecchio\r\n";
    std::ofstream(File(".SpostModPianSLU12")) << "vecchio\r\n";
    ASSERT_TRUE(SpostamentiModaliPiano(dati));
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU4")));
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU12")));
    EXPECT_TRUE(std::filesystem::exists(File(".SpostModPianSLU")));
}

TEST_F(SpostamentiModali, UnknownCombinationOrMissingModesStop)
{
    // The two entry points refuse differently: the one that writes files shows a message and
    // returns false, while the one that returns drifts has no such result and throws
    // PassoRifiutato.
    globals::ParametriSismici->Modale = 1;
    EXPECT_FALSE(SpostamentiModaliPiano(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile combinare i contributi dei modi di vibrare: il "
                                "criterio di combinazione modale non è riconosciuto.");
    EXPECT_THROW(SpostamentiInterpianoModaliSLD(dati), PassoRifiutato);
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU1")));

    // The accepted criterion is restored first, so that the second refusal can only come from the
    // empty list of modes.
    globals::ParametriSismici->Modale = 0;
    dati.Modi->Clear();
    EXPECT_FALSE(SpostamentiModaliPiano(dati));
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    // The list still holds the message of the first refusal, hence the last entry is the one
    // compared.
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text,
              "Impossibile calcolare gli spostamenti modali di piano: manca l'analisi modale "
              "dell'edificio.");
    EXPECT_THROW(SpostamentiInterpianoModaliSLD(dati), PassoRifiutato);
}

TEST_F(SpostamentiModali, ModesOfAnotherBuildingAreNotUsed)
{
    // The tables and modes still describe three storeys. Going on would pair the new storey with
    // rows that do not hold its displacements.
    Piano(1200);  // a fourth storey after the modal analysis of three
    EXPECT_FALSE(SpostamentiModaliPiano(dati));
    EXPECT_THROW(SpostamentiInterpianoModaliSLD(dati), PassoRifiutato);
}

TEST_F(SpostamentiModali, DamageDriftsAreDifferencesOfTheCombinedDisplacements)
{
    // Combined X: 0.125, 0.125, 0.05 cm; Y half of them.
    const auto d = SpostamentiInterpianoModaliSLD(dati);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(d[0].dx, 0.125, 1e-7);
    EXPECT_NEAR(d[0].dy, 0.0625, 1e-7);
    EXPECT_NEAR(d[1].dx, 0, 1e-7);
    EXPECT_NEAR(d[2].dx, -0.075, 1e-7);  // a storey moving less than the one below keeps the sign
    EXPECT_NEAR(d[2].dy, -0.0375, 1e-7);
}

TEST_F(SpostamentiModali, ModalDriftCheckFileFromTheDrifts)
{
    // The drifts go straight from the calculation to the writer, which keeps the sign: storey 3 is
    // written as -0.075 and not as its absolute value.
    ScriviVerificaSLD(File(".VSisModSLD"), SpostamentiInterpianoModaliSLD(dati));
    const auto r = Record(".VSisModSLD");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (Campi{"1", "300", "0.125", "0.0625", "0.9", "\"VERIFICA\""}));
    EXPECT_EQ(r[2][2], "-0.075");
}

TEST_F(SpostamentiModali, ADisplacementNotFiniteStopsTheStepAtItsStorey)
{
    // Only storey 2 in the third Y mode is spoilt. The values of mode 1 are all finite, yet its
    // file must be absent too: the step stops before leaving a partial set of results.
    dati.SpostModPianSLUY(2, 3) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THAT([this] { SpostamentiModaliPiano(dati); },
                ::testing::ThrowsMessage<ValoreNonFinito>(::testing::AllOf(
                    ::testing::StartsWith("Risultato non finito (nan)"), ::testing::EndsWith("\r\nQuota 2"))));
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU")));
    EXPECT_FALSE(std::filesystem::exists(File(".SpostModPianSLU1")));
}

}  // namespace
