// The equivalent static analysis on hand-checked boxes: storey forces, shares by stiffness,
// torsion, storey shears, the correction factor and the four result files.
#include "seismic/analisistaticaequivalente.h"

#include "edificioprova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "model/cdcmaschi.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "seismic/creasetti.h"
#include "seismic/spettri.h"
#include "seismic/verificasettislu.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <span>

namespace {

double V(const std::string& testo) { return textio::TextToDouble(testo); }

class StaticaEquivalente : public EdificioProva {
protected:
    // A box 600 x 400 cm (X x Y) on storeys at 300 and 600 cm, origin at (x0, y0), under
    // the 2005 code, zone 2, soil A, q = 2: the period 0.05 · 6^0.75 s lies on the plateau.
    void Scatola2Piani(float x0 = 0, float y0 = 0, std::span<const float> pesiLati = {})
    {
        Materiale();
        Piano(300);
        Piano(600);
        Scatola(x0, y0, 600, 400, pesiLati);
        Sisma2005();
    }
    // The 2005 code, zone 2, soil A, q = 2; the spectrum and the walls of the building made.
    void Sisma2005()
    {
        Csisma& s = *globals::ParametriSismici;
        s.Verifica = AnalisiSismica::StaticaLineare;
        s.Decreto = Normativa::NTC2005;
        s.Zona = 1;
        s.Suolo = 0;
        s.Importanza = 2;
        s.FattStruttura = 2;
        ASSERT_TRUE(Analisi::CreaSpettroRisposta());
        ASSERT_TRUE(Analisi::CreaSetti());
    }
    const CSismaStatico& Risultato(int32_t piano)
    {
        const auto& lista = *globals::QuoteEdificio->Item(piano)->SismaStatico;
        EXPECT_EQ(lista.Count(), 1);
        return *lista.Item(1);
    }
    // Σ Kx of the storey's walls: the two walls along X carry nearly all of it.
    double Kx(int32_t piano)
    {
        double k = 0;
        for (const auto& s : *globals::QuoteEdificio->Item(piano)->Setto)
            k += s->Kx;
        return k;
    }
    // Σ Ky: the two shorter walls along Y.
    double Ky(int32_t piano)
    {
        double k = 0;
        for (const auto& s : *globals::QuoteEdificio->Item(piano)->Setto)
            k += s->Ky;
        return k;
    }
};

TEST_F(StaticaEquivalente, SymmetricBoxByHand)
{
    Scatola2Piani();
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    // Each storey weighs 20 daN/cm over 2000 cm of piers; Sd = ag · S · 2.5 / q, λ = 1 for
    // two storeys, Fh = Sd · Wtot / g = 0.25 · 1.25 · 80000.
    const double Fh = 25000, FhSLD = 0.25 * 80000;
    EXPECT_NEAR(globals::ParametriSismici->Fh, Fh, 0.01);
    EXPECT_NEAR(globals::ParametriSismici->Wtot, 80000, 0.1);
    // Fi = Fh · Zi · Wi / ΣZW: one third and two thirds.
    const double Fi[] = {Fh / 3, Fh * 2 / 3};
    // Storey shears: both forces on storey 1, the top force alone on storey 2.
    const double Vi[] = {Fh, Fh * 2 / 3}, ViSLD[] = {FhSLD, FhSLD * 2 / 3};
    for (int32_t i = 1; i <= 2; ++i) {
        const CSismaStatico& r = Risultato(i);
        const auto k = static_cast<std::size_t>(i - 1);
        EXPECT_NEAR(V(r.Wi), 40000, 0.1);
        EXPECT_FLOAT_EQ(V(r.Zi), 300.0f * i);
        EXPECT_NEAR(V(r.Fi), Fi[k], 1e-6 * Fh);
        EXPECT_FLOAT_EQ(V(r.Xg), 300);
        EXPECT_FLOAT_EQ(V(r.Yg), 200);
        EXPECT_NEAR(V(r.XR), 300, 1e-3);
        EXPECT_NEAR(V(r.YR), 200, 1e-3);
        EXPECT_NEAR(V(r.ex), 0, 1e-3);
        EXPECT_NEAR(V(r.ey), 0, 1e-3);
        EXPECT_NEAR(V(r.MtxEff), 0, 1e-3 * Fh);
        EXPECT_FLOAT_EQ(V(r.e1x), 30);
        EXPECT_FLOAT_EQ(V(r.e1y), 20);
        // The X action turns the storey by the accidental eccentricity across it: 5 % of the
        // Y extent, 0.05 · 400 = 20 cm.
        EXPECT_NEAR(V(r.MtxAcc), Fi[k] * 20, 1e-5 * Fh * 20);
        EXPECT_NEAR(V(r.MtyAcc), Fi[k] * 30, 1e-5 * Fh * 30);
        EXPECT_NEAR(V(r.MxPos), -V(r.MxNeg), 1e-3 * Fh);
        EXPECT_NEAR(V(r.TetaxPos), -V(r.TetaxNeg), 1e-6 * std::fabs(V(r.TetaxPos)));
        EXPECT_NEAR(V(r.Kxi), Kx(i), 1e-6 * Kx(i));
        EXPECT_NEAR(V(r.UxR), Vi[k] / Kx(i), 1e-5 * V(r.UxR));
        EXPECT_NEAR(V(r.UxRSLD), ViSLD[k] / Kx(i), 1e-5 * V(r.UxRSLD));
        EXPECT_NEAR(V(r.UyRSLD), ViSLD[k] / V(r.Kyi), 1e-5 * V(r.UyRSLD));
        EXPECT_NEAR(V(r.TetaxPos), Fi[k] * 20 / V(r.MPolare), 1e-5 * V(r.TetaxPos));
        EXPECT_NEAR(V(r.MStaticoX), 0, 1e-5 * V(r.MStaticoXR));
    }
}

// Under the 2005 code the action of the zone-2 box is γI times that of category III:
// Fh = γI · 0.25 · 1.25 · 80000 = γI · 25000, FhSLD = γI · 0.25 · 80000 = γI · 20000, the
// damage shear of storey 1; the stored ag stays 0.25 g.
struct CasoImportanza {
    const char* caso;
    int16_t importanza;
    double Fh, FhSLD;
};

void PrintTo(const CasoImportanza& c, std::ostream* os) { *os << c.caso; }

class ImportanzaScatola : public StaticaEquivalente, public ::testing::WithParamInterface<CasoImportanza> {};

TEST_P(ImportanzaScatola, Code2005ActionTakesTheImportanceFactor)
{
    const CasoImportanza& r = GetParam();
    Scatola2Piani();
    globals::ParametriSismici->Importanza = r.importanza;
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    EXPECT_FLOAT_EQ(globals::ParametriSismici->ag, 2.4525f);
    EXPECT_NEAR(globals::ParametriSismici->Fh, r.Fh, 1e-6 * r.Fh);
    const CSismaStatico& terra = Risultato(1);
    EXPECT_NEAR(V(terra.Fi) + V(Risultato(2).Fi), r.Fh, 1e-5 * r.Fh);
    EXPECT_NEAR(V(terra.UxRSLD) * Kx(1), r.FhSLD, 1e-5 * r.FhSLD);
}

INSTANTIATE_TEST_SUITE_P(Casi, ImportanzaScatola,
                         ::testing::Values(CasoImportanza{"CategoriaI", 0, 35000, 28000},
                                           CasoImportanza{"CategoriaII", 1, 30000, 24000},
                                           CasoImportanza{"CategoriaIII", 2, 25000, 20000}),
                         NomeDa([](const CasoImportanza& c) { return c.caso; }));

// The box is stiffer along X (600 cm walls) than along Y (400 cm walls): each direction's
// translation divides the storey shear by its own stiffness.
TEST_F(StaticaEquivalente, TranslationInYTakesTheStiffnessInY)
{
    Scatola2Piani();
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    const double Fh = 25000;
    const double Vi[] = {Fh, Fh * 2 / 3};
    for (int32_t i = 1; i <= 2; ++i) {
        const CSismaStatico& r = Risultato(i);
        const auto k = static_cast<std::size_t>(i - 1);
        ASSERT_GT(Kx(i), 1.5 * Ky(i));
        EXPECT_NEAR(V(r.Kyi), Ky(i), 1e-6 * Ky(i));
        EXPECT_NEAR(V(r.UyR), Vi[k] / Ky(i), 1e-5 * V(r.UyR));
        EXPECT_GT(V(r.UyR), 1.5 * V(r.UxR));
    }
}

TEST_F(StaticaEquivalente, MovingThePlanChangesNoResult)
{
    Scatola2Piani();
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    std::vector<CSismaStatico> origine;
    std::vector<CVerSetto> controlli;
    for (int32_t i = 1; i <= 2; ++i) {
        origine.push_back(Risultato(i));
        for (const auto& v : *globals::QuoteEdificio->Item(i)->VerSetto)
            controlli.push_back(*v);
    }

    globals::InizializzaModello();
    Scatola2Piani(1000, 1000);
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_TRUE(Analisi::VerificaSettiSLU());
    // The walls' displacements, forces and resistances do not move with the plan.
    std::size_t k = 0;
    for (int32_t i = 1; i <= 2; ++i)
        for (const auto& v : *globals::QuoteEdificio->Item(i)->VerSetto) {
            const CVerSetto& a = controlli.at(k++);
            for (auto campo : {&CVerSetto::Uxi, &CVerSetto::Uyi, &CVerSetto::Fxi, &CVerSetto::Fyi,
                               &CVerSetto::Vxi, &CVerSetto::Vyi, &CVerSetto::Mxi, &CVerSetto::Myi,
                               &CVerSetto::Mu, &CVerSetto::Vu})
                EXPECT_NEAR((*v).*campo, a.*campo, 1e-4 * std::fabs(a.*campo) + 1e-9) << i << " " << k;
        }
    EXPECT_EQ(k, controlli.size());
    for (int32_t i = 1; i <= 2; ++i) {
        const CSismaStatico& a = origine[static_cast<std::size_t>(i - 1)];
        const CSismaStatico& b = Risultato(i);
        const auto uguali = [](const std::string& x, const std::string& y, double scala) {
            EXPECT_NEAR(V(x), V(y), 1e-5 * scala) << x << " " << y;
        };
        for (auto campo : {&CSismaStatico::Wi, &CSismaStatico::Fi, &CSismaStatico::Kxi,
                           &CSismaStatico::Kyi, &CSismaStatico::UxR, &CSismaStatico::UyR,
                           &CSismaStatico::UxRSLD, &CSismaStatico::UyRSLD, &CSismaStatico::e1x,
                           &CSismaStatico::e1y, &CSismaStatico::MPolare, &CSismaStatico::MxPos,
                           &CSismaStatico::MxNeg, &CSismaStatico::MyPos, &CSismaStatico::MyNeg,
                           &CSismaStatico::TetaxPos, &CSismaStatico::TetaxNeg,
                           &CSismaStatico::TetayPos, &CSismaStatico::TetayNeg})
            uguali(a.*campo, b.*campo, std::fabs(V(a.*campo)));
        uguali(a.ex, b.ex, 1e-3 / 1e-5);
        uguali(a.ey, b.ey, 1e-3 / 1e-5);
        EXPECT_NEAR(V(b.Xg), V(a.Xg) + 1000, 1e-3);
        EXPECT_NEAR(V(b.XR), V(a.XR) + 1000, 1e-3);
    }
}

// A force along X at the centre of mass turns the storey by the Y offset of that centre from
// the centre of stiffness, with 5 % of the Y extent as accidental eccentricity; a force along
// Y by the X offset and 5 % of the X extent. The heavier side of the box moves the most.
TEST_F(StaticaEquivalente, EachActionTurnsTheStoreyByTheOffsetAcrossIt)
{
    struct Caso {
        float pesi[4];   // daN/cm of the sides y = 0, x = 600, y = 400, x = 0
        double Wi;       // per storey, daN
        double Xg, Yg;   // cm
    };
    const Caso casi[] = {
        // The side y = 400 weighs twice: Wi = 600·20 + 400·20 + 600·40 + 400·20 = 52000;
        // Yg = (600·40·400 + 2·400·20·200) / 52000 = 12800000 / 52000 = 246.1538 cm.
        {{20, 20, 40, 20}, 52000, 300, 12800000.0 / 52000},
        // The side x = 600 weighs twice: Wi = 48000; Xg = (2·600·20·300 + 400·40·600) / 48000
        // = 350 cm.
        {{20, 40, 20, 20}, 48000, 350, 200},
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Scatola2Piani(0, 0, c.pesi);
        ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
        ASSERT_TRUE(Analisi::VerificaSettiSLU());
        // Fh = 0.25 · 1.25 · 2 Wi; the storeys take one third and two thirds. The symmetric
        // walls put the centre of stiffness at (300, 200); e1y = 0.05 · 400 = 20 cm for the X
        // action, e1x = 0.05 · 600 = 30 cm for the Y action.
        // First row, storey 1: Fi = 32500 / 3 = 10833.33, MtxEff = Fi · 46.1538 = 500000,
        // MxPos = Fi · 66.1538 = 716666.7, MxNeg = Fi · 26.1538 = 283333.3, MtyEff = 0.
        // Second row, storey 1: Fi = 10000, MtyEff = Fi · 50 = 500000, MyPos = Fi · 80,
        // MyNeg = Fi · 20, MtxEff = 0.
        const double Fh = 0.3125 * 2 * c.Wi;
        const double offY = c.Yg - 200, offX = c.Xg - 300;  // -ey, -ex
        for (int32_t i = 1; i <= 2; ++i) {
            const CSismaStatico& r = Risultato(i);
            const double Fi = Fh * i / 3, MP = V(r.MPolare);
            const auto vicino = [](const std::string& valore, double atteso) {
                EXPECT_NEAR(V(valore), atteso, 1e-5 * std::fabs(atteso) + 1e-3) << valore;
            };
            vicino(r.Fi, Fi);
            vicino(r.Xg, c.Xg);
            vicino(r.Yg, c.Yg);
            vicino(r.ex, -offX);
            vicino(r.ey, -offY);
            vicino(r.e1x, 30);
            vicino(r.e1y, 20);
            vicino(r.MtxEff, Fi * offY);
            vicino(r.MtyEff, Fi * offX);
            vicino(r.MtxAcc, Fi * 20);
            vicino(r.MtyAcc, Fi * 30);
            vicino(r.expos, offY + 20);
            vicino(r.exneg, offY - 20);
            vicino(r.eypos, offX + 30);
            vicino(r.eyneg, offX - 30);
            vicino(r.MxPos, Fi * (offY + 20));
            vicino(r.MxNeg, Fi * (offY - 20));
            vicino(r.MyPos, Fi * (offX + 30));
            vicino(r.MyNeg, Fi * (offX - 30));
            EXPECT_NEAR(V(r.TetaxPos), Fi * (offY + 20) / MP, 1e-5 * Fi * (offY + 20) / MP);
            EXPECT_NEAR(V(r.TetaxNeg), Fi * (offY - 20) / MP, 1e-5 * Fi * 20 / MP);
            EXPECT_NEAR(V(r.TetayPos), Fi * (offX + 30) / MP, 1e-5 * Fi * (offX + 30) / MP);
            EXPECT_NEAR(V(r.TetayNeg), Fi * (offX - 30) / MP, 1e-5 * Fi * 30 / MP);
            // The wall along X at y = 400 lies 200 cm off the centre of stiffness, the wall
            // along Y at x = 600 300 cm: both move by the positive rotation.
            const Cquota& quota = *globals::QuoteEdificio->Item(i);
            const CVerSetto& lungoX = *quota.VerSetto->Item(3);
            const CVerSetto& lungoY = *quota.VerSetto->Item(2);
            ASSERT_EQ(quota.Setto->Item(3)->ini, quota.Muro->Item(3)->ini);
            ASSERT_EQ(quota.Setto->Item(2)->ini, quota.Muro->Item(2)->ini);
            const double ux = Fi / V(r.Kxi) + Fi * (offY + 20) / MP * 200;
            const double uy = Fi / V(r.Kyi) + Fi * (offX + 30) / MP * 300;
            EXPECT_NEAR(lungoX.Uxi, ux, 1e-5 * ux);
            EXPECT_NEAR(lungoY.Uyi, uy, 1e-5 * uy);
        }
    }
}

TEST_F(StaticaEquivalente, AccidentalEccentricityFollowsThePlanExtent)
{
    Materiale();
    Piano(300);
    Scatola(100, 100, 1000, 500);
    Nodo(-200, 100);  // a node alone widens the plan
    globals::ParametriSismici->Decreto = Normativa::NTC2005;
    globals::ParametriSismici->FattStruttura = 2;
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    ASSERT_TRUE(Analisi::CreaSetti());
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    EXPECT_FLOAT_EQ(V(Risultato(1).e1x), 0.05f * 1300);
    EXPECT_FLOAT_EQ(V(Risultato(1).e1y), 0.05f * 500);
}

TEST_F(StaticaEquivalente, CorrectionFactorNeedsThreeRegularStoreysAndAShortPeriod)
{
    struct Caso {
        int16_t piani;
        int16_t regolareAltezza;
        bool periodoLungo;  // TC such that T1 reaches 2 · TC
        float lambda;
    };
    const Caso casi[] = {
        {3, 0, false, 0.85f}, {4, 0, false, 0.85f}, {2, 0, false, 1.0f},
        {3, 1, false, 1.0f},  {3, 0, true, 1.0f},   {1, 0, false, 1.0f},
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale();
        for (int16_t i = 1; i <= c.piani; ++i)
            Piano(static_cast<int16_t>(300 * i));
        Scatola(0, 0, 600, 400);
        Csisma& s = *globals::ParametriSismici;
        s.Decreto = Normativa::NTC2008;
        s.FattStruttura = 2;
        s.ag = 2, s.Fo = 2.5f, s.TcAsterisco = 0.3f, s.ss = 1, s.st = 1;
        s.agSLD = 1, s.FoSLD = 2.5f, s.TcAsteriscoSLD = 0.3f, s.SSLD = 1;
        s.TB = s.TBSLD = 0.05f, s.TD = s.TDSLD = 2;
        s.RegolareAltezza = c.regolareAltezza;
        const float T1 = static_cast<float>(0.05 * std::pow(3.0 * c.piani, 0.75));
        s.TC = s.TCSLD = c.periodoLungo ? T1 / 2 : 0.5f;
        ASSERT_TRUE(Analisi::CreaSpettroRisposta());
        ASSERT_TRUE(Analisi::CreaSetti());
        ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
        const double Sd = *Analisi::SpettroSLU(s.ag, s.S, T1, 2);
        EXPECT_NEAR(s.Fh, Sd * s.Wtot * c.lambda / g, 1e-5 * s.Fh)
            << c.piani << " " << c.regolareAltezza << " " << c.periodoLungo;
    }
}

TEST_F(StaticaEquivalente, StoreyWithoutStiffnessIsRefused)
{
    Materiale();
    Piano(300);
    const std::string a = Nodo(0, 0), b = Nodo(600, 0), c = Nodo(0, 400), d = Nodo(600, 400);
    Pannello(1, a, b);
    Pannello(1, c, d);
    globals::ParametriSismici->FattStruttura = 2;
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_FALSE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile eseguire l'analisi statica equivalente: rigidezza laterale nulla in "
              "direzione Y alla quota n. 1 (300 cm).");
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->SismaStatico->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoBaricentri)));
}

