// The ultimate-limit-state wall check on walls and storey results set directly in the model,
// and end to end on a box.
#include "seismic/verificasettislu.h"

#include "casiappoggi.h"
#include "edificioprova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/analisistaticaequivalente.h"
#include "seismic/creasetti.h"
#include "seismic/spettri.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

class VerificaSettiSLU : public EdificioProva {
protected:
    void SetUp() override
    {
        EdificioProva::SetUp();
        Materiale("Muratura", 1500, 500, 2.0f, 0.1f, 2.0f, 1.0f);
    }
    // A wall of panel `muro`, 600 x 30 cm, 300 cm high, of the given stress and flexural
    // resistance; along X unless its angle and Ky say otherwise.
    void Setto(int32_t piano, const std::string& ini, const std::string& fin, float Kx,
               float sigma = 1, float Mu = 1e9f, float alfa = 0, const std::string& mat = "Muratura",
               float Ky = 0, int16_t muro = 1)
    {
        globals::QuoteEdificio->Item(piano)->Setto->Add(ini, fin, muro, 30, 600, 18000, 300, mat,
                                                        1500, 500, 0, Kx, Kx, Ky, 0, sigma, Mu,
                                                        0, alfa, false, false);
    }
    // The storey's equivalent static result: force, stiffnesses, centre of stiffness, rotations.
    void Risultato(int32_t piano, float Fi, float Kxi, float XR = 0, float YR = 0,
                   float tetaxPos = 0, float tetaxNeg = 0)
    {
        globals::QuoteEdificio->Item(piano)->SismaStatico->Add(
            0, 0, Fi, 0, 0, 0, 0, 0, 0, Kxi, Kxi, XR, YR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, tetaxPos, tetaxNeg, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    }
    const CVerSetto& Controllo(int32_t piano, int32_t j)
    {
        return *globals::QuoteEdificio->Item(piano)->VerSetto->Item(j);
    }
    // One storey, one wall of stiffness 1000 taking the whole storey force F: Vx = F and
    // Mxi = F · (300 - 0) / 2.
    void Parete(float F, float sigma = 1, float Mu = 1e9f)
    {
        Piano(300);
        const std::string a = Nodo(0, 0), b = Nodo(600, 0);
        Setto(1, a, b, 1000, sigma, Mu);
        Risultato(1, F, 1000);
    }
    // A zone-1 linear static run of the building up to the wall check.
    bool Catena()
    {
        Csisma& s = *globals::ParametriSismici;
        s.Verifica = AnalisiSismica::StaticaLineare, s.Zona = 1, s.Suolo = 1, s.Importanza = 2, s.FattStruttura = 2;
        return Analisi::CreaSpettroRisposta() && Analisi::CreaSetti() &&
               Analisi::AnalisiStaticaEquivalente() && Analisi::VerificaSettiSLU();
    }
    std::string Esito(std::size_t riga = 0)
    {
        const auto righe = Righe(Analisi::SuffissoVerificaSettiSLU);
        const auto fine = righe.at(riga).rfind(',');
        const auto inizio = righe.at(riga).rfind(',', fine - 1);
        return righe.at(riga).substr(inizio + 1, fine - inizio - 1);
    }
};

TEST_F(VerificaSettiSLU, ShearResistanceOfThePartialisedSection)
{
    // A = 18000, σ = 1: e = Mxi / (σ A 1.2) = 150 F / 21600, L = 600, fvk0 = 0.1 N/mm²,
    // γM γRd = 2.
    const auto fvd = [](double e) {
        const double x = (300 - e) * 3, sigman = 18000 / (x * 30);
        return std::min((0.1 + sigman / 10 * 0.4) * 10, 15.0) / 2;
    };
    struct Caso {
        float F;
        double beta;
        double fvd;
    };
    const Caso casi[] = {
        {1000, 1, fvd(150000.0 / 21600)},          // r ≤ 1
        {14400, 1, fvd(100)},                      // r = 1
        {16000, 1.5 - 3 * (2400000.0 / 21600) / 600, fvd(2400000.0 / 21600)},
        {18720, 1.5 - 3 * 130.0 / 600, fvd(130)},  // r = 1.3: β = 0.85
        {18721, 0.7, fvd(18721 * 150.0 / 21600)},  // just above 1.3
        {43200, 0.7, 10 * 0.1 / 2.0},              // x = 0: no normal-stress term
        {50000, 0.7, 10 * 0.1 / 2.0},              // x < 0
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale("Muratura", 1500, 500, 2.0f, 0.1f, 2.0f, 1.0f);
        Parete(c.F);
        ASSERT_TRUE(Analisi::VerificaSettiSLU());
        EXPECT_NEAR(Controllo(1, 1).Vu, c.beta * 18000 * c.fvd, 1e-4 * Controllo(1, 1).Vu) << c.F;
        EXPECT_FLOAT_EQ(Controllo(1, 1).Mxi, c.F * 150.0f) << c.F;
    }
}

TEST_F(VerificaSettiSLU, ShearStrengthCapAndZeroRdFactor)
{
    // σ = 100 gives σn far above what the cap of 15 daN/cm² allows.
    Parete(1000, 100);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_NEAR(Controllo(1, 1).Vu, 18000 * 15 / 2.0, 1e-3);

    globals::InizializzaModello();
    Materiale("Muratura", 1500, 500, 2.0f, 0.1f, 3.0f, 0.0f);  // γRd = 0: fvd = fvk / γM
    Parete(43200);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_NEAR(Controllo(1, 1).Vu, 0.7 * 18000 * 1.0 / 3.0, 1e-2);
}

TEST_F(VerificaSettiSLU, WallOfThe2008CodeTakesItsPartialFactor)
{
    // The 2008 code stores γRd = 0; γM = 2.5, fvk0 = 0.15 N/mm².
    globals::InizializzaModello();
    Materiale("Muratura", 1500, 500, 2.0f, 0.15f, 2.5f, 0.0f);
    Parete(1000);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    // Mxi = 1000 · 150 = 150000 daN·cm; e = 150000 / (1 · 18000 · 1.2) = 6.944 cm;
    // x = (300 - 6.944) · 3 = 879.17 cm; σn = 18000 / (879.17 · 30) = 0.6825 daN/cm²;
    // fvk = 1.5 + 0.4 · 0.6825 = 1.773 daN/cm²; fvd = 1.773 / 2.5 = 0.7092; r < 1: β = 1;
    // Vu = 18000 · 0.7092 = 12765.5 daN (31914 daN without γM).
    EXPECT_NEAR(Controllo(1, 1).Vu, 12765.5, 0.5);
}

TEST_F(VerificaSettiSLU, EqualityPassesAndNegativeResistanceFails)
{
    Parete(1000, 1, 150000);  // Mxi = 1000 · 150 = Mu
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_EQ(Esito(), "\"VERIFICA\"");

    globals::InizializzaModello();
    Materiale();
    Parete(1000, 1, 149999);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_EQ(Esito(), "\"NON VERIFICA\"");

    // A wall in tension: both resistances negative, the demands tiny.
    globals::InizializzaModello();
    Materiale();
    Parete(1, -10, -2e6f);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_LT(Controllo(1, 1).Vu, 0);
    EXPECT_EQ(Esito(), "\"NON VERIFICA\"");
}

TEST_F(VerificaSettiSLU, RotationActsAboutTheCentreOfStiffness)
{
    Piano(300);
    const std::string a = Nodo(0, 100), b = Nodo(600, 100), c = Nodo(0, 500), d = Nodo(600, 500);
    Setto(1, a, b, 1000);
    Setto(1, c, d, 1000);
    // Centre of stiffness at y = 100: the first wall does not turn, the second lies 400 cm off.
    Risultato(1, 2000, 2000, 300, 100, 1e-4f, -2e-4f);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_FLOAT_EQ(Controllo(1, 1).Uxi, 1);
    EXPECT_FLOAT_EQ(Controllo(1, 2).Uxi, 1 + 1e-4f * 400);
    EXPECT_FLOAT_EQ(Controllo(1, 2).Fxi, 1000 * (1 + 1e-4f * 400));

    // Equal magnitudes of opposite sign: the negative eccentricity's value.
    globals::InizializzaModello();
    Materiale();
    Piano(300);
    Setto(1, Nodo(0, 300), Nodo(600, 300), 1000);
    Risultato(1, 0, 1000, 0, 100, 1e-4f, -1e-4f);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    EXPECT_FLOAT_EQ(Controllo(1, 1).Uxi, -1e-4f * 200);
}

// A two-storey corner whose upper walls are cut by openings over the solid walls below: each
// lower wall carries every upper wall that stands on it.
// Storey 1: force 3000 daN on stiffness 1000 daN/cm, so each lower wall of stiffness 1000
// moves 3 cm and takes 3000 daN; storey 2: force 1000 on 1000, each upper wall takes its own
// stiffness in daN.
TEST_F(VerificaSettiSLU, WindowUpstairsOverASolidWallCarriesBothPiers)
{
    const float retto = static_cast<float>(3.14159265358979 / 2);
    struct Sopra {
        char ini, fin;  // corners a (0, 0), b (600, 0), c (600, 400), or window edges m, n
                        // (250, 0), (350, 0) on a-b and p, q (600, 150), (600, 250) on b-c
        float K;
        bool lungoY = false;
    };
    struct Caso {
        const char* nome;
        std::vector<Sopra> sopra;
        float Vx, Vy;  // of the lower walls a-b (along X) and b-c (along Y)
    };
    const Caso casi[] = {
        // 3000 + 600 + 400 = 4000 and 3000 + 700 + 300 = 4000 (the later pier alone gave 3400
        // and 3300).
        {"a window in each wall", {{'a', 'm', 600}, {'n', 'b', 400}, {'b', 'p', 700, true}, {'q', 'c', 300, true}},
         4000, 4000},
        // One wall on both nodes counts once: 3000 + 1000.
        {"solid walls", {{'a', 'b', 1000}, {'b', 'c', 1000, true}}, 4000, 4000},
        // Two windows: the middle pier m-n stands on it too, 3000 + 500 + 300 + 200.
        {"two windows", {{'a', 'm', 500}, {'m', 'n', 300}, {'n', 'b', 200}}, 4000, 3000},
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale();
        Piano(300);
        Piano(600);
        const std::map<char, std::string> nodi = {
            {'a', Nodo(0, 0)},   {'b', Nodo(600, 0)},   {'c', Nodo(600, 400)}, {'m', Nodo(250, 0)},
            {'n', Nodo(350, 0)}, {'p', Nodo(600, 150)}, {'q', Nodo(600, 250)}};
        for (int32_t piano = 1; piano <= 2; ++piano) {
            Pannello(piano, nodi.at('a'), nodi.at('b'));
            Pannello(piano, nodi.at('b'), nodi.at('c'));
        }
        Setto(1, nodi.at('a'), nodi.at('b'), 1000);
        Setto(1, nodi.at('b'), nodi.at('c'), 0, 1, 1e9f, retto, "Muratura", 1000, 2);
        for (const Sopra& s : c.sopra)
            Setto(2, nodi.at(s.ini), nodi.at(s.fin), s.lungoY ? 0 : s.K, 1, 1e9f,
                  s.lungoY ? retto : 0, "Muratura", s.lungoY ? s.K : 0, s.lungoY ? 2 : 1);
        Risultato(1, 3000, 1000);
        Risultato(2, 1000, 1000);
        ASSERT_TRUE(Analisi::VerificaSettiSLU()) << c.nome;
        EXPECT_FLOAT_EQ(Controllo(1, 1).Vxi, c.Vx) << c.nome;
        EXPECT_FLOAT_EQ(Controllo(1, 2).Vyi, c.Vy) << c.nome;
        EXPECT_FLOAT_EQ(Controllo(1, 1).Mxi, c.Vx * 150) << c.nome;
    }
}

// Each case's lines on two storeys: storey 1 moves 3 cm, storey 2 1 cm, so a wall takes 3 Kx
// or Kx of the storey force, and the upper walls' shears go down as the case's parts say.
class UpperWallsOnTheirLine : public VerificaSettiSLU, public ::testing::WithParamInterface<CasoAppoggi> {
protected:
    // The walls of the case's panels on storey `piano`.
    void PianoDelCaso(int32_t piano, const std::vector<PannelloAppoggi>& pannelli)
    {
        VerificaSettiSLU::Piano(static_cast<int16_t>(300 * piano));
        for (const PannelloAppoggi& p : pannelli) {
            Pannello(piano, nodi.Nodo(p.xIni), nodi.Nodo(p.xFin));
            const auto muro = static_cast<int16_t>(globals::QuoteEdificio->Item(piano)->Muro->Count());
            for (const TrattoAppoggi& t : p.setti)
                Setto(piano, nodi.Estremo(p, t.da), nodi.Estremo(p, t.a), t.Kx, 1, 1e9f, 0, "Muratura", 0, muro);
        }
    }

