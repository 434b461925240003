// Vertical-load verification: a case checked by hand, the two-storey take-down, the stops
// at the limits of the masonry rules and the input the verification refuses.
#include "verticalloads/assegnacarichi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/sisma.h"
#include "modelloprova.h"
#include "resultfiles/valorenonfinito.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/sommecasi.h"
#include "verticalloads/verificacarico.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

namespace {

using Analisi::VerificaCaricoVerticale;

class VerificaTest : public ModelloProva {
protected:
    // The three steps of the static model, as the calculation runs them.
    bool ModelloStatico()
    {
        return Analisi::CreaMaschi() && Analisi::AssegnaCarichiMaschi()
               && VerificaCaricoVerticale();
    }

    static const CMaschio& Maschio(int16_t quota, int16_t pannello, int16_t maschio)
    {
        return *globals::QuoteEdificio->Item(quota)->Muro->Item(pannello)->MaschioPannello->Item(
            maschio);
    }
};

// One storey at 300 cm (slab 20 cm, ring beam 25 kN/m³), one panel 400 cm long and 30 cm
// thick of a masonry of 18 kN/m³ and fd = 2 N/mm², no opening. Case A carries a vertical
// line load of -10 daN/cm over the whole panel with an eccentricity of 3 cm (sign +1); the
// one condition is "STU" with CoeffA 1.3. A seismic project (Verifica 1) with SluA 1.
//
// Pier: L = 400, t = 30, A = 30 x 400 = 12000 cm²; H = 300, h0 = 300 - 20 = 280,
// lambda = 280 / 30 = 9.333, ea = 280 / 200 = 1.4, limit 0.33 x 30 = 9.9.
// Self weights: Wp = -(400 x 280 x 30 x 18) / 10000 = -6048; no opening, Ws = Wv = 0; ring
// beam q = -(20 / 100 x 25) x 30 / 100 = -1.5 daN/cm, Wc = 400 x -1.5 = -600.
// Load: N = -10 daN/cm, Ecc = 3 cm: NA = -10 x 400 = -4000, NEA = 3 x -4000 = -12000.
// Condition: N2 = 1.3 x -4000 = -5200, NE = -15600; Wp' = -7862.4, Wc' = -780.
// Top ("Testa", top storey): N1 = Wc' = -780, es2 = NE / (N2 + Wc') = -15600 / -5980 =
//   2.6087, e1 = 2.6087 + 1.4 = 4.0087, m = 6 x 4.0087 / 30 = 0.80174. Phi between the rows
//   lambda 5 and 10 (u = 0.8667) and the columns m 0.5 and 1: a = 0.71 - u x 0.10 = 0.62333,
//   b = 0.55 - u x 0.10 = 0.46333, s = (0.80174 - 0.5) / 0.5 = 0.60348,
//   Phi = 0.62333 - s x 0.16 = 0.52678; Nrd = 2 x Phi x 12000 x 10 = 126426; Nd = -5980.
// Mid-height: N1 = Wc' + Wp' / 2 = -4711.2, es2 = -15600 / (-5200 - 4711.2) = 1.57398,
//   e1 = 2.97398, e2 = max(0 + e1 / 2, ea) = 1.48699, m = 0.29740; columns m 0 and 0.5:
//   a = 0.97 - u x 0.11 = 0.87467, b = 0.71 - u x 0.10 = 0.62333, Phi = a - (m / 0.5)(a - b)
//   = 0.72517; Nrd = 174042; Nd = -9911.2.
// Foot: N1 = -4711.2 - 3931.2 = -8642.4, e1 = ea = 1.4, e2 = ea / 2 = 0.7 (top storey),
//   m = 6 x 1.4 / 30 = 0.28, Phi = 0.87467 - 0.56 x 0.25133 = 0.73392; Nrd = 176141,
//   Nd = -13842.4.
// Seismic weights: mA = (-4000 - 6048 - 600) / 9.81 = -1085.423 = WVertSismaSLU = WSismaSLU
// (SluA 1, no other case); register R = (-6048 - 600) / 9.81 x 1 = -677.676;
// WMaschio = -1085.423 - R + R / 2 = -1085.423 + 677.676 - 338.838 = -746.585 (top storey:
// no term from above).
class CasoAMano : public VerificaTest {
protected:
    void SetUp() override
    {
        VerificaTest::SetUp();
        Quota(300, 20, 25);
        Materiale("Muratura", 18, 2);
        Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
        Applica(pannello, 1, CaricoBase(0, -10, 0, -10, 1, 3));
        Condizione({1.3f, 0, 0, 0, 0, 0, 0, 0});
        globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
        globals::ParametriSismici->SluA = 1;
    }
};

TEST_F(CasoAMano, TreSezioniComeCalcolateAMano)
{
    ASSERT_TRUE(ModelloStatico());
    ASSERT_TRUE(piattaforma.messageBoxes.Shown().empty());
    const CMaschio& maschio = Maschio(1, 1, 1);
    EXPECT_EQ(maschio.Snellezza(), "9.333333");
    ASSERT_EQ(maschio.CdcMaschio->Count(), 3);
    const CdcMaschio& T = *maschio.CdcMaschio->Item(1);
    const CdcMaschio& M = *maschio.CdcMaschio->Item(2);
    const CdcMaschio& P = *maschio.CdcMaschio->Item(3);

    EXPECT_EQ(T.Sezione(), "Testa");
    EXPECT_EQ(M.Sezione(), "Mezzeria");
    EXPECT_EQ(P.Sezione(), "Piede");
    for (const CdcMaschio* r : {&T, &M, &P}) {
        EXPECT_EQ(r->CdcM, 1);
        EXPECT_EQ(r->Spettro(), "STU");
        EXPECT_EQ(r->N2.Text(), "-5200");
        EXPECT_EQ(r->d1.Text(), "0");
        EXPECT_EQ(r->d2.Text(), "3");  // NEA / NA
        EXPECT_EQ(r->ea.Text(), "1.4");
        EXPECT_EQ(r->M.Text(), "0");
        EXPECT_EQ(r->e3.Text(), "0");
        EXPECT_NEAR(Valore(r->WVertSismaSLU.Text()), -1085.423, 1e-3);
        EXPECT_NEAR(Valore(r->WSismaSLU.Text()), -1085.423, 1e-3);
        EXPECT_NEAR(Valore(r->WMaschio.Text()), -746.585, 1e-3);
    }

    EXPECT_EQ(T.N1.Text(), "-780");
    EXPECT_EQ(T.es1.Text(), "0");
    EXPECT_NEAR(Valore(T.es2.Text()), 2.608696, 1e-5);
    EXPECT_NEAR(Valore(T.es.Text()), 2.608696, 1e-5);
    EXPECT_NEAR(Valore(T.e1.Text()), 4.008696, 1e-5);
    EXPECT_EQ(T.e2.Text(), "0");
    EXPECT_EQ(T.Mv.Text(), "0");
    EXPECT_EQ(T.ev.Text(), "0");
    EXPECT_NEAR(Valore(T.Mfi.Text()), 0.8017391, 1e-6);
    EXPECT_NEAR(Valore(T.CoeffFi.Text()), 0.5267768, 1e-6);
    EXPECT_EQ(T.Nd.Text(), "-5980");
    // Records keep 7 significant digits: the resisting forces are checked to half a daN.
    EXPECT_NEAR(Valore(T.Nrd.Text()), 126426.4, 0.5);

    EXPECT_NEAR(Valore(M.N1.Text()), -4711.2, 1e-3);
    EXPECT_NEAR(Valore(M.es2.Text()), 1.573977, 1e-5);
    EXPECT_NEAR(Valore(M.e1.Text()), 2.973977, 1e-5);
    EXPECT_NEAR(Valore(M.e2.Text()), 1.486988, 1e-5);
    EXPECT_EQ(M.ev.Text(), "0");
    EXPECT_NEAR(Valore(M.Mfi.Text()), 0.2973977, 1e-6);
    EXPECT_NEAR(Valore(M.CoeffFi.Text()), 0.7251748, 1e-6);
    EXPECT_NEAR(Valore(M.Nd.Text()), -9911.2, 1e-3);
    EXPECT_NEAR(Valore(M.Nrd.Text()), 174041.9, 0.5);

    EXPECT_NEAR(Valore(P.N1.Text()), -8642.4, 1e-3);
    EXPECT_EQ(P.es.Text(), "0");
    EXPECT_EQ(P.e1.Text(), "1.4");
    EXPECT_EQ(P.e2.Text(), "0.7");
    EXPECT_NEAR(Valore(P.Mfi.Text()), 0.28, 1e-6);
    EXPECT_NEAR(Valore(P.CoeffFi.Text()), 0.73392, 1e-6);
    EXPECT_NEAR(Valore(P.Nd.Text()), -13842.4, 1e-3);
    EXPECT_NEAR(Valore(P.Nrd.Text()), 176140.8, 0.5);
}

// Two conditions that differ in CoeffA: each scales the self weights by its own multiplier;
// a static project keeps WMaschio at 0 but still computes the seismic masses.
TEST_F(CasoAMano, SecondaCondizioneEProgettoStatico)
{
    Condizione({1.0f, 0, 0, 0, 0, 0, 0, 0});
    globals::ParametriSismici->Verifica = AnalisiSismica::SoloStatica;

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschi& verifiche = *Maschio(1, 1, 1).CdcMaschio;
    ASSERT_EQ(verifiche.Count(), 6);
    EXPECT_EQ(verifiche.Item(4)->CdcM, 2);
    EXPECT_EQ(verifiche.Item(4)->Sezione(), "Testa");
    EXPECT_EQ(verifiche.Item(4)->N1.Text(), "-600");  // Wc x 1.0
    EXPECT_NEAR(Valore(verifiche.Item(5)->N1.Text()), -600 - 3024, 1e-3);  // Wc + Wp / 2
    EXPECT_EQ(verifiche.Item(6)->Sezione(), "Piede");
    for (const auto& r : verifiche) {
        EXPECT_EQ(r.WMaschio.Text(), "0");
        EXPECT_NEAR(Valore(r.WSismaSLU.Text()), -1085.423, 1e-3);
    }
}

TEST_F(VerificaTest, SenzaQuoteOCondizioniNienteDaVerificare)
{
    EXPECT_TRUE(VerificaCaricoVerticale());

    Quota(300);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    ASSERT_TRUE(Analisi::CreaMaschi());
    Maschio(1, 1, 1).CdcMaschio->Add(1, "Testa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, "STU", 0, 0, 0);
    EXPECT_TRUE(VerificaCaricoVerticale());
    EXPECT_EQ(Maschio(1, 1, 1).CdcMaschio->Count(), 0);  // emptied, nothing added
}

// A pier without load items: N2, NE, MO and d2 are 0; the records carry the self weights.
TEST_F(VerificaTest, MaschioSenzaCarichi)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschi& verifiche = *Maschio(1, 1, 1).CdcMaschio;
    ASSERT_EQ(verifiche.Count(), 3);
    EXPECT_EQ(verifiche.Item(1)->N2.Text(), "0");
    EXPECT_EQ(verifiche.Item(1)->es2.Text(), "0");
    EXPECT_EQ(verifiche.Item(1)->d2.Text(), "0");
    EXPECT_EQ(verifiche.Item(1)->N1.Text(), "-600");
    EXPECT_EQ(verifiche.Item(3)->N1.Text(), "-6648");  // Wc + Wp
}

// A line load of -10 daN/cm over a floor width of 3E+37: -3E+38 daN/cm, which a Single holds, over
// the 400 cm of the pier, which it does not. The step stops at the pier, its records not kept.
TEST_F(VerificaTest, UnValoreNonFinitoFermaLaVerificaAlMaschio)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Applica(pannello, 1, CaricoBase(0, -10, 0, -10, 1, 0), 1, 3e37f);
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Analisi::CreaMaschi());
    ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());
    EXPECT_THAT([] { VerificaCaricoVerticale(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(
                    ::testing::EndsWith("\r\nQuota 1  IDPannello 1  Maschio 1")));
    EXPECT_EQ(Maschio(1, 1, 1).CdcMaschio->Count(), 0);
}

// Every multiplier 0 and no load: every force is 0, so are the eccentricities of the loads.
TEST_F(VerificaTest, ForzaNullaSenzaMomentoEccentricitaNulla)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Condizione({0, 0, 0, 0, 0, 0, 0, 0});

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschio& mezzeria = *Maschio(1, 1, 1).CdcMaschio->Item(2);
    EXPECT_EQ(mezzeria.Nd.Text(), "0");
    EXPECT_EQ(mezzeria.es.Text(), "0");
    EXPECT_EQ(mezzeria.ev.Text(), "0");
    EXPECT_EQ(mezzeria.e1.Text(), "1.4");
}

