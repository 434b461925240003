// The equivalent static analysis on hand-checked boxes: storey forces, shares by stiffness,
// torsion, storey shears, the correction factor and the four result files.
#include "seismic/analisistaticaequivalente.h"

#include "edificioprova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "seismic/creasetti.h"
#include "seismic/spettri.h"
#include "seismic/verificasettislu.h"
#include "textio/numbers.h"

#include <cmath>

namespace {

double V(const std::string& testo) { return textio::TextToDouble(testo); }

class StaticaEquivalente : public EdificioProva {
protected:
    // A box 600 x 400 cm (X x Y) on storeys at 300 and 600 cm, origin at (x0, y0), under
    // the 2005 code, zone 2, soil A, q = 2: the period 0.05 · 6^0.75 s lies on the plateau.
    void Scatola2Piani(float x0 = 0, float y0 = 0)
    {
        Materiale();
        Piano(300);
        Piano(600);
        Scatola(x0, y0, 600, 400);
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
        EXPECT_NEAR(V(r.MtxAcc), Fi[k] * 30, 1e-5 * Fh * 30);
        EXPECT_NEAR(V(r.MxPos), -V(r.MxNeg), 1e-3 * Fh);
        EXPECT_NEAR(V(r.TetaxPos), -V(r.TetaxNeg), 1e-6 * std::fabs(V(r.TetaxPos)));
        EXPECT_NEAR(V(r.Kxi), Kx(i), 1e-6 * Kx(i));
        EXPECT_NEAR(V(r.UxR), Vi[k] / Kx(i), 1e-5 * V(r.UxR));
        EXPECT_NEAR(V(r.UxRSLD), ViSLD[k] / Kx(i), 1e-5 * V(r.UxRSLD));
        EXPECT_NEAR(V(r.UyRSLD), ViSLD[k] / V(r.Kyi), 1e-5 * V(r.UyRSLD));
        EXPECT_NEAR(V(r.TetaxPos), Fi[k] * 30 / V(r.MPolare), 1e-5 * V(r.TetaxPos));
        EXPECT_NEAR(V(r.MStaticoX), 0, 1e-5 * V(r.MStaticoXR));
    }
}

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
    pesoSismico = 0;
    Scatola2Piani();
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

}  // namespace
