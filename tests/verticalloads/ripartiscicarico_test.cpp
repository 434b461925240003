// Load share of one applied load on one pier, the take-down onto every pier and the
// combined loads of a whole panel.
#include "verticalloads/assegnacarichi.h"
#include "model/globals.h"
#include "model/modelerror.h"
#include "modelloprova.h"
#include "resultfiles/passorifiutato.h"
#include "verticalloads/carichicombinati.h"
#include "verticalloads/creamaschi.h"
#include "verticalloads/ripartiscicarico.h"
#include "nomicasi.h"

namespace {

using Analisi::CaricoElementareMaschio;
using Analisi::ParametriCarico;
using Analisi::RipartisciCarico;

class Ripartizione : public ModelloProva {
protected:
    // One storey, one panel of the given length along X; piers derived.
    Cpannello& PannelloLungo(float lunghezza, int16_t BucoL = 0, int16_t BucoB = 0)
    {
        Quota(300);
        const std::string I = Nodo(0, 0);
        const std::string J = Nodo(lunghezza, 0);
        Cpannello& pannello = Pannello(1, I, J);
        pannello.BucoL = BucoL;
        pannello.BucoB = BucoB;
        EXPECT_TRUE(Analisi::CreaMaschi());
        return pannello;
    }

    static const CaricoAsta& Record(const Cpannello& p, int16_t maschio, int16_t K, int16_t n = 1)
    {
        return *p.MaschioPannello->Item(maschio)->Carico(K)->Item(n);
    }
};

TEST_F(Ripartizione, VerticaleUniformeConSegnoNegativo)
{
    Cpannello& pannello = PannelloLungo(400);
    Applica(pannello, 1, CaricoBase(0, -7, 0, -7, 1, 5), -1);

    const auto c = CaricoElementareMaschio(1, 1, 1, 1, 1, 0);

    EXPECT_EQ(c.N, -7);
    EXPECT_EQ(c.M, 0);
    EXPECT_EQ(c.QOrtog, 0);
    EXPECT_EQ(c.Ecc, -5);
}

// -8 daN/cm over a quarter to three quarters of 400 cm: a resultant of -1600 spread over the
// whole length, whatever the pier and the order of the two bounds.
TEST_F(Ripartizione, TrattoCaricatoDistribuitoSullIntero)
{
    PannelloLungo(400);
    for (auto [a, b, atteso] :
         {std::tuple{0.25f, 0.75f, -4.f}, {0.75f, 0.25f, -4.f}, {0.4f, 0.4f, 0.f}}) {
        ParametriCarico p{-8, a, -8, b, 2};
        RipartisciCarico(1, 1, 1, 0, 0, p);
        EXPECT_EQ(p.p1, atteso) << a << " " << b;
        EXPECT_EQ(p.p2, 2);  // the eccentricity
        EXPECT_EQ(p.p3, 0);
        EXPECT_EQ(p.p4, 0);
        EXPECT_EQ(p.p5, 0);
    }
}

// Opening 100 cm wide between two piers of 150 cm: each takes -4 x (150 + 50) / 150, and
// together they carry -4 x 400.
TEST_F(Ripartizione, AperturaFattoreDelMaschio)
{
    Cpannello& pannello = PannelloLungo(400, 150, 100);
    double totale = 0;
    for (int16_t maschio : {1, 2}) {
        ParametriCarico p{-8, 0.25f, -8, 0.75f, 0};
        RipartisciCarico(1, 1, maschio, 0, 1, p);
        EXPECT_FLOAT_EQ(p.p1, static_cast<float>(-4.0 * 200 / 150));
        totale += double(p.p1) * pannello.MaschioPannello->Item(maschio)->Lunghezza();
    }
    EXPECT_NEAR(totale, -1600, 1e-3);
}

TEST_F(Ripartizione, SolaioPerLarghezzaDiInfluenza)
{
    Cpannello& pannello = PannelloLungo(400);
    ParametriCarico p{-200, 0, -200, 1, 4};
    RipartisciCarico(1, 1, 1, 3, 0, p);
    EXPECT_FLOAT_EQ(p.p1, -0.02f);  // daN/m² to daN/cm²
    EXPECT_EQ(p.p2, 4);

    Applica(pannello, 2, CaricoBase(3, -200, 0, -200, 1, 4), -1, 100);
    const auto c = CaricoElementareMaschio(1, 1, 1, 2, 1, 0);
    EXPECT_FLOAT_EQ(c.N, -2);
    EXPECT_EQ(c.Ecc, -4);
}

TEST_F(Ripartizione, OrtogonaleNonIntegratoEMomento)
{
    Cpannello& pannello = PannelloLungo(730);
    Applica(pannello, 1, CaricoBase(2, 0.006f, 0, 0, 0, 0));
    Applica(pannello, 1, CaricoBase(1, 150, 0, 150, 1, 0));
    Applica(pannello, 1, CaricoBase(1, 150, 0.2f, 150, 0.2f, 0));

    const auto ortogonale = CaricoElementareMaschio(1, 1, 1, 1, 1, 0);
    EXPECT_FLOAT_EQ(ortogonale.QOrtog, 0.006f);
    EXPECT_EQ(ortogonale.N, 0);
    EXPECT_EQ(ortogonale.M, 0);
    EXPECT_EQ(ortogonale.Ecc, 0);
    EXPECT_FLOAT_EQ(CaricoElementareMaschio(1, 1, 1, 1, 2, 0).M, 150);
    EXPECT_EQ(CaricoElementareMaschio(1, 1, 1, 1, 3, 0).M, 0);  // a/L = b/L
}

// IncidenzaSolaio multiplies the vertical load only.
TEST_F(Ripartizione, IncidenzaSoloSulVerticale)
{
    Cpannello& pannello = PannelloLungo(400);
    Applica(pannello, 1, CaricoBase(0, -7, 0, -7, 1, 0), 1, 3);
    Applica(pannello, 1, CaricoBase(1, 150, 0, 150, 1, 0), 1, 3);
    Applica(pannello, 1, CaricoBase(2, 0.5f, 0, 0, 0, 0), 1, 3);
    EXPECT_EQ(CaricoElementareMaschio(1, 1, 1, 1, 1, 0).N, -21);
    EXPECT_EQ(CaricoElementareMaschio(1, 1, 1, 1, 2, 0).M, 150);
    EXPECT_EQ(CaricoElementareMaschio(1, 1, 1, 1, 3, 0).QOrtog, 0.5f);
}

TEST_F(Ripartizione, TipoSconosciutoLasciaIParametri)
{
    PannelloLungo(400);
    ParametriCarico p{1, 2, 3, 4, 5};
    RipartisciCarico(1, 1, 1, 7, 0, p);
    EXPECT_EQ(p.p1, 1);
    EXPECT_EQ(p.p3, 3);
    EXPECT_EQ(p.p5, 5);
}

TEST_F(Ripartizione, SenzaDefinizioneUnErrore)
{
    Cpannello& pannello = PannelloLungo(400);
    Applica(pannello, 1, "9");
    EXPECT_THROW(CaricoElementareMaschio(1, 1, 1, 1, 1, 0), Analisi::PassoRifiutato);

    pannello.fin = pannello.ini;  // length 0
    ParametriCarico verticale{-7, 0, -7, 1, 0};
    EXPECT_THROW(RipartisciCarico(1, 1, 1, 0, 0, verticale), Analisi::PassoRifiutato);
    ParametriCarico ortogonale{0.006f, 0, 0, 0, 0};
    RipartisciCarico(1, 1, 1, 2, 0, ortogonale);  // not divided by the length
    EXPECT_FLOAT_EQ(ortogonale.p4, 0.006f);
}

// The panel of 500 cm with an opening 120 cm wide at 100 cm: 10 daN/cm of type 0 with 5 cm
// of eccentricity gives pier 1 (100 cm) 10 x 160 / 100 = 16 and pier 2 (280 cm)
// 10 x 340 / 280; a floor of 500 daN/m² over 250 cm gives a pier without opening 12.5.
TEST_F(Ripartizione, DiscesaCarichiEsempio)
{
    Quota(300);
    const std::string I = Nodo(0, 0);
    const std::string J = Nodo(400, 300);
    Cpannello& aperto = Pannello(1, I, J);
    aperto.BucoL = 100;
    aperto.BucoB = 120;
    const std::string chiave = CaricoBase(0, 10, 0, 10, 1, 5);
    Applica(aperto, 1, chiave);
    Cpannello& pieno = Pannello(1, I, J);
    Applica(pieno, 1, CaricoBase(3, 500, 0, 500, 1, 0), 1, 250);
    ASSERT_TRUE(Analisi::CreaMaschi());

    ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());

