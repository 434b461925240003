// Modal analysis of the two directions: modes and their parameters, files, spectral values,
// modal storey displacements, closed forms of the shear building, and refusals.
#include "edificiomodale.h"

#include "modal/analisimodale.h"
#include "modal/datimodali.h"
#include "modal/matricemassa.h"
#include "modal/matricerigidezza.h"
#include "modal/spettrimodali.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/filemodali.h"
#include "seismic/spettri.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace Analisi;
using textio::TextToDouble;

// Checks the modal chain from assembled building to stored modes, spectral arrays and result
// files, mostly against values that can be worked out by hand. A test builds a model with helpers
// such as Scatola, runs CatenaModale or its separate steps, then reads the shared dati. Positions
// in dati.Modi start at 1 and list the X modes first, then the Y modes, so with n planar storeys
// mode j of Y sits at n + j. The mode parameters are stored as text and must be parsed before any
// arithmetic.
class AnalisiModale : public EdificioModale {
protected:
    const CAnalisiModale& Modo(int32_t posizione)
    {
        return *dati.Modi->Item(posizione);
    }
    double Gamma(int32_t posizione) { return TextToDouble(Modo(posizione).FattPart); }
};

// Uniform shear building: λ_j = 4 (k/m) sin²((2j - 1) π / (2 (2n + 1))).
TEST_F(AnalisiModale, UniformShearBuildingsOfTwoAndThreeStoreysMatchTheClosedForm)
{
    for (int32_t n : {2, 3}) {
        // Each pass needs a fresh model: modes left from the previous n would make the X analysis
        // refuse to run.
        SetUp();
        const float k = 2000, m = 4;
        // Y is twice as stiff as X, so its ω² must be exactly double and a swap of the directions
        // would show.
        Scatola(n, k, 2 * k, m);
        ASSERT_TRUE(CatenaModale()) << n;
        ASSERT_EQ(dati.Modi->Count(), 2 * n);
        for (int32_t j = 1; j <= n; ++j) {
            // For n = 2 and k/m = 500, j = 1 gives sin²(π/10) = 0.0955 and ω² = 191; j = 2 gives
            // sin²(3π/10) = 0.6545 and ω² = 1309.
            const double seno = std::sin((2 * j - 1) * std::numbers::pi / (2 * (2 * n + 1)));
            const double omega2 = 4 * (k / m) * seno * seno;
            EXPECT_NEAR(std::pow(TextToDouble(Modo(j).Frequenza), 2), omega2, 1e-5 * omega2);
            EXPECT_NEAR(std::pow(TextToDouble(Modo(n + j).Frequenza), 2), 2 * omega2,
                        2e-5 * omega2);
            EXPECT_EQ(Modo(j).Modo, std::to_string(j));
            // The stored number restarts at 1 in Y, although the position in the collection goes
            // on from n.
            EXPECT_EQ(Modo(n + j).Modo, std::to_string(j));
        }
        TearDown();
    }
}

TEST_F(AnalisiModale, EffectiveModalMassesAddUpToTheTotalMass)
{
    // Storeys of different stiffness and mass, so no mode takes all the mass.
    Scatola(4, 3000, 1000, 8);
    const std::string a = Nodo(50, 50), b = Nodo(150, 50);
    // The two added piers raise the masses of storeys 2 and 4 from 8 to 11 and 13, for a total of
    // 32 + 3 + 5 = 40.
    Maschio(2, Pannello(2, a, b), a, b, 3);
    Maschio(4, Pannello(4, a, b), a, b, 5);
    ASSERT_TRUE(CatenaModale());
    const double totale = 8 * 4 + 3 + 5;
    // With four storeys the X modes fill positions 1 to 4 and the Y modes 5 to 8; each direction
    // must account for the whole mass by itself.
    for (int32_t primo : {1, 5}) {
        double sommaGamma2 = 0, sommaMasse = 0;
        for (int32_t k = primo; k < primo + 4; ++k) {
            EXPECT_FLOAT_EQ(TextToDouble(Modo(k).MassaTotale), totale);
            sommaGamma2 += Gamma(k) * Gamma(k);
            sommaMasse += TextToDouble(Modo(k).MassaModale);
            // The modal mass equals Γ² only because the shapes are normalised to unit modal mass;
            // another scaling would need a division by φᵀMφ.
            EXPECT_NEAR(TextToDouble(Modo(k).MassaModale), Gamma(k) * Gamma(k), 1e-5 * totale);
            EXPECT_NEAR(TextToDouble(Modo(k).PercMassaModale),
                        TextToDouble(Modo(k).MassaModale) / totale, 1e-6);
        }
        EXPECT_NEAR(sommaGamma2, totale, 1e-4 * totale);
        EXPECT_NEAR(sommaMasse, totale, 1e-4 * totale);
        // The accumulated share is a fraction of 1, not of 100, and it restarts with the first
        // mode of Y.
        EXPECT_NEAR(TextToDouble(Modo(primo + 3).PercMassaAcc), 1.0, 1e-5);
        EXPECT_LT(TextToDouble(Modo(primo).PercMassaAcc), 1.0);
    }
}

