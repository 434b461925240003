// Two storeys, the upper panel with an opening: pier numbering, helper nodes, take-down
// totals and the load of the upper piers reaching the lower pier's top.
#include "verticalloads/assegnacarichi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/sisma.h"
#include "modelloprova.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/verificacarico.h"

namespace {

// Storeys at 300 and 600 cm (slab 20 cm, ring beam 25 kN/m³); one panel per storey between
// the nodes (0, 0) and (500, 0), 30 cm thick, masonry 18 kN/m³, fd 2 N/mm². The upper panel
// has an opening 120 cm wide at 100 cm from node I, 180 cm high on an 80 cm sill, and lies
// 5 cm off the axis (dX). Case A: -10 daN/cm on the upper panel, a floor of -200 daN/m² over
// 400 cm (-8 daN/cm) on the lower one. One "STU" condition with CoeffA 1; seismic, SluA 1.
class DuePiani : public ModelloProva {
protected:
    void SetUp() override
    {
        ModelloProva::SetUp();
        Quota(300);
        Quota(600);
        Materiale("Muratura", 18, 2);
        const std::string I = Nodo(0, 0);
        const std::string J = Nodo(500, 0);
        Cpannello& sotto = Pannello(1, I, J);
        Cpannello& sopra = Pannello(2, I, J);
        sopra.BucoL = 100;
        sopra.BucoB = 120;
        sopra.BucoH = 180;
        sopra.BucoHv = 80;
        sopra.dX = 5;
        Applica(sopra, 1, CaricoBase(0, -10, 0, -10, 1, 0));
        Applica(sotto, 1, CaricoBase(3, -200, 0, -200, 1, 0), 0, 400);
        Condizione({1, 0, 0, 0, 0, 0, 0, 0});
        globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
        globals::ParametriSismici->SluA = 1;
        Calcola();
    }

    // The three steps of the static model, again after a change.
    static void Calcola()
    {
        ASSERT_TRUE(Analisi::CreaMaschi());
        ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());
        ASSERT_TRUE(Analisi::VerificaCaricoVerticale());
    }

    static const CMaschi& Maschi(int16_t quota)
    {
        return *globals::QuoteEdificio->Item(quota)->Muro->Item(1)->MaschioPannello;
    }
};

TEST_F(DuePiani, ChiaviPerQuotaEDueNodiAusiliari)
{
    ASSERT_EQ(Maschi(2).Count(), 2);
    ASSERT_EQ(Maschi(1).Count(), 1);
    EXPECT_EQ(Maschi(2).Item(1)->IDCHIAVE, "1");
    EXPECT_EQ(Maschi(2).Item(2)->IDCHIAVE, "2");
    EXPECT_EQ(Maschi(1).Item(1)->IDCHIAVE, "1");

    const Cnodi& nodi = *globals::NodiEdificio;
    ASSERT_EQ(nodi.Count(), 4);
    EXPECT_EQ(nodi.Item("3")->Temp, 1);
    EXPECT_EQ(nodi.Item("4")->Temp, 1);
    EXPECT_EQ(Maschi(2).Item(1)->fin, "3");
    EXPECT_EQ(Maschi(2).Item(2)->ini, "4");
    EXPECT_EQ(Maschi(2).Item(1)->Lunghezza(), 100);
    EXPECT_EQ(Maschi(2).Item(2)->Lunghezza(), 280);
}

// Each pier takes the mean line load and half the opening: 10 x 160 / 100 and
// 10 x 340 / 280; over their lengths they carry the 10 x 500 of the whole panel.
TEST_F(DuePiani, LaRipartizioneConservaIlCaricoDelPannello)
{
    double totale = 0;
    for (const auto& maschio : Maschi(2)) {
        ASSERT_EQ(maschio->Carico1->Count(), 1);
        totale += double(Valore(maschio->Carico1->Item(1)->N)) * maschio->Lunghezza();
    }
    EXPECT_EQ(Maschi(2).Item(1)->Carico1->Item(1)->N, "-16");
    EXPECT_NEAR(totale, -5000, 1e-3);

    const CaricoAsta& solaio = *Maschi(1).Item(1)->Carico1->Item(1);
    EXPECT_EQ(solaio.N, "-8");  // -200 / 10000 x 400
    EXPECT_EQ(solaio.IncidenzaSolaio, "400");
    EXPECT_EQ(solaio.Ecc, "0");
}