TEST_F(StaticaEquivalente, StoreyWithoutWeightIsRefused)
{
    // The ground storey weighs nothing; its walls stand under the weight of the storey above.
    Materiale();
    Piano(300);
    Piano(600);
    const std::string a = Nodo(0, 0), b = Nodo(600, 0), c = Nodo(600, 400), d = Nodo(0, 400);
    for (int32_t piano : {1, 2}) {
        pesoSismico = piano == 1 ? 0.0f : 20.0f;
        Pannello(piano, a, b);
        Pannello(piano, b, c);
        Pannello(piano, d, c);
        Pannello(piano, a, d);
    }
    Sisma2005();
    EXPECT_FALSE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile eseguire l'analisi statica equivalente: peso sismico nullo alla quota "
              "n. 1 (300 cm).");
}

TEST_F(StaticaEquivalente, FilesHoldOneLinePerStoreyFieldByField)
{
    Scatola2Piani();
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    const auto f = [](const std::string& testo) { return textio::SingleToText(textio::TextToSingle(testo)); };
    const auto bar = Righe(Analisi::SuffissoBaricentri);
    const auto forze = Righe(Analisi::SuffissoForzeSismiche);
    const auto spostamenti = Righe(Analisi::SuffissoSpostamentiSLU);
    const auto deformata = Righe(Analisi::SuffissoDeformataSLU);
    ASSERT_EQ(bar.size(), 2u);
    ASSERT_EQ(forze.size(), 2u);
    ASSERT_EQ(spostamenti.size(), 2u);
    ASSERT_EQ(deformata.size(), 2u);
    const Csisma& s = *globals::ParametriSismici;
    const float T1 = static_cast<float>(0.05 * std::pow(6.0, 0.75));
    const float Sd = static_cast<float>(*Analisi::SpettroSLU(s.ag, s.S, T1, 2));
    float SU[2] = {0, 0};
    for (int32_t i = 1; i <= 2; ++i) {
        const CSismaStatico& r = Risultato(i);
        const auto k = static_cast<std::size_t>(i - 1);
        const std::string testa = std::to_string(i) + "," + std::to_string(300 * i) + ",";
        EXPECT_EQ(bar[k], testa + f(r.Wi) + "," + f(r.Xg) + "," + f(r.Yg) + "," + f(r.XR) + "," + f(r.YR));
        EXPECT_EQ(forze[k], textio::SingleToText(T1) + "," + textio::SingleToText(s.Wtot) + "," + textio::SingleToText(Sd) + "," +
                                textio::SingleToText(s.Fh) + "," + testa + f(r.Fi) + "," +
                                f(r.MtxEff) + "," + f(r.MtyEff) + "," + f(r.MtxAcc) + "," + f(r.MtyAcc));
        EXPECT_EQ(spostamenti[k], testa + f(r.UxR) + "," + f(r.UyR) + "," + f(r.TetaxPos) + "," +
                                      f(r.TetaxNeg) + "," + f(r.TetayPos) + "," + f(r.TetayNeg));
        SU[0] += textio::TextToSingle(r.UxR);
        SU[1] += textio::TextToSingle(r.UyR);
        EXPECT_EQ(deformata[k], testa + textio::SingleToText(SU[0]) + "," + textio::SingleToText(SU[1]));
    }
}

// Storey 1's piers made as heavy as a Single holds after the walls: their weight is beyond the
// single-precision range, and the step stops at the storey before any storey keeps a record.
TEST_F(StaticaEquivalente, AValueNotFiniteStopsTheStepAtItsStorey)
{
    Scatola2Piani();
    for (const auto& pannello : *globals::QuoteEdificio->Item(1)->Muro)
        for (const auto& maschio : *pannello->MaschioPannello) {
            maschio->CdcMaschio->Clear();
            maschio->CdcMaschio->Add(1, "Testa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, "STU", 0,
                                     -std::numeric_limits<float>::max(), 0);
        }
    EXPECT_THAT([] { Analisi::AnalisiStaticaEquivalente(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(::testing::EndsWith("\r\nQuota 1")));
    for (const auto& quota : *globals::QuoteEdificio)
        EXPECT_EQ(quota->SismaStatico->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoBaricentri)));
}

}  // namespace