TEST_F(AnalisiModale, ParticipationFactorsExpandTheUniformGroundMotion)
{
    Scatola(3, 2500, 1200, 6);
    ASSERT_TRUE(CatenaModale());
    // Σ_k Γ_k φ_ik = 1 at every storey, in both directions.
    for (int32_t i = 1; i <= 3; ++i) {
        double x = 0, y = 0;
        for (int32_t k = 1; k <= 3; ++k) {
            x += Gamma(k) * dati.FormeModaliX(i, k);
            // Γ is found by position in the joint list, hence 3 + k, while the columns of
            // FormeModaliY count from 1 within their own direction.
            y += Gamma(3 + k) * dati.FormeModaliY(i, k);
        }
        EXPECT_NEAR(x, 1.0, 1e-5) << "storey " << i;
        EXPECT_NEAR(y, 1.0, 1e-5) << "storey " << i;
    }
}

TEST_F(AnalisiModale, ModesComeInAscendingFrequencyWithTheirPeriods)
{
    Scatola(3, 2500, 1200, 6);
    ASSERT_TRUE(CatenaModale());
    for (int32_t primo : {1, 4}) {
        for (int32_t k = primo; k < primo + 3; ++k) {
            const double omega = TextToDouble(Modo(k).Frequenza);
            EXPECT_NEAR(TextToDouble(Modo(k).Periodo), 2 * 3.14159265358979 / omega,
                        1e-6 * TextToDouble(Modo(k).Periodo));
            // The first mode of a direction has no predecessor to compare: position 3 belongs to X
            // when k is 4.
            if (k > primo) {
                EXPECT_GT(omega, TextToDouble(Modo(k - 1).Frequenza));
            }
        }
    }
    // The Y call leaves its own values in the working arrays; the X shapes stay.
    EXPECT_NEAR(dati.Periodi(1), TextToDouble(Modo(4).Periodo), 1e-6);
    EXPECT_EQ(dati.DirezioneModale, 1);
    EXPECT_NE(dati.FormeModaliX(1, 1), 0);
}

TEST_F(AnalisiModale, FilesListTheModesOfEachDirection)
{
    Scatola(3, 2500, 1200, 6);
    ASSERT_TRUE(CatenaModale());
    // One record per mode and one field per storey, the transpose of FormeModaliX, which holds
    // storeys in rows and modes in columns.
    const auto vettori = Record(SuffissoAutovettoriX);
    ASSERT_EQ(vettori.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(vettori[k].size(), 3u);
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_FLOAT_EQ(textio::TextToSingle(vettori[k][i - 1]),
                            dati.FormeModaliX(i, static_cast<int32_t>(k + 1)));
    }
    const auto y = Record(SuffissoParametriModaliY);
    ASSERT_EQ(y.size(), 3u);
    for (int32_t l = 0; l < 3; ++l) {
        const CAnalisiModale& modo = Modo(4 + l);
        // The order of these pointers is the field order of the record, so a change to the file
        // layout must be repeated here. Both sides are compared as text after rounding to single
        // precision.
        const std::string* campi[] = {&modo.Frequenza, &modo.Periodo, &modo.FattPart,
                                      &modo.MassaTotale, &modo.MassaModale, &modo.PercMassaModale,
                                      &modo.PercMassaAcc};
        ASSERT_EQ(y[l].size(), 7u);
        for (std::size_t c = 0; c < 7; ++c)
            EXPECT_EQ(y[l][c], textio::SingleToText(textio::TextToSingle(*campi[c])))
                << l << "," << c;
    }
    EXPECT_EQ(Record(SuffissoParametriModaliX).size(), 3u);
    EXPECT_EQ(Record(SuffissoAutovettoriY).size(), 3u);
}

TEST_F(AnalisiModale, OneStoreyHasOneModeWithAllTheMass)
{
    Scatola(1, 4000, 1000, 10);
    ASSERT_TRUE(CatenaModale());
    ASSERT_EQ(dati.Modi->Count(), 2);
    EXPECT_FLOAT_EQ(TextToDouble(Modo(1).MassaModale), 10);
    EXPECT_FLOAT_EQ(TextToDouble(Modo(1).PercMassaAcc), 1);
    EXPECT_NEAR(TextToDouble(Modo(1).Frequenza), 20, 1e-5);  // √(4000 / 10)
    EXPECT_NEAR(TextToDouble(Modo(2).Frequenza), 10, 1e-5);
}

