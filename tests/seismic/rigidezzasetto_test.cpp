// Stiffness, mean stress and resistances of one wall against the formulas worked by hand.
#include "seismic/rigidezzasetto.h"

#include "model/materiali.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Sound base material that the tests use as it stands or spoil in one field. Moduli and strengths
// are in N/mm², while forces and lengths are in daN and cm, which is why the expected formulas
// multiply E, G, fd and fvk0 by 10.
Cmateriale Muratura()
{
    Cmateriale m;
    m.descr = "Muratura";
    m.ModuloE = 1500;
    m.ModuloG = 500;
    m.fdSlu = 2.0f;
    m.fkvo = 0.1f;
    m.GammM = 2.0f;
    return m;
}

constexpr Analisi::SezioneSetto Sezione{400, 30, 30, 300, 0};

TEST(RigidezzaSetto, StiffnessOfAWallFixedAtBothEnds)
{
    const auto v = Analisi::RigidezzaResistenza(Sezione, Muratura(), 1.5f);
    // I = 400³ · 30 / 12; k = 1 / (h³ / (12 E I · 10) + 1.2 h / (G A · 10)).
    EXPECT_FLOAT_EQ(v.MomentoI, 1.6e8f);
    // 300³ = 27e6, so bending gives 27e6 / 2.88e13 = 9.375e-7 and shear 360 / 6e7 = 6e-6; k = 1 /
    // 6.9375e-6, about 144144 daN/cm. Shear rules this squat wall.
    const double k = 1 / (27e6 / (12 * 1500 * 1.6e8 * 10) + 1.2 * 300 / (500 * 12000.0 * 10));
    EXPECT_FLOAT_EQ(v.k, static_cast<float>(k));
    EXPECT_FLOAT_EQ(v.Kx, v.k);
    EXPECT_EQ(v.Ky, 0);
    EXPECT_EQ(v.ModulE, 1500);
    EXPECT_EQ(v.ModulG, 500);

    Analisi::SezioneSetto lungoY = Sezione;
    lungoY.alfa = static_cast<float>(std::numbers::pi / 2);
    const auto y = Analisi::RigidezzaResistenza(lungoY, Muratura(), 1.5f);
    // The float nearest π/2 is not exact, so a small residue stays in Kx; the bound is therefore
    // relative to k instead of a comparison with zero.
    EXPECT_NEAR(y.Kx, 0, 1e-6 * y.k);
    EXPECT_FLOAT_EQ(y.Ky, y.k);
}

TEST(RigidezzaSetto, FlexuralAndShearResistance)
{
    const double sigma = 1.5, L = 400, t = 30;
    const auto v = Analisi::RigidezzaResistenza(Sezione, Muratura(), 1.5f);
    // 160000 · 22.5 · (1 - 1.5 / 17) = about 3282353 daN·cm.
    const double Mu = L * L * (sigma * 0.5 * t) * (1 - sigma / (0.85 * 2.0 * 10));
    EXPECT_FLOAT_EQ(v.Mu, static_cast<float>(Mu));
    // e = 3282353 / 18000 = 182.35 cm, so only x = 3 · (200 - 182.35) = 52.94 cm of the length
    // counts for shear, with the whole axial force on it.
    const double e = Mu / (sigma * L * t), x = 3 * (L / 2 - e);
    const double fvk = 10 * 0.1 + 0.4 * (sigma * L * t / (x * t));
    EXPECT_NEAR(v.Vu, x * t * fvk / 2.0, 1e-4 * v.Vu);
}

TEST(RigidezzaSetto, ShearStrengthIsCappedAt15)
{
    // A short thick wall under a high stress: fvk0 · 10 + 0.4 σn far above 15.
    Cmateriale m = Muratura();
    m.fdSlu = 20;
    const Analisi::SezioneSetto corto{100, 30, 30, 300, 0};
    const auto v = Analisi::RigidezzaResistenza(corto, m, 30);
    // The eccentricity comes from the returned Mu, so this test checks the cap alone: x = 26.47
    // cm, σn = 113.3 and 1 + 0.4 · 113.3 = 46.3, well over 15.
    const double e = v.Mu / (30.0 * 100 * 30), x = 3 * (50 - e);
    EXPECT_NEAR(v.Vu, x * 30 * 15 / 2.0, 1e-4 * v.Vu);
}

TEST(RigidezzaSetto, TensionGivesNegativeResistances)
{
    const auto v = Analisi::RigidezzaResistenza(Sezione, Muratura(), -0.5f);
    EXPECT_LT(v.Mu, 0);
    EXPECT_LT(v.Vu, 0);
    // Beyond crushing (σ > 0.85 fd) the flexural resistance turns negative.
    EXPECT_LT(Analisi::RigidezzaResistenza(Sezione, Muratura(), 20).Mu, 0);
}

TEST(RigidezzaSetto, MeanStressSharesTheLoadFromAbove)
{
    // N = (qup + q) L, σ = N / (L tp): 45 daN/cm over 30 cm.
    EXPECT_FLOAT_EQ(Analisi::TensioneMediaSetto(25, 20, 400, 30), 1.5f);
    EXPECT_FLOAT_EQ(Analisi::TensioneMediaSetto(25, 0, 400, 30), 25.0f / 30);
}

TEST(RigidezzaSetto, DefectsThatLeaveValuesUndefined)
{
    EXPECT_FALSE(Analisi::DifettoSetto(Sezione, Muratura(), 1.5f));
    struct Caso {
        Analisi::SezioneSetto sezione;
        // Spoils one field of a fresh material. A plain function pointer is enough because the
        // lambdas capture nothing.
        void (*guasta)(Cmateriale&);
        float sigma;
    };
    const auto nulla = [](Cmateriale&) {};
    const Caso casi[] = {
        {{0, 30, 30, 300, 0}, nulla, 1.5f},
        {{400, 0, 30, 300, 0}, nulla, 1.5f},
        {{400, 30, 0, 300, 0}, nulla, 1.5f},
        {{400, 30, 30, 0, 0}, nulla, 1.5f},
        {Sezione, [](Cmateriale& m) { m.ModuloE = 0; }, 1.5f},
        {Sezione, [](Cmateriale& m) { m.ModuloG = 0; }, 1.5f},
        {Sezione, [](Cmateriale& m) { m.fdSlu = 0; }, 1.5f},
        {Sezione, [](Cmateriale& m) { m.GammM = 0; }, 1.5f},
        {Sezione, nulla, 0},
    };
    for (const auto& c : casi) {
        // Rebuilt for each case, so one case's defect can't hide in the next.
        Cmateriale m = Muratura();
        c.guasta(m);
        EXPECT_TRUE(Analisi::DifettoSetto(c.sezione, m, c.sigma));
    }
}

}  // namespace