// The lower panel has no opening and the same length, so its pier takes the whole of the
// foot forces N1 + N2 of the two piers above, and its own ring beam Wc' = 500 x -1.5 = -750
// on top of them; the walls are 5 cm apart (d1) and only the load from above has that lever.
TEST_F(DuePiani, IPiediSuperioriCaricanoLaTestaInferiore)
{
    double piedi = 0;
    for (const auto& maschio : Maschi(2)) {
        const CdcMaschio& piede = *maschio->CdcMaschio->Item(3);
        ASSERT_EQ(piede.Sezione(), "Piede");
        piedi += double(Valore(piede.N1.Text())) + Valore(piede.N2.Text());
    }
    const CdcMaschio& testa = *Maschi(1).Item(1)->CdcMaschio->Item(1);
    ASSERT_EQ(testa.Sezione(), "Testa");
    EXPECT_NEAR(Valore(testa.N1.Text()), piedi - 750, 0.01);
    EXPECT_EQ(testa.d1.Text(), "5");
    const double N2 = Valore(testa.N2.Text());
    EXPECT_EQ(N2, -4000);
    EXPECT_NEAR(Valore(testa.es1.Text()), piedi * 5 / (N2 + piedi - 750), 1e-4);
    // Not the top storey: the foot has no e2.
    EXPECT_EQ(Maschi(1).Item(1)->CdcMaschio->Item(3)->e2.Text(), "0");
    EXPECT_NEAR(Valore(Maschi(2).Item(1)->CdcMaschio->Item(3)->e2.Text()), 1.4 / 2, 1e-6);
}

// Spandrel and sill of the upper piers: hs = 300 - 180 - 80 - 20 = 20 cm, each pier takes
// half of them over the opening width; the ring beam spreads with the opening factor.
TEST_F(DuePiani, PesiDiFasciaEDavanzale)
{
    const CdcMaschi& verifiche = *Maschi(2).Item(2)->CdcMaschio;
    const double Wc = 280 * (-1.5 * 340 / 280);                    // -510
    const double Wp = -(280.0 * 280 * 30 * 18) / 10000;            // -4233.6
    const double Ws = -((30.0 * 20 * 18 * 120) / 2) / 10000;       // -64.8
    const double Wv = -((30.0 * 80 * 18 * 120) / 2) / 10000;       // -259.2
    EXPECT_NEAR(Valore(verifiche.Item(1)->N1.Text()), Wc, 1e-3);
    EXPECT_NEAR(Valore(verifiche.Item(2)->N1.Text()), Wc + Ws + Wp / 2, 1e-3);
    EXPECT_NEAR(Valore(verifiche.Item(3)->N1.Text()), Wc + Ws + Wp + Wv, 1e-3);
}