TEST_F(AnalisiModale, SpectralValuesAndModalDisplacements)
{
    Scatola(2, 3000, 1500, 5);
    ASSERT_TRUE(CatenaModale());
    const Csisma& s = *globals::ParametriSismici;
    for (int32_t k = 1; k <= 4; ++k) {
        // The period goes through single precision before it enters the spectrum, so the expected
        // value is computed from the same rounded argument.
        const float T = textio::TextToSingle(Modo(k).Periodo);
        const double omega = TextToDouble(Modo(k).Frequenza);
        EXPECT_FLOAT_EQ(dati.AccSpettraliSLU(k), 100 * *SpettroSLU(s.ag, s.S, T, s.FattStruttura));
        EXPECT_FLOAT_EQ(dati.AccSpettraliSLD(k), 100 * *SpettroSLD(s.ag, s.S, T, s.FattStruttura));
        // Spectral displacement is the pseudo-acceleration divided by ω², so the accelerations
        // must be computed before the displacements.
        EXPECT_FLOAT_EQ(dati.SpostSpettraliSLU(k), dati.AccSpettraliSLU(k) / (omega * omega));
        EXPECT_FLOAT_EQ(dati.SpostSpettraliSLD(k), dati.AccSpettraliSLD(k) / (omega * omega));
    }
    for (int32_t k = 1; k <= 2; ++k)
        for (int32_t i = 1; i <= 2; ++i) {
            EXPECT_FLOAT_EQ(dati.SpostModPianSLUX(i, k),
                            Gamma(k) * dati.FormeModaliX(i, k) * dati.SpostSpettraliSLU(k));
            // The spectral arrays run over both directions, so Y reads entry 2 + k, while the
            // shape and the result use column k.
            EXPECT_FLOAT_EQ(dati.SpostModPianSLDY(i, k),
                            Gamma(2 + k) * dati.FormeModaliY(i, k) * dati.SpostSpettraliSLD(2 + k));
            EXPECT_EQ(dati.SpostModPianSLUX(2 + i, k), 0);  // no rotation in the planar model
            EXPECT_EQ(dati.SpostModPianSLDY(2 + i, k), 0);
        }
    EXPECT_EQ(dati.FormeModaliX.Righe(), 8);  // 4n, the rotation rows zero
    EXPECT_EQ(dati.FormeModaliX(3, 1), 0);
}

TEST_F(AnalisiModale, DamageSpectrumIgnoresTheBehaviourFactor)
{
    Scatola(2, 3000, 1500, 5);
    ASSERT_TRUE(CatenaModale());
    const float sld = dati.AccSpettraliSLD(1), slu = dati.AccSpettraliSLU(1);
    globals::ParametriSismici->FattStruttura = 4;
    // Only the spectral step is repeated: periods depend on stiffness and mass, not on the
    // behaviour factor. Both calls are made so that the values of both limit states are computed
    // again.
    AccelerazioniSpettrali(dati, 0);
    AccelerazioniSpettrali(dati, 1);
    EXPECT_EQ(dati.AccSpettraliSLD(1), sld);
    // The factor goes from 2 to 4, which halves the ultimate state's ordinate.
    EXPECT_FLOAT_EQ(dati.AccSpettraliSLU(1), slu / 2);
}

// 2008 code, every period on the plateaus: the damage spectrum takes agSLD, SSLD and FoSLD,
// not the ultimate state's ag and S.
TEST_F(AnalisiModale, PlateausOf2008SpectraTakeEachLimitStatesParameters)
{
    Scatola(2, 3000, 1500, 5);
    ASSERT_TRUE(CatenaModale());
    Csisma& s = *globals::ParametriSismici;
    // The modes are already computed, so changing the code and its parameters here affects only
    // the spectral steps called below.
    s.Decreto = Normativa::NTC2008;
    s.ag = 2.0f, s.S = 1.5f, s.Fo = 2.4f, s.TB = 0.001f, s.TC = 50, s.TD = 60;
    s.agSLD = 0.8f, s.SSLD = 1.2f, s.FoSLD = 2.5f, s.TBSLD = 0.001f, s.TCSLD = 50, s.TDSLD = 60;
    for (int16_t tipo : {int16_t{0}, int16_t{1}}) {
        // Accelerations come first because the displacements are derived from them.
        AccelerazioniSpettrali(dati, tipo);
        SpostamentiSpettrali(dati, tipo);
    }
    for (int32_t k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(dati.AccSpettraliSLU(k), 100 * 2.0 * 1.5 * 2.4 / 2);
        // This gives 240, against 360 for the ultimate state. Using ag and S by mistake would give
        // 100 * 2.0 * 1.5 * 2.5 = 750.
        EXPECT_FLOAT_EQ(dati.AccSpettraliSLD(k), 100 * 0.8 * 1.2 * 2.5);
        const double omega = TextToDouble(Modo(k).Frequenza);
        EXPECT_FLOAT_EQ(dati.SpostSpettraliSLD(k), 100 * 0.8 * 1.2 * 2.5 / (omega * omega));
    }
}