    const CaricoAsta& r1 = Record(aperto, 1, 1);
    const CaricoAsta& r2 = Record(aperto, 2, 1);
    EXPECT_EQ(r1.TipoCarico, chiave);
    EXPECT_EQ(r1.N, "16");
    EXPECT_EQ(r1.Ecc, "5");
    EXPECT_EQ(r1.M, "0");
    EXPECT_EQ(r1.QOrtog, "0");
    EXPECT_EQ(r1.IncidenzaSolaio, "1");
    EXPECT_EQ(r2.N, "12.14286");  // 3400 / 280
    EXPECT_EQ(r2.Ecc, "5");
    EXPECT_EQ(Record(pieno, 1, 1).N, "12.5");
    EXPECT_EQ(Record(pieno, 1, 1).IncidenzaSolaio, "250");
}

// Items keep their case list and their order; an empty panel leaves its piers empty.
TEST_F(Ripartizione, DiscesaCarichiListeEOrdine)
{
    Cpannello& pannello = PannelloLungo(400, 100, 100);  // two piers of 100 and 200 cm
    Applica(pannello, 3, CaricoBase(0, -4, 0, -4, 1, 2), 0);
    Applica(pannello, 3, CaricoBase(1, 30, 0, 30, 1, 0));
    Applica(pannello, 3, CaricoBase(0, -6, 0, -6, 1, 0), 1, 0);
    Quota(600);
    Cpannello& vuoto = Pannello(2, pannello.ini, pannello.fin);
    ASSERT_TRUE(Analisi::CreaMaschi());

    ASSERT_TRUE(Analisi::AssegnaCarichiMaschi());

    for (int16_t maschio : {1, 2}) {
        const CMaschio& m = *pannello.MaschioPannello->Item(maschio);
        ASSERT_EQ(m.Carico3->Count(), 3);
        EXPECT_EQ(m.Carico1->Count(), 0);
        EXPECT_EQ(m.Carico3->Item(1)->Ecc, "0");  // applied with sign 0
        EXPECT_EQ(m.Carico3->Item(2)->N, "0");    // a moment has no N ...
        EXPECT_EQ(m.Carico3->Item(2)->Ecc, "0");  // ... nor eccentricity
        EXPECT_EQ(m.Carico3->Item(3)->N, "0");    // IncidenzaSolaio 0
    }
    EXPECT_EQ(Record(pannello, 1, 3, 1).N, "-6");   // -4 x 150 / 100
    EXPECT_EQ(Record(pannello, 2, 3, 1).N, "-5");   // -4 x 250 / 200
    EXPECT_EQ(Record(pannello, 1, 3, 2).M, "45");   // 30 x 150 / 100
    for (int16_t K = 1; K <= 8; ++K)
        EXPECT_EQ(vuoto.MaschioPannello->Item(1)->Carico(K)->Count(), 0) << K;
}