// An eccentric load whose axial force cancels with the factored weights has an unbounded
// eccentricity: the verification stops at the eccentricity limit.
TEST_F(VerificaTest, ForzaNullaConMomentoFermaAlLimiteDiEccentricita)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    // Upward +1.5 daN/cm against the ring beam's -1.5 daN/cm (CoeffA 1): N2 + Wc' = 0.
    Applica(pannello, 1, CaricoBase(0, 1.5f, 0, 1.5f, 1, 3));
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});

    EXPECT_FALSE(ModelloStatico());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Attenzione eccentricità e1 > 0.33t");
    EXPECT_EQ(Maschio(1, 1, 1).CdcMaschio->Count(), 0);
}

TEST_F(VerificaTest, MaterialeAssenteFermaLaVerifica)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Pannello(1, Nodo(0, 400), Nodo(400, 400), 30, "Pietra");
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});

    EXPECT_FALSE(ModelloStatico());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.title, "Verifica input");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.text, "Materiale del pannello non presente nell'elenco dei materiali: Pietra\r\n"
                        "Quota 1  IDPannello 2  Maschio 1");
    EXPECT_EQ(Maschio(1, 1, 1).CdcMaschio->Count(), 3);  // verified before the stop
    EXPECT_EQ(Maschio(1, 2, 1).CdcMaschio->Count(), 0);
}