// The ring beam of the lower storey loads its pier under the storey above: an eccentric
// line load of -2 daN/cm at 4 cm is added to the lower panel to give it a moment NE.
// Upper piers, foot N1 + N2 (CoeffA 1; h0 = 280, hs = 20, B = 120):
//   pier 1, L 100: N2 = -10 x 160 = -1600; Wc = 100 x -1.5 x 160 / 100 = -240,
//     Wp = -(100 x 280 x 30 x 18) / 10000 = -1512, Ws = -64.8, Wv = -259.2: -3676;
//   pier 2, L 280: N2 = -10 x 340 = -3400; Wc = -510, Wp = -4233.6, Ws = -64.8, Wv = -259.2:
//     -8467.6.
// Lower pier, L = Lp = 500, no opening: N1 = 500 x (-3676 - 8467.6) / 500 = -12143.6,
// Wc' = -750, d1 = 5; N2 = 500 x (-8 - 2) = -5000, NE = 4 x -1000 = -4000;
// Wp' = -(500 x 280 x 30 x 18) / 10000 = -7560, Ws' = Wv' = 0.
//   Testa: N1T = -12143.6 - 750 = -12893.6; N2 + N1T = -17893.6;
//     es1 = -12143.6 x 5 / -17893.6 = 3.393280, es2 = -4000 / -17893.6 = 0.2235436.
//   Mezzeria: N1M = -12893.6 - 7560 / 2 = -16673.6; N2 + N1M = -21673.6;
//     es1 = -60718 / -21673.6 = 2.801473, es2 = -4000 / -21673.6 = 0.1845563.
//   Piede: N1 = -16673.6 - 3780 = -20453.6, es1 = es2 = 0.
TEST_F(DuePiani, IlCordoloDelPianoSommaAlCaricoDaSopra)
{
    Cpannello& sotto = *globals::QuoteEdificio->Item(1)->Muro->Item(1);
    Applica(sotto, 1, CaricoBase(0, -2, 0, -2, 1, 4));
    Calcola();

    struct Riga {
        int16_t record;
        const char* sezione;
        double N1, es1, es2;
    };
    const Riga righe[] = {
        {1, "Testa", -12893.6, 3.393280, 0.2235436},
        {2, "Mezzeria", -16673.6, 2.801473, 0.1845563},
        {3, "Piede", -20453.6, 0, 0},
    };
    const CMaschi& maschi = Maschi(1);
    for (const Riga& r : righe) {
        const CdcMaschio& verifica = *maschi.Item(1)->CdcMaschio->Item(r.record);
        SCOPED_TRACE(r.sezione);
        EXPECT_EQ(verifica.Sezione(), r.sezione);
        EXPECT_EQ(verifica.N2.Text(), "-5000");
        EXPECT_NEAR(Valore(verifica.N1.Text()), r.N1, 0.01);
        EXPECT_NEAR(Valore(verifica.es1.Text()), r.es1, 1e-5);
        EXPECT_NEAR(Valore(verifica.es2.Text()), r.es2, 1e-6);
    }
}

// WMaschio = WSismaSLU - R + R / 2 + Rsopra / 2: the pier's own self-weight mass R leaves
// once and half of it comes back; the lower pier takes half its share of the entries of both
// piers above. SluA = 1, g = 9.81; self weights as in the test above (Wc = -750 below).
//   upper pier 1: WSismaSLU = (-1600 - 2076) / 9.81, R = -2076 / 9.81:
//     WMaschio = (-1600 - 2076 / 2) / 9.81 = -2638 / 9.81 = -268.9093;
//   upper pier 2: (-3400 - 5067.6 / 2) / 9.81 = -5933.8 / 9.81 = -604.8726;
//   lower pier: WSismaSLU = (-4000 - 7560 - 750) / 9.81, R = -8310 / 9.81, Rsopra = 500 ·
//     (-2076 - 5067.6) / 500 / 9.81: WMaschio = (-4000 - 8310 / 2 - 7143.6 / 2) / 9.81
//     = -11726.8 / 9.81 = -1195.3925.
TEST_F(DuePiani, PesoSismicoDelMaschioConIlRegistroDelPianoSopra)
{
    struct Riga {
        int16_t quota, maschio;
        double WSismaSLU, WMaschio;
    };
    const Riga righe[] = {
        {2, 1, -3676 / 9.81, -268.9093},
        {2, 2, -8467.6 / 9.81, -604.8726},
        {1, 1, -12310 / 9.81, -1195.3925},
    };
    for (const Riga& r : righe) {
        SCOPED_TRACE(testing::Message() << "quota " << r.quota << " maschio " << r.maschio);
        const CdcMaschio& testa = *Maschi(r.quota).Item(r.maschio)->CdcMaschio->Item(1);
        EXPECT_NEAR(Valore(testa.WSismaSLU.Text()), r.WSismaSLU, 1e-3);
        EXPECT_NEAR(Valore(testa.WMaschio.Text()), r.WMaschio, 1e-3);
    }
}

