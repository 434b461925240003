// Reference and return periods, soil and topographic coefficients, corner periods and the
// behaviour factor derived from the site and the building.
#include "seismic/parametrisismici.h"

#include "edificioprova.h"
#include "model/sisma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The case indices stay within 0 to 2 and 0 to 3, so both lookups can be dereferenced unchecked; a
// product below 35 years is raised to 35.
TEST(PeriodoRiferimento, IsVNTimesCuAndAtLeast35)
{
    struct Caso {
        int16_t tipoOpera, classeUso;
        float VR;
    };
    // Equal results can come from different routes: {1, 0} and {0, 0} both end at 35, while {1, 2}
    // gives 75 and {2, 2} gives 150, because work type 2 has twice the nominal life of type 1.
    const Caso casi[] = {{0, 0, 35}, {1, 0, 35}, {1, 1, 50}, {2, 2, 150}, {2, 3, 200}, {1, 2, 75}};
    for (const auto& c : casi) {
        const double VN = *Analisi::VitaNominaleTipoOpera(c.tipoOpera);
        const double Cu = *Analisi::CoefficienteUso(c.classeUso);
        EXPECT_EQ(Analisi::PeriodoRiferimento(VN, Cu), c.VR) << VN << " x " << Cu;
    }
    // The product is not rounded to whole years, so 52.5 stays as it is; a nominal life of 0 still
    // gives the minimum.
    EXPECT_EQ(Analisi::PeriodoRiferimento(35, 1.5), 52.5f);
    EXPECT_EQ(Analisi::PeriodoRiferimento(0, 1), 35.0f);
    // An index past either end of the table gives an empty result, not a default, so callers have
    // to test it before dereferencing.
    EXPECT_FALSE(Analisi::VitaNominaleTipoOpera(3));
    EXPECT_FALSE(Analisi::CoefficienteUso(-1));
}

TEST(PeriodiRitorno, FollowTheProbabilityOfExceedance)
{
    struct Caso {
        double VR;
        float TR, TRSLD;
    };
    // TR = VR / -ln(1 - P), rounded to a whole year. With P = 10%, 50 / 0.10536 = 474.6 gives 475;
    // with P = 63%, 100 / 0.99425 = 100.6 gives 101.
    const Caso casi[] = {{35, 332, 35}, {50, 475, 50}, {100, 949, 101}, {200, 1898, 201}};
    for (const auto& c : casi) {
        // A fresh object for each case also shows that the two probabilities are written by the
        // call and do not have to be set first.
        Csisma s;
        Analisi::CalcolaPeriodiRitorno(s, c.VR);
        EXPECT_EQ(s.PVR, 10);
        EXPECT_EQ(s.PVRSLD, 63);
        EXPECT_EQ(s.TR, c.TR) << c.VR;
        EXPECT_EQ(s.TRSLD, c.TRSLD) << c.VR;
    }
}

TEST(PeriodiRitorno, ANominalLifeIsBoundByTheReturnPeriodItGives)
{
    // TR = VR / -ln(0.9) must be a whole number of 32 bits: VR up to about 2.26e8 years.
    EXPECT_TRUE(Analisi::PeriodiRitornoDerivabili(Analisi::PeriodoRiferimento(1e8, 2)));
    // 2.2e8 / 0.10536 is about 2.09e9, below the signed 32-bit limit of 2147483647; 2.3e8 gives
    // about 2.18e9 and is refused.
    EXPECT_TRUE(Analisi::PeriodiRitornoDerivabili(2.2e8));
    EXPECT_FALSE(Analisi::PeriodiRitornoDerivabili(2.3e8));
    // The check applies to the product: 1e9 years times 0.7 is 7e8, still far beyond the limit.
    EXPECT_FALSE(Analisi::PeriodiRitornoDerivabili(Analisi::PeriodoRiferimento(1e9, 0.7)));
    // Comparisons with NaN are false, so the check has to be written in a way that refuses it
    // instead of letting it through.
    EXPECT_FALSE(Analisi::PeriodiRitornoDerivabili(std::nan("")));
    Csisma s;
    Analisi::CalcolaPeriodiRitorno(s, 2.2e8);
    // Rounding to a whole year comes before the conversion to float, which near 2e9 can only hold
    // multiples of 128; the expected value follows the same order.
    EXPECT_EQ(s.TR, static_cast<float>(std::nearbyint(2.2e8 / -std::log(0.9))));
}

// Builds site data whose damage-limit values differ from the main ones: ag and T*c are halved, Fo
// is shared. A calculation that read the wrong set would therefore give a visibly different
// result.
Analisi::DatiSito Sito(int16_t suolo, int16_t topografia, double ag, double Fo, double Tc)
{
    return {suolo, topografia, ag, Fo, Tc, ag / 2, Fo, Tc / 2};
}