    NodiAppoggi nodi;
};

TEST_P(UpperWallsOnTheirLine, LowerWallsTakeTheirPartsOfTheUpperShears)
{
    const CasoAppoggi& c = GetParam();
    PianoDelCaso(1, c.sotto);
    PianoDelCaso(2, c.sopra);
    Risultato(1, 3000, 1000);
    Risultato(2, 1000, 1000);
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    ASSERT_EQ(globals::QuoteEdificio->Item(1)->VerSetto->Count(), static_cast<int32_t>(c.Vx.size()));
    for (std::size_t j = 0; j < c.Vx.size(); ++j) {
        const CVerSetto& v = Controllo(1, static_cast<int32_t>(j + 1));
        EXPECT_FLOAT_EQ(v.Vxi, c.Vx[j]) << "wall " << j + 1;
        EXPECT_FLOAT_EQ(v.Mxi, c.Vx[j] * 150) << "wall " << j + 1;
        EXPECT_EQ(v.Vyi, 0) << "wall " << j + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, UpperWallsOnTheirLine, ::testing::ValuesIn(CasiAppoggi()),
                         PerNome());

TEST_F(VerificaSettiSLU, BoxEndToEndAndItsFiles)
{
    Piano(300, 20);
    Piano(600, 20);
    Piano(900, 20);
    Scatola(0, 0, 600, 400);
    ASSERT_TRUE(Catena());
    ASSERT_TRUE(Analisi::VerificaSettiSLU());  // a second run leaves one check per wall

    const auto verifiche = Righe(Analisi::SuffissoVerificaSettiSLU);
    const auto spostamenti = Righe(Analisi::SuffissoSpostamentiSetti);
    ASSERT_EQ(verifiche.size(), 12u);
    ASSERT_EQ(spostamenti.size(), 12u);
    const auto f = [](float v) { return textio::SingleToText(v); };
    std::size_t riga = 0;
    for (int32_t i = 3; i >= 1; --i) {
        const Cquota& quota = *globals::QuoteEdificio->Item(i);
        ASSERT_EQ(quota.VerSetto->Count(), 4);
        for (int32_t j = 1; j <= 4; ++j, ++riga) {
            const CSetto& w = *quota.Setto->Item(j);
            const CVerSetto& v = *quota.VerSetto->Item(j);
            EXPECT_EQ(v.IDCHIAVE, std::to_string(riga + 1));
            // The lower walls carry the shear of the walls above them.
            if (i < 3) {
                EXPECT_NEAR(v.Vxi, globals::QuoteEdificio->Item(i + 1)->VerSetto->Item(j)->Vxi + v.Fxi,
                            1e-4 * std::fabs(v.Vxi));
            }
            EXPECT_FLOAT_EQ(v.Mxi, static_cast<float>(v.Vxi * (300 - 20) * 0.5));
            EXPECT_EQ(v.Mu, w.Mu);
            const bool ok = std::fabs(v.Mxi) <= v.Mu && std::fabs(v.Myi) <= v.Mu &&
                            std::fabs(v.Vxi) <= v.Vu && std::fabs(v.Vyi) <= v.Vu;
            const std::string testa = std::to_string(i) + "," + std::to_string(300 * i) + "," +
                                      std::to_string(w.Muro) + "," + std::to_string(j) + "," +
                                      w.ini + "," + w.fin + ",";
            EXPECT_EQ(verifiche[riga], testa + f(v.Mxi) + "," + f(v.Myi) + "," + f(v.Vxi) + "," +
                                           f(v.Vyi) + "," + f(v.Mu) + "," + f(v.Vu) + "," +
                                           (ok ? "\"VERIFICA\"" : "\"NON VERIFICA\"") + "," +
                                           f(static_cast<float>(w.Sigmasetto() * w.Area)));
            EXPECT_EQ(spostamenti[riga], testa + f(v.Uxi) + "," + f(v.Uyi));
        }
    }
}

// A two-storey box whose every side has its opening at one place below and at another above,
// so that the middle wall upstairs ends at helper nodes on both sides: in X and in Y the lower
// storey's walls carry the whole upper storey.
TEST_F(VerificaSettiSLU, StoreyShearsAddUpOnLinesWithTwoOpenings)
{
    Piano(300, 20);
    Piano(600, 20);
    const std::string a = Nodo(0, 0), b = Nodo(1000, 0), c = Nodo(1000, 600), d = Nodo(0, 600);
    const struct {
        std::string ini, fin;
        int16_t sotto, sopra;  // opening start below and above, 100 cm wide
    } lati[] = {{a, b, 200, 600}, {b, c, 100, 400}, {c, d, 700, 150}, {d, a, 350, 50}};
    for (const auto& l : lati) {
        Pannello(1, l.ini, l.fin, l.sotto, 100);
        Pannello(2, l.ini, l.fin, l.sopra, 100);
    }
    ASSERT_TRUE(Catena());
    ASSERT_EQ(globals::QuoteEdificio->Item(2)->Setto->Count(), 12);
    struct Somme {
        double Fx = 0, Fy = 0, Vx = 0, Vy = 0;
    };
    const auto somme = [](int32_t piano) {
        Somme t;
        for (const auto& v : *globals::QuoteEdificio->Item(piano)->VerSetto) {
            t.Fx += v->Fxi, t.Fy += v->Fyi, t.Vx += v->Vxi, t.Vy += v->Vyi;
        }
        return t;
    };
    const Somme sotto = somme(1), sopra = somme(2);
    ASSERT_GT(sopra.Vx, 0);
    ASSERT_GT(sopra.Vy, 0);
    EXPECT_NEAR(sotto.Vx, sotto.Fx + sopra.Vx, 1e-5 * sotto.Vx);
    EXPECT_NEAR(sotto.Vy, sotto.Fy + sopra.Vy, 1e-5 * sotto.Vy);
}

TEST_F(VerificaSettiSLU, StoreyWithoutItsResultIsRefused)
{
    Piano(300);
    Setto(1, Nodo(0, 0), Nodo(600, 0), 1000);
    EXPECT_FALSE(Analisi::VerificaSettiSLU());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile eseguire la verifica dei setti allo SLU: mancano i risultati "
              "dell'analisi statica equivalente alla quota n. 1 (300 cm).");
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSettiSLU)));
}

// The end moment F · h / 2 of a storey force near the single-precision limit is beyond it:
// the step stops at the wall before any check is kept or written.
TEST_F(VerificaSettiSLU, AValueNotFiniteStopsTheStepAtItsWall)
{
    Parete(3e38f);
    EXPECT_THAT([] { Analisi::VerificaSettiSLU(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(::testing::EndsWith("\r\nQuota 1  Setto 1")));
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->VerSetto->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSettiSLU)));
}

// The stop names the storey, then the wall in its storey's list: here the second wall of storey 1,
// whose resisting moment is not finite.
TEST_F(VerificaSettiSLU, AValueNotFiniteNamesTheStoreyThenItsWall)
{
    Piano(300);
    Setto(1, Nodo(0, 0), Nodo(600, 0), 1000);
    Setto(1, Nodo(0, 500), Nodo(600, 500), 1000, 1, std::numeric_limits<float>::infinity());
    Risultato(1, 1000, 2000);
    EXPECT_THAT([] { Analisi::VerificaSettiSLU(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(::testing::EndsWith("\r\nQuota 1  Setto 2")));
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoVerificaSettiSLU)));
}

}  // namespace