TEST_F(AnalisiModale, FifteenAndTwentyFiveStoreysFit)
{
    for (int32_t n : {15, 25}) {
        SetUp();
        Scatola(n, 5000, 4000, 3);
        ASSERT_TRUE(CatenaModale()) << n;
        EXPECT_EQ(dati.Modi->Count(), 2 * n);
        // Rows hold n translations followed by n rotations, one column per mode of the direction;
        // for 25 storeys that is 50 by 25.
        EXPECT_EQ(dati.SpostModPianSLUY.Righe(), 2 * n);
        EXPECT_EQ(dati.SpostModPianSLUY.Colonne(), n);
        EXPECT_NE(dati.SpostModPianSLDY(n, 1), 0);
        EXPECT_EQ(dati.AccSpettraliSLU.Righe(), 2 * n);
        TearDown();
    }
}

TEST_F(AnalisiModale, YNeedsTheAnalysisOfXOfTheSameBuilding)
{
    Scatola(2, 3000, 1500, 5);
    // The steps are called one by one instead of through CatenaModale, so that the matrices are
    // ready and the X analysis is the only thing Y lacks.
    ASSERT_TRUE(MatriceRigidezza(dati));
    ASSERT_TRUE(MassePiano(dati));
    ASSERT_TRUE(MatriceMassa(dati));
    EXPECT_FALSE(AnalisiModaleY(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile eseguire l'analisi modale in direzione Y: manca "
                                "l'analisi in direzione X.");
    EXPECT_EQ(dati.Modi->Count(), 0);
}

TEST_F(AnalisiModale, AFailedEigenSolutionStopsTheDirectionWithoutModes)
{
    Scatola(2, 3000, 1500, 5);
    ASSERT_TRUE(MatriceRigidezza(dati));
    ASSERT_TRUE(MassePiano(dati));
    ASSERT_TRUE(MatriceMassa(dati));
    // Both off-diagonal terms change to keep the matrix symmetric. With 6000 and 3000 on the
    // diagonal the determinant becomes 18e6 - 81e6, which is negative.
    dati.KPianaX(1, 2) = dati.KPianaX(2, 1) = -9000;  // no longer positive definite
    EXPECT_FALSE(AnalisiModaleX(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile eseguire l'analisi modale in direzione X: le "
                                "matrici di rigidezza e di massa non sono definite positive.");
    EXPECT_EQ(dati.Modi->Count(), 0);
    EXPECT_FALSE(AnalisiModaleY(dati));  // and Y does not reuse anything of X
    EXPECT_EQ(dati.Modi->Count(), 0);
}

TEST_F(AnalisiModale, XRefusesModesLeftFromAnEarlierAnalysis)
{
    Scatola(2, 3000, 1500, 5);
    ASSERT_TRUE(CatenaModale());
    // The second run must neither append to the four existing modes nor discard them.
    EXPECT_FALSE(AnalisiModaleX(dati));
    EXPECT_EQ(dati.Modi->Count(), 4);
}

TEST_F(AnalisiModale, CoupledModelGivesTwoNModesPerDirection)
{
    Scatola(1, 4000, 2000, 10);
    // The storey's static data are replaced rather than added to; the zeros that end the new call
    // leave translation and rotation uncoupled.
    globals::QuoteEdificio->Item(1)->SismaStatico->Clear();
    Statico(1, 4000, 2000, 300, 200, 3e8f, 0, 0);
    globals::ModelloAccoppiato = true;
    ASSERT_TRUE(CatenaModale());
    // The coupled model has 2n modes per direction, so one storey gives two in X and two in Y.
    ASSERT_EQ(dati.Modi->Count(), 4);
    // No coupling: a translation mode with all the mass and a pure rotation without any.
    double acc = 0;
    // Which of the two modes comes first depends on their frequencies, so the shares are summed
    // instead of tied to a position.
    for (int32_t k = 1; k <= 2; ++k)
        acc += TextToDouble(Modo(k).PercMassaModale);
    EXPECT_NEAR(acc, 1.0, 1e-5);
    EXPECT_NEAR(TextToDouble(Modo(2).PercMassaAcc), 1.0, 1e-5);
    EXPECT_EQ(Record(SuffissoAutovettoriX).size(), 2u);
    // A coupled shape also lists the rotation, so one storey gives two components where the planar
    // model gives one.
    EXPECT_EQ(Record(SuffissoAutovettoriX)[0].size(), 2u);
    EXPECT_EQ(Record(SuffissoParametriModaliY).size(), 2u);
    // The flag is global and would otherwise carry the coupled model into whatever runs next.
    globals::ModelloAccoppiato = false;
}

}  // namespace