TEST(ParametriSpettrali, SoilBFollowsTheCodeFormulas)
{
    Csisma s;
    Analisi::CalcolaParametriSpettrali(s, Sito(1, 0, 2.0, 2.5, 0.3));
    // 1.40 - 0.40 · 2.5 · 2.0 / g is about 1.196, just under the 1.2 upper bound of soil B, so
    // this case tests the formula itself and not the clamp.
    const float Ss = static_cast<float>(1.40 - 0.40 * 2.5 * 2.0 / g);
    const float Cc = static_cast<float>(1.10 * std::pow(0.3, -0.20));
    EXPECT_FLOAT_EQ(s.ss, Ss);
    EXPECT_FLOAT_EQ(s.cc, Cc);
    EXPECT_FLOAT_EQ(s.st, 1.0f);
    // TC is Cc times T*c and TB is a third of TC; with T*c = 0.3 they are about 0.42 s and 0.14 s.
    // TD depends on ag alone.
    EXPECT_FLOAT_EQ(s.TC, Cc * 0.3f);
    EXPECT_FLOAT_EQ(s.TB, Cc * 0.3f / 3);
    EXPECT_FLOAT_EQ(s.TD, static_cast<float>(4 * 2.0 / g + 1.6));
    EXPECT_FLOAT_EQ(s.S, Ss);
    // The damage limit state uses its own site values (ag 1.0, T*c 0.15 here); its
    // 1.40 - 0.40 · 2.5 · 1.0 / g = 1.298 is held at the upper bound of soil B.
    const float SsSLD = 1.2f;
    const float CcSLD = static_cast<float>(1.10 * std::pow(0.15, -0.20));
    EXPECT_FLOAT_EQ(s.ssSLD, SsSLD);
    EXPECT_FLOAT_EQ(s.ccSLD, CcSLD);
    EXPECT_FLOAT_EQ(s.TCSLD, CcSLD * 0.15f);
    EXPECT_FLOAT_EQ(s.TDSLD, static_cast<float>(4 * 1.0 / g + 1.6));
    EXPECT_FLOAT_EQ(s.SSLD, SsSLD);

    // Topography 1 multiplies both S values by 1.2. Reusing the same object shows that a second
    // call replaces the earlier S instead of compounding it.
    Analisi::CalcolaParametriSpettrali(s, Sito(1, 1, 2.0, 2.5, 0.3));
    EXPECT_FLOAT_EQ(s.S, 1.2f * Ss);
    EXPECT_FLOAT_EQ(s.SSLD, 1.2f * SsSLD);
}

TEST(ParametriSpettrali, SsIsHeldWithinTheBoundsOfItsSoil)
{
    struct Caso {
        int16_t suolo;
        double ag;
        float Ss;
    };
    // With ag = 0 only the constant term of the formula is left, and it lies above the upper
    // bound: 1.40 becomes 1.2 for soil 1. With ag = 9 the result falls too low: about 0.48 becomes
    // 1.0. Soil 3 is the one whose lower bound is 0.9, and soil 0 stays at 1.0.
    const Caso casi[] = {
        {1, 0, 1.2f}, {2, 0, 1.5f}, {3, 0, 1.8f}, {4, 0, 1.6f},        // upper bounds
        {1, 9, 1.0f}, {2, 9, 1.0f}, {3, 9, 0.9f}, {4, 9, 1.0f},        // lower bounds
        {0, 9, 1.0f},
    };
    for (const auto& c : casi) {
        Csisma s;
        Analisi::CalcolaParametriSpettrali(s, Sito(c.suolo, 0, c.ag, 2.5, 0.3));
        EXPECT_FLOAT_EQ(s.ss, c.Ss) << "suolo " << c.suolo << " ag " << c.ag;
    }
    Csisma s;
    // Cc has its own factor and exponent for each soil. T*c = 0.5 keeps the power away from 1, so
    // a swapped exponent would show.
    Analisi::CalcolaParametriSpettrali(s, Sito(3, 0, 0, 2.5, 0.5));
    EXPECT_FLOAT_EQ(s.cc, static_cast<float>(1.25 * std::pow(0.5, -0.5)));
    Analisi::CalcolaParametriSpettrali(s, Sito(2, 0, 0, 2.5, 0.5));
    EXPECT_FLOAT_EQ(s.cc, static_cast<float>(1.05 * std::pow(0.5, -0.33)));
    Analisi::CalcolaParametriSpettrali(s, Sito(4, 0, 0, 2.5, 0.5));
    EXPECT_FLOAT_EQ(s.cc, static_cast<float>(1.15 * std::pow(0.5, -0.40)));
}