// WMaschio of a lower pier takes the register entries of the piers of the panels above that
// join its panel's two nodes, in either order, whatever else the storey above lists after
// them. Storeys at 300 and 600 cm, slab 20, ring beam 25 kN/m³ (-1.5 daN/cm on 30 cm),
// masonry 18 kN/m³; nodes I (0, 0), J (500, 0), K (500, 400); no applied load, SluA = 1, so
// WSismaSLU = R and WMaschio = (R + Rsopra) / 2, Rsopra = (BucoB / 2 + L) · Rab / Lp.
//   storey 2, J-I (L 500): R = (-7560 - 750) / 9.81 = -8310 / 9.81;
//   storey 2, J-K (L 400), listed last: R = (-6048 - 600) / 9.81 = -6648 / 9.81;
//   storey 1, I-J, opening 100 wide at 100, 200 high (hs = 80, Ws = -216):
//     pier 1, L 100: R = (-1512 - 216 - 1.5 · 150) / 9.81 = -1953 / 9.81,
//       Rsopra = 150 · -8310 / 500 = -2493: WMaschio = -2223 / 9.81 = -226.6055;
//     pier 2, L 300: R = (-4536 - 216 - 1.5 · 350) / 9.81 = -5277 / 9.81,
//       Rsopra = 350 · -8310 / 500 = -5817: WMaschio = -5547 / 9.81 = -565.4434;
//   storey 1, J-K: R = Rsopra = -6648 / 9.81: WMaschio = -677.6758.
class RegistroPerMaschio : public ModelloProva {};

TEST_F(RegistroPerMaschio, IlPianoSopraContaPerIPannelliCheViPoggiano)
{
    Quota(300);
    Quota(600);
    Materiale("Muratura", 18, 2);
    const std::string I = Nodo(0, 0), J = Nodo(500, 0), K = Nodo(500, 400);
    Cpannello& aperto = Pannello(1, I, J);
    aperto.BucoL = 100;
    aperto.BucoB = 100;
    aperto.BucoH = 200;
    Pannello(1, J, K);
    Pannello(2, J, I);
    Pannello(2, J, K);
    Condizione({1, 1, 1, 1, 1, 1, 1, 1});
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    globals::ParametriSismici->SluA = 1;
    ASSERT_TRUE(Analisi::CreaMaschi());
    ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());
    ASSERT_TRUE(Analisi::VerificaCaricoVerticale());

    struct Riga {
        int16_t quota, pannello, maschio;
        double WMaschio;
    };
    const Riga righe[] = {
        {2, 1, 1, -8310 / 9.81 / 2},
        {2, 2, 1, -6648 / 9.81 / 2},
        {1, 1, 1, -226.6055},
        {1, 1, 2, -565.4434},
        {1, 2, 1, -677.6758},
    };
    for (const Riga& r : righe) {
        SCOPED_TRACE(testing::Message() << "quota " << r.quota << " pannello " << r.pannello
                                        << " maschio " << r.maschio);
        const CMaschi& maschi = *globals::QuoteEdificio->Item(r.quota)->Muro->Item(r.pannello)->MaschioPannello;
        ASSERT_GE(maschi.Count(), r.maschio);
        const CdcMaschio& testa = *maschi.Item(r.maschio)->CdcMaschio->Item(1);
        EXPECT_NEAR(Valore(testa.WMaschio.Text()), r.WMaschio, 1e-3);
    }
}

}  // namespace
