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
// foot forces N1 + N2 of the two piers above; the walls are 5 cm apart (d1).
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
    EXPECT_NEAR(Valore(testa.N1.Text()), piedi, 0.01);
    EXPECT_EQ(testa.d1.Text(), "5");
    const double N2 = Valore(testa.N2.Text());
    EXPECT_EQ(N2, -4000);
    EXPECT_NEAR(Valore(testa.es1.Text()), piedi * 5 / (N2 + piedi), 1e-4);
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

// WMaschio of the lower pier takes half the self-weight mass of the last pier above:
// WSismaSLU - R1 SluA / 9.81 + R1 / 2 + R2 / 2.
TEST_F(DuePiani, PesoSismicoDelMaschioConIlRegistroDelPianoSopra)
{
    const double R2 = (-4233.6 - 64.8 - 259.2 - 510) / 9.81;  // upper pier 2
    const double R1 = (-7560.0 - 750) / 9.81;                  // lower pier: Wp + Wc
    const double WSismaSLU = (-4000 - 7560.0 - 750) / 9.81;    // NA + Wp + Wc
    const CdcMaschio& testa = *Maschi(1).Item(1)->CdcMaschio->Item(1);
    EXPECT_NEAR(Valore(testa.WSismaSLU.Text()), WSismaSLU, 1e-3);
    EXPECT_NEAR(Valore(testa.WMaschio.Text()), WSismaSLU - R1 / 9.81 + R1 / 2 + R2 / 2, 1e-3);
}

}  // namespace