TEST(ParametriSpettrali, ZeroOrNegativeTcKeepsCcAndGivesZeroCorners)
{
    Csisma s;
    // The Cc formulas raise T*c to a negative power, which has no finite value at 0, so that step
    // must be skipped when T*c is not positive.
    Analisi::CalcolaParametriSpettrali(s, Sito(0, 0, 2.0, 2.5, 0));
    EXPECT_EQ(s.ss, 1.0f);
    EXPECT_EQ(s.cc, 1.0f);
    EXPECT_EQ(s.ccSLD, 1.0f);
    EXPECT_EQ(s.TC, 0.0f);
    EXPECT_EQ(s.TB, 0.0f);

    Analisi::CalcolaParametriSpettrali(s, Sito(1, 0, 2.0, 2.5, 0.3));
    // Cc now comes from a valid soil 1 calculation, about 1.40. The next two calls must leave it
    // alone while the corner periods drop to 0; for T*c = -0.3 that means 0, not a negative
    // period.
    const float Cc = s.cc;
    Analisi::CalcolaParametriSpettrali(s, Sito(1, 0, 2.0, 2.5, 0));
    EXPECT_EQ(s.cc, Cc);
    EXPECT_EQ(s.TC, 0.0f);
    EXPECT_EQ(s.TB, 0.0f);
    Analisi::CalcolaParametriSpettrali(s, Sito(1, 0, 2.0, 2.5, -0.3));
    EXPECT_EQ(s.cc, Cc);
    EXPECT_EQ(s.TC, 0.0f);
}

TEST(ParametriSpettrali, MissingSelectionsKeepTheirCoefficients)
{
    Csisma s;
    Analisi::CalcolaParametriSpettrali(s, Sito(2, 3, 2.0, 2.5, 0.4));
    EXPECT_FLOAT_EQ(s.st, 1.4f);
    EXPECT_FLOAT_EQ(s.stSLD, 1.4f);
    // The call changes the object in place, so the earlier coefficients have to be copied before
    // the second run.
    const Csisma prima = s;
    // An index of -1 means no selection: Ss, Cc and St keep their last values, although ag, Fo and
    // T*c have all changed.
    Analisi::CalcolaParametriSpettrali(s, Sito(-1, -1, 1.0, 2.4, 0.3));
    EXPECT_EQ(s.ss, prima.ss);
    EXPECT_EQ(s.cc, prima.cc);
    EXPECT_EQ(s.ssSLD, prima.ssSLD);
    EXPECT_EQ(s.st, 1.4f);
    // The corner periods still follow the new site values.
    EXPECT_FLOAT_EQ(s.TC, prima.cc * 0.3f);
    EXPECT_FLOAT_EQ(s.TD, static_cast<float>(4 * 1.0 / g + 1.6));
}

TEST(FattoreComportamento, FollowsTheTableOfEachCodeEdition)
{
    struct Caso {
        float decreto;
        Analisi::DatiEdificio edificio;  // tipologia, alfa, altezza, pianta
        float q;
    };
    // In edition 1, altezza 1 multiplies q by 0.8, as in 3.6 · 0.8 = 2.88, and pianta 1 lowers it,
    // from 2.8 to 2.4. In edition 0, altezza 1 takes a quarter off, 3.6 to 2.7, and pianta has no
    // effect, so even -1 is accepted there; with tipologia 1, alfa may be missing too.
    const Caso casi[] = {
        {1, {0, 1, 1, 0}, 2.88f}, {1, {1, 0, 0, 1}, 2.5f}, {1, {1, 1, 0, 1}, 2.5f},
        {1, {0, 0, 0, 0}, 2.8f},  {1, {0, 0, 0, 1}, 2.4f}, {1, {0, 1, 0, 1}, 2.8f},
        {1, {0, 0, 1, 1}, static_cast<float>(0.8 * 2.4)},
        {0, {0, 0, 1, 0}, 2.1f},  {0, {0, 0, 1, 1}, 2.1f}, {0, {0, 0, 1, -1}, 2.1f},
        {0, {0, 1, 0, 0}, 3.6f},  {0, {0, 1, 1, 0}, 2.7f}, {0, {1, -1, 0, 0}, 3.0f},
        {0, {1, 0, 1, 0}, 2.25f}, {0, {0, 0, 0, 0}, 2.8f},
    };
    for (const auto& c : casi) {
        Csisma s;
        s.Decreto = static_cast<Normativa>(c.decreto);
        Analisi::CalcolaFattoreComportamento(s, c.edificio);
        EXPECT_EQ(s.FattStruttura, c.q)
            << c.decreto << ": " << c.edificio.tipologia << c.edificio.alfa
            << c.edificio.regolareAltezza << c.edificio.regolarePianta;
    }
}

TEST(FattoreComportamento, MissingChoiceOrUnknownEditionLeavesItUnchanged)
{
    // Each row spoils one choice, either with -1 or with an index past the end. Under this edition
    // a missing pianta is enough to stop the calculation.
    const Analisi::DatiEdificio incompleti[] = {
        {-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}, {0, 0, 2, 0}, {2, 0, 0, 0}};
    for (const auto& e : incompleti) {
        Csisma s;
        s.Decreto = Normativa::NTC2008;
        // 9 is not a value the table can give, so finding it afterwards proves that nothing was
        // written.
        s.FattStruttura = 9;
        Analisi::CalcolaFattoreComportamento(s, e);
        EXPECT_EQ(s.FattStruttura, 9);
    }
    Csisma s;
    s.Decreto = Normativa{2};
    s.FattStruttura = 9;
    Analisi::CalcolaFattoreComportamento(s, {0, 0, 0, 0});
    EXPECT_EQ(s.FattStruttura, 9);
}

}  // namespace