struct VoceDifettosa {
    const char* nome;
    const char* tipoCarico;
    const char* incidenza;
    const char* ecc;
    const char* motivo;
};

class DiscesaRifiutata : public Ripartizione,
                         public ::testing::WithParamInterface<VoceDifettosa> {};

// A faulty item stops the take-down before any pier receives a record.
TEST_P(DiscesaRifiutata, MessaggioENessunRecord)
{
    Cpannello& buono = PannelloLungo(400);
    Applica(buono, 1, CaricoBase(0, -7, 0, -7, 1, 0));
    Cpannello& difettoso = Pannello(1, buono.fin, Nodo(400, 400));
    difettoso.Carico(2)->Add(GetParam().tipoCarico, 0, 1, 0, 0, 1);
    difettoso.Carico(2)->Item(1)->IncidenzaSolaio = GetParam().incidenza;
    difettoso.Carico(2)->Item(1)->Ecc = GetParam().ecc;
    ASSERT_TRUE(Analisi::CreaMaschi());

    EXPECT_FALSE(Analisi::AssegnaCarichiMaschi());

    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    const platform::MessageBox& box = piattaforma.messageBoxes.Shown()[0];
    EXPECT_EQ(box.title, "Verifica input");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(box.text, std::string(GetParam().motivo) + "\r\nQuota 1  IDPannello 2");
    EXPECT_EQ(buono.MaschioPannello->Item(1)->Carico1->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DiscesaRifiutata,
    ::testing::Values(
        VoceDifettosa{"ChiaveSenzaCaricoBase", "7", "1", "1", "Carico base inesistente: 7"},
        VoceDifettosa{"ChiaveNonNumerica", "x", "1", "1", "Carico base inesistente: x"},
        VoceDifettosa{"IncidenzaNonNumerica", "1", "a", "1",
                      "Valore non numerico in un carico applicato al pannello."},
        VoceDifettosa{"EccNonNumerica", "1", "1", "",
                      "Valore non numerico in un carico applicato al pannello."}),
    PerNome());

// Case A: 10 daN/cm (IncidenzaSolaio 1); case B: a floor of 200 daN/m² over 250 cm. With
// CoeffA 1.3 and CoeffB 1.5: 1.3 x 10 + 1.5 x (200 / 10000 x 250) = 13 + 7.5 = 20.5 daN/cm.
TEST_F(Ripartizione, CarichiCombinatiEsempio)
{
    Cpannello& pannello = PannelloLungo(400);
    Applica(pannello, 1, CaricoBase(0, 10, 0, 10, 1, 3));
    Applica(pannello, 2, CaricoBase(3, 200, 0, 200, 1, 5), -1, 250);
    Condizione({1.3f, 1.5f, 0, 0, 0, 0, 0, 0});

    auto c = Analisi::CarichiCombinatiPannello(1, 1, 1);
    EXPECT_FLOAT_EQ(c.Verticale, 20.5f);
    EXPECT_EQ(c.Momento, 0);
    EXPECT_EQ(c.Ortogonale, 0);

    // An opening changes nothing: the panel is taken whole.
    pannello.BucoL = 100;
    pannello.BucoB = 100;
    ASSERT_TRUE(Analisi::CreaMaschi());
    EXPECT_FLOAT_EQ(Analisi::CarichiCombinatiPannello(1, 1, 1).Verticale, 20.5f);
}

// Items of a case are summed before the case's multiplier; a multiplier 0 drops its case.
TEST_F(Ripartizione, CarichiCombinatiPerCaso)
{
    Cpannello& pannello = PannelloLungo(400);
    Applica(pannello, 3, CaricoBase(1, 100, 0, 100, 1, 0));
    Applica(pannello, 3, CaricoBase(1, 50, 0, 50, 1, 0));
    Applica(pannello, 4, CaricoBase(2, 0.01f, 0, 0, 0, 0), 1, 7);
    Applica(pannello, 5, CaricoBase(0, -9, 0, -9, 1, 0));
    Condizione({0, 0, 2, 3, 0, 0, 0, 0});

    const auto c = Analisi::CarichiCombinatiPannello(1, 1, 1);
    EXPECT_FLOAT_EQ(c.Momento, 300);        // 2 x (100 + 50)
    EXPECT_FLOAT_EQ(c.Ortogonale, 0.03f);   // 3 x 0.01, no IncidenzaSolaio
    EXPECT_EQ(c.Verticale, 0);              // case E has multiplier 0

    Applica(pannello, 1, "42");
    EXPECT_THROW(Analisi::CarichiCombinatiPannello(1, 1, 1), ModelError);
}

}  // namespace