TEST_F(VerificaTest, TabellaFiIlleggibileFermaLaVerifica)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});
    piattaforma.folders.programFolder = cartella;  // no Files/ there

    EXPECT_FALSE(ModelloStatico());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.text,
              "Impossibile leggere il File "
                  + (cartella / "Files" / "Coefficienti" / "CoefficienteFi.txt").string());
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(box.title, platform::ApplicationTitle);
    EXPECT_EQ(Maschio(1, 1, 1).CdcMaschio->Count(), 0);
}

// A distributed moment adds to the moment of the case, not to its force: items Na, Ea, Ma
// and Nb, Eb, Mb give N = (Na + Nb) L and NE = (Ea Na + Ma + Eb Nb + Mb) L; the next case
// starts again from 0. L = 400:
//   case B: N = (-10 - 20) x 400 = -12000, NE = (2 x -10 + 5 + -1 x -20 + 7) x 400 = 4800;
//   case C: N = -400, NE = (3 x -1 + 11) x 400 = 3200, d2 = 3200 / -400 = -8.
TEST_F(VerificaTest, SommeDeiCasiConMomentiDistribuiti)
{
    Quota(300);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    ASSERT_TRUE(Analisi::CreaMaschi());
    const CMaschio& maschio = Maschio(1, 1, 1);  // L = 400
    maschio.Carico2->Add("1", -10, 2, 5, 0.01f, 1);
    maschio.Carico2->Add("1", -20, -1, 7, 0, 1);
    maschio.Carico3->Add("1", -1, 3, 11, 0, 1);

    const Analisi::SommeCasi casi = Analisi::CalcolaSommeCasi(maschio, 280);

    EXPECT_FLOAT_EQ(casi.N[1], -12000);
    EXPECT_FLOAT_EQ(casi.NE[1], 4800);
    EXPECT_FLOAT_EQ(casi.MO[1], 280.f * 280 * (0.01f * 400) / 8);
    EXPECT_FLOAT_EQ(casi.N[2], -400);
    EXPECT_FLOAT_EQ(casi.NE[2], 3200);
    EXPECT_EQ(casi.N[0], 0);
    EXPECT_FLOAT_EQ(casi.d2, -8);  // case C's, after the last item
    const auto somme = Analisi::Combina(casi, {0, 2, 1, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(somme.N2, 2 * -12000 - 400);
    EXPECT_FLOAT_EQ(somme.NE, 2 * 4800 + 3200);
}

// A distributed moment on a pier, among vertical loads of case A: the force of the case is
// only the vertical loads, the moment joins NE, and so the masses. One storey at 300 cm, a
// panel 400 x 30 without opening (Wc = -600, Wp = -6048, as in CasoAMano); CoeffA 1, SluA 1.
// Items: vertical -10 daN/cm at Ecc 3 (N L = -4000, Ecc N L = -12000); moment M daN cm/cm
// (M L = 400 M). Top N1 = Wc' = -600, mid-height N1M = -600 - 3024 = -3624.
//   moment 50 alone: N2 = 0, NE = 20000, d2 = 0 (no force); top es2 = 0 (N2 = 0); mid
//     es2 = 20000 / -3624 = -5.518764; WSismaSLU = (0 - 6648) / 9.81 = -677.6758.
//   vertical, then moment 50: N2 = -4000, NE = -12000 + 20000 = 8000, d2 = -2;
//     top es2 = 8000 / -4600 = -1.739130, mid 8000 / -7624 = -1.049318;
//     WSismaSLU = -10648 / 9.81 = -1085.423.
//   moment 50, vertical, moment -10: NE = 20000 - 12000 - 4000 = 4000, d2 = -1;
//     top es2 = 4000 / -4600 = -0.8695652, mid 4000 / -7624 = -0.5246590.
struct VoceMomento {
    float N;    // vertical line load, daN/cm (0 for a moment)
    float Ecc;  // its eccentricity, cm
    float M;    // distributed moment, daN cm/cm
};
struct RigaMomento {
    const char* nome;
    std::vector<VoceMomento> voci;
    const char* N2;
    double d2, es2Testa, es2Mezzeria, WSismaSLU;
};

void PrintTo(const RigaMomento& riga, std::ostream* os) { *os << riga.nome; }

class MomentoDistribuito : public VerificaTest, public testing::WithParamInterface<RigaMomento> {};

TEST_P(MomentoDistribuito, EntraNelMomentoNonNellaForza)
{
    const RigaMomento& riga = GetParam();
    Quota(300);
    Materiale("Muratura", 18, 2);
    Cpannello& pannello = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    for (const VoceMomento& v : riga.voci)
        Applica(pannello, 1, v.M != 0 ? CaricoBase(1, v.M, 0, v.M, 1, 0)
                                      : CaricoBase(0, v.N, 0, v.N, 1, v.Ecc));
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    globals::ParametriSismici->SluA = 1;

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschio& testa = *Maschio(1, 1, 1).CdcMaschio->Item(1);
    const CdcMaschio& mezzeria = *Maschio(1, 1, 1).CdcMaschio->Item(2);
    EXPECT_EQ(testa.N2.Text(), riga.N2);
    EXPECT_NEAR(Valore(testa.d2.Text()), riga.d2, 1e-6);
    EXPECT_NEAR(Valore(testa.es2.Text()), riga.es2Testa, 1e-5);
    EXPECT_NEAR(Valore(mezzeria.es2.Text()), riga.es2Mezzeria, 1e-5);
    EXPECT_NEAR(Valore(testa.WSismaSLU.Text()), riga.WSismaSLU, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MomentoDistribuito,
    testing::Values(
        RigaMomento{"solo momento", {{0, 0, 50}}, "0", 0, 0, -5.518764, -677.6758},
        RigaMomento{"verticale e momento", {{-10, 3, 0}, {0, 0, 50}}, "-4000", -2, -1.739130,
                    -1.049318, -1085.423},
        RigaMomento{"due momenti", {{0, 0, 50}, {-10, 3, 0}, {0, 0, -10}}, "-4000", -1,
                    -0.8695652, -0.5246590, -1085.423}),
    PerNome());

// The last case, H, is taken down to the piers and summed like case A: the same load under
// H on one panel and under A on its twin gives the same sums, in their own case.
TEST_F(VerificaTest, UnCaricoNelCasoHArrivaAlleSommeDelMaschio)
{
    Quota(300);
    Materiale("Muratura", 18, 2);
    Cpannello& conH = Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Cpannello& conA = Pannello(1, Nodo(0, 500), Nodo(400, 500));
    const std::string carico = CaricoBase(0, -10, 0, -10, 1, 0);
    Applica(conH, 8, carico);
    Applica(conA, 1, carico);
    ASSERT_TRUE(Analisi::CreaMaschi());
    ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());

    const CMaschio& maschioH = Maschio(1, 1, 1);
    ASSERT_EQ(maschioH.Carico(8)->Count(), 1);
    const Analisi::SommeCasi H = Analisi::CalcolaSommeCasi(maschioH, 280);
    const Analisi::SommeCasi A = Analisi::CalcolaSommeCasi(Maschio(1, 2, 1), 280);
    EXPECT_NE(A.N[0], 0);
    EXPECT_FLOAT_EQ(H.N[7], A.N[0]);
    EXPECT_FLOAT_EQ(H.NE[7], A.NE[0]);
    for (std::size_t x = 0; x < 7; ++x)
        EXPECT_EQ(H.N[x], 0) << x;
    EXPECT_FLOAT_EQ(Analisi::Combina(H, {0, 0, 0, 0, 0, 0, 0, 1.5f}).N2, 1.5f * A.N[0]);
    EXPECT_EQ(Analisi::Combina(H, {1, 1, 1, 1, 1, 1, 1, 0}).N2, 0);
}

// A lower panel with no panel above between its nodes takes the ring beam at its top; one
// drawn the other way round above still bears on its panel, with the ring beam beneath it.
TEST_F(VerificaTest, AppoggioDelPianoSuperiore)
{
    Quota(300);
    Quota(600);
    Materiale("Muratura", 18, 2);
    const std::string a = Nodo(0, 0);
    const std::string b = Nodo(400, 0);
    const std::string c = Nodo(400, 400);
    Pannello(1, a, b);
    Pannello(1, b, c);
    Pannello(2, b, a);  // reversed
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschio& piedeSopra = *Maschio(2, 1, 1).CdcMaschio->Item(3);
    const CdcMaschio& caricato = *Maschio(1, 1, 1).CdcMaschio->Item(1);
    const CdcMaschio& libero = *Maschio(1, 2, 1).CdcMaschio->Item(1);
    // The foot above, -600 - 6048 = -6648, and the storey's own ring beam, -600.
    EXPECT_EQ(piedeSopra.Nd.Text(), "-6648");
    EXPECT_EQ(caricato.N1.Text(), "-7248");
    EXPECT_EQ(libero.N1.Text(), "-600");  // its own ring beam
    EXPECT_EQ(libero.d1.Text(), "0");
    EXPECT_EQ(libero.es1.Text(), "0");
}

// The later of two materials with the same description gives unit weight and strength.
TEST_F(VerificaTest, MaterialeDoppioVinceLUltimo)
{
    Quota(300);
    Materiale("Muratura", 10, 1);
    Materiale("Muratura", 18, 2);
    Pannello(1, Nodo(0, 0), Nodo(400, 0));
    Condizione({1, 0, 0, 0, 0, 0, 0, 0});

    ASSERT_TRUE(ModelloStatico());

    const CdcMaschio& piede = *Maschio(1, 1, 1).CdcMaschio->Item(3);
    EXPECT_EQ(piede.N1.Text(), "-6648");  // Wc -600 + Wp -6048 at 18 kN/m³
    EXPECT_NEAR(Valore(piede.Nrd.Text()), 2 * Valore(piede.CoeffFi.Text()) * 12000 * 10, 1);
}

}  // namespace
