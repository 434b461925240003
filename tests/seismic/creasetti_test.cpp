// The wall builder: stretches of every line solid in a storey and the storeys below it,
// helper nodes at wall ends, the values of each wall and the wall file.
#include "seismic/creasetti.h"

#include "edificioprova.h"
#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/suffissi.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <numbers>
#include <ostream>
#include <utility>

namespace {

using Tratti = std::vector<std::pair<float, float>>;

class CreaSetti : public EdificioProva {
protected:
    void SetUp() override
    {
        EdificioProva::SetUp();
        Materiale();
    }
    // Storeys at 300, 600, ... cm and the line A (0, 0) to B (lunghezza, 0).
    void Linea(int16_t piani, float lunghezza = 400)
    {
        for (int16_t i = 1; i <= piani; ++i)
            Piano(static_cast<int16_t>(300 * i));
        A = Nodo(0, 0);
        B = Nodo(lunghezza, 0);
    }
    const CSetti& Setti(int32_t piano) { return *globals::QuoteEdificio->Item(piano)->Setto; }
    // The X of each wall's end nodes, in list order.
    Tratti Estremi(int32_t piano)
    {
        Tratti t;
        for (const auto& s : Setti(piano))
            t.emplace_back(globals::NodiEdificio->Item(s->ini)->X,
                           globals::NodiEdificio->Item(s->fin)->X);
        return t;
    }
    std::string A, B;
};

TEST_F(CreaSetti, OneStoreyGivesOneWallPerPier)
{
    Piano(300);
    A = Nodo(0, 0), B = Nodo(400, 0);
    const std::string C = Nodo(400, 300);
    const Cpannello& p1 = Pannello(1, A, B, 100, 100);
    Pannello(1, B, C);
    ASSERT_TRUE(Analisi::CreaSetti());
    ASSERT_EQ(Setti(1).Count(), 3);
    EXPECT_EQ(Estremi(1), (Tratti{{0, 100}, {200, 400}, {400, 400}}));
    EXPECT_EQ(Setti(1).Item(1)->fin, p1.MaschioPannello->Item(1)->fin);
    EXPECT_EQ(Setti(1).Item(2)->ini, p1.MaschioPannello->Item(2)->ini);
    EXPECT_EQ(NodiAusiliari(), 2);
    for (int32_t j = 1; j <= 3; ++j)
        EXPECT_EQ(Setti(1).Item(j)->IDCHIAVE, std::to_string(j));
    const CSetto& s = *Setti(1).Item(1);
    EXPECT_EQ(s.Muro, 1);
    EXPECT_EQ(s.Lunghezza, 100);
    EXPECT_EQ(s.Area, 3000);
    EXPECT_EQ(s.hSetto, 300);
    EXPECT_EQ(s.Material, "Muratura");
    // Own seismic line load 20 daN/cm over 30 cm.
    EXPECT_FLOAT_EQ(static_cast<float>(s.Sigmasetto()), 20.0f / 30);
    const CSetto& lungoY = *Setti(1).Item(3);
    EXPECT_EQ(lungoY.Muro, 2);
    EXPECT_FLOAT_EQ(lungoY.alfa, static_cast<float>(std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(lungoY.Ky, lungoY.k);
}

TEST_F(CreaSetti, GroundOpeningSplitsTheStoreysAbove)
{
    Linea(2);
    Pannello(1, A, B, 100, 100);
    Pannello(2, A, B);
    ASSERT_TRUE(Analisi::CreaSetti());
    for (int32_t piano : {1, 2}) {
        EXPECT_EQ(Estremi(piano), (Tratti{{0, 100}, {200, 400}})) << piano;
        EXPECT_EQ(Setti(piano).Item(1)->ini, A);
        EXPECT_EQ(Setti(piano).Item(2)->fin, B);
        for (const std::string& interno : {Setti(piano).Item(1)->fin, Setti(piano).Item(2)->ini})
            EXPECT_EQ(globals::NodiEdificio->Item(interno)->Temp, 1);
    }
    // Two helper nodes of the piers, two new ones per storey.
    EXPECT_EQ(NodiAusiliari(), 6);
    // Walls of the top storey are numbered first.
    EXPECT_EQ(Setti(2).Item(1)->IDCHIAVE, "1");
    EXPECT_EQ(Setti(1).Item(2)->IDCHIAVE, "4");

    // Storey 2 carries its own 20 daN/cm; storey 1's pier 1 (Lp 100) adds the upper weight
    // 20 · 400 daN spread over the panel, its share (BucoB / 2 + Lp) / Lp = 1.5.
    EXPECT_FLOAT_EQ(static_cast<float>(Setti(2).Item(1)->Sigmasetto()), 20.0f / 30);
    EXPECT_FLOAT_EQ(static_cast<float>(Setti(1).Item(1)->Sigmasetto()),
                    static_cast<float>((8000.0 / 400 * 1.5 + 20) / 30));
    EXPECT_EQ(Setti(2).Item(1)->hSetto, 300);
}

// A wall's own storey enters its axial force with the seismic mass coefficients, as the
// storeys above do: q = -9.81 WSismaSLU / L of its pier, not the full vertical load. Seismic
// 16 daN/cm, vertical 40 daN/cm; L = 400 or 100 (a ground opening of 100 at 100), t = tp = 30,
// fd = 2 N/mm²: Mu = L² (σ t / 2) (1 - σ / 17).
//   one storey: σ = 16 / 30, Mu = 160000 · 8 · (1 - 0.5333333 / 17) = 1239843.1;
//   top of two: σ = 16 / 30, Mu = 10000 · 8 · 0.9686275 = 77490.2;
//   ground of two: qup = 16 · 400 / 400 · (50 + 100) / 100 = 24, σ = (24 + 16) / 30,
//     Mu = 10000 · 20 · (1 - 1.3333333 / 17) = 184313.7.
struct CaricoProprio {
    const char* caso;
    int16_t piani, piano;
    double sigma, Mu;
};

void PrintTo(const CaricoProprio& c, std::ostream* os) { *os << c.caso; }

class CaricoProprioSetto : public CreaSetti, public ::testing::WithParamInterface<CaricoProprio> {};

TEST_P(CaricoProprioSetto, OwnStoreyLoadTakesTheSeismicMassCoefficients)
{
    const CaricoProprio& r = GetParam();
    pesoSismico = 16;
    caricoVerticale = 40;
    Linea(r.piani);
    if (r.piani == 1)
        Pannello(1, A, B);
    else {
        Pannello(1, A, B, 100, 100);
        Pannello(2, A, B);
    }
    ASSERT_TRUE(Analisi::CreaSetti());
    const CSetto& s = *Setti(r.piano).Item(1);
    EXPECT_NEAR(s.Sigmasetto(), r.sigma, 1e-6);
    EXPECT_NEAR(s.Mu, r.Mu, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Casi, CaricoProprioSetto,
                         ::testing::Values(CaricoProprio{"UnPiano", 1, 1, 16.0 / 30, 1239843.1},
                                           CaricoProprio{"UltimoDiDue", 2, 2, 16.0 / 30, 77490.2},
                                           CaricoProprio{"TerraDiDue", 2, 1, 40.0 / 30, 184313.7}),
                         NomeDa([](const CaricoProprio& c) { return c.caso; }));

TEST_F(CreaSetti, UpperOpeningSplitsOnlyItsStorey)
{
    Linea(2);
    Pannello(1, A, B);
    Pannello(2, A, B, 100, 100);
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_EQ(Estremi(1), (Tratti{{0, 400}}));
    EXPECT_EQ(Estremi(2), (Tratti{{0, 100}, {200, 400}}));
}

TEST_F(CreaSetti, OpeningsSideBySideGiveThreeWallsAbove)
{
    for (const auto& [terra, sopra] : {std::pair{50, 250}, std::pair{250, 50}}) {
        globals::InizializzaModello();
        Materiale();
        Linea(2);
        Pannello(1, A, B, static_cast<int16_t>(terra), 50);
        Pannello(2, A, B, static_cast<int16_t>(sopra), 50);
        ASSERT_TRUE(Analisi::CreaSetti());
        EXPECT_EQ(Estremi(2), (Tratti{{0, 50}, {100, 250}, {300, 400}})) << terra;
        const float a = static_cast<float>(terra);
        EXPECT_EQ(Estremi(1), (Tratti{{0, a}, {a + 50, 400}})) << terra;
    }
}

TEST_F(CreaSetti, OverlappingOpeningsNeverCrossAnOpening)
{
    struct Caso {
        int16_t terra, sopra;  // opening start, 100 cm wide
        Tratti piano1, piano2;
    };
    const Caso casi[] = {
        {150, 100, {{0, 150}, {250, 400}}, {{0, 100}, {250, 400}}},
        {100, 150, {{0, 100}, {200, 400}}, {{0, 100}, {250, 400}}},
        {100, 100, {{0, 100}, {200, 400}}, {{0, 100}, {200, 400}}},
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale();
        Linea(2);
        Pannello(1, A, B, c.terra, 100);
        Pannello(2, A, B, c.sopra, 100);
        ASSERT_TRUE(Analisi::CreaSetti());
        EXPECT_EQ(Estremi(1), c.piano1) << c.terra << " " << c.sopra;
        EXPECT_EQ(Estremi(2), c.piano2) << c.terra << " " << c.sopra;
    }
}

TEST_F(CreaSetti, ThreeStoreysSplitAtEveryOpeningBelow)
{
    const Tratti intero{{0, 400}}, diviso{{0, 100}, {200, 400}};
    struct Caso {
        bool aperture[3];
        Tratti attesi[3];
    };
    const Caso casi[] = {
        {{true, true, true}, {diviso, diviso, diviso}},
        {{true, false, false}, {diviso, diviso, diviso}},
        {{false, false, true}, {intero, intero, diviso}},
        {{false, true, false}, {intero, diviso, diviso}},
    };
    for (const auto& c : casi) {
        globals::InizializzaModello();
        Materiale();
        Linea(3);
        for (int32_t piano = 1; piano <= 3; ++piano)
            Pannello(piano, A, B, c.aperture[piano - 1] ? 100 : 0, c.aperture[piano - 1] ? 100 : 0);
        ASSERT_TRUE(Analisi::CreaSetti());
        for (int32_t piano = 1; piano <= 3; ++piano)
            EXPECT_EQ(Estremi(piano), c.attesi[piano - 1])
                << c.aperture[0] << c.aperture[1] << c.aperture[2] << " storey " << piano;
    }
}

TEST_F(CreaSetti, OpeningThatReachesThePanelEndEndsTheLine)
{
    Linea(2);
    Pannello(1, A, B);
    Pannello(2, A, B, 300, 100);  // its second pier has no length
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_EQ(Estremi(2), (Tratti{{0, 300}}));
    EXPECT_EQ(Estremi(1), (Tratti{{0, 400}}));
}

TEST_F(CreaSetti, StretchesRoundingToNoLengthGiveNoWall)
{
    // Upper opening from 100 to 300; B at 300.5 leaves 0.5 cm, at 302.5 leaves 2.5 cm.
    for (const auto& [fine, attesi] :
         {std::pair{300.5f, Tratti{{0, 100}}}, std::pair{302.5f, Tratti{{0, 100}, {300, 302.5f}}}}) {
        globals::InizializzaModello();
        Materiale();
        Linea(2, fine);
        Pannello(1, A, B);
        Pannello(2, A, B, 100, 200);
        ASSERT_TRUE(Analisi::CreaSetti());
        EXPECT_EQ(Estremi(2), attesi) << fine;
        // The piers' two helper nodes and one per wall end inside the line.
        EXPECT_EQ(NodiAusiliari(), 2 + static_cast<int32_t>(attesi.size())) << fine;
    }
    EXPECT_EQ(Setti(2).Item(2)->Lunghezza, 2);
}

TEST_F(CreaSetti, PanelsOffTheGroundLinesGetNoWall)
{
    Linea(2);
    const std::string C = Nodo(0, 300), D = Nodo(400, 300);
    Pannello(1, A, B);
    Pannello(1, C, D);
    Pannello(1, A, C);
    Pannello(2, B, D);  // on no ground line
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_EQ(Setti(2).Count(), 0);
    ASSERT_EQ(Setti(1).Count(), 3);
    // With the top storey empty the keys still differ.
    EXPECT_EQ(Setti(1).Item(1)->IDCHIAVE, "1");
    EXPECT_EQ(Setti(1).Item(2)->IDCHIAVE, "2");
    EXPECT_EQ(Setti(1).Item(3)->IDCHIAVE, "3");
}

// Three storeys on the line A (0, 0) to B (400, 0): solid panels A-B on storeys 1 and 3 and on
// storey 2 a panel with a 100 cm opening from 250 to 350 cm from A, drawn from A (BucoL 250) or
// from B (BucoL 50). Its pier at B (50 cm) weighs 40 daN/cm, every other pier 20 daN/cm.
//   storey 2, A to 250 (pier of 250): q = 20, qup = 8000 / 400 · (50 + 250) / 250 = 24;
//   storey 2, 350 to B (pier of 50): q = 40, qup = 8000 / 400 · (50 + 50) / 50 = 40;
//   storey 1: W = 8000 + 250 · 20 + 50 · 40 = 15000, qup = 37.5, q = 20;
//   storey 3 stands on the opening too: two walls of its own 20 daN/cm.
struct DisegnoSopra {
    const char* nome;
    bool daB;  // storey 2's panel drawn from B to A
};

void PrintTo(const DisegnoSopra& d, std::ostream* os) { *os << d.nome; }

class PannelloSopraInEntrambiIVersi : public CreaSetti, public ::testing::WithParamInterface<DisegnoSopra> {};

TEST_P(PannelloSopraInEntrambiIVersi, IsOnTheLineWithItsPiersFromA)
{
    const bool daB = GetParam().daB;
    Linea(3);
    Pannello(1, A, B);
    Cpannello& sopra = daB ? Pannello(2, B, A, 50, 100) : Pannello(2, A, B, 250, 100);
    Pannello(3, A, B);
    CMaschio& pressoB = *sopra.MaschioPannello->Item(daB ? 1 : 2);
    ASSERT_EQ(pressoB.Lunghezza(), 50);
    pressoB.CdcMaschio->Clear();
    pressoB.CdcMaschio->Add(1, "Testa", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, e1, 0, 0, 0, 1, 0, 0, "STU",
                            static_cast<float>(pesoProprio * 50 / g), static_cast<float>(-40 * 50 / g),
                            static_cast<float>(-caricoVerticale * 50 / g));
    ASSERT_TRUE(Analisi::CreaSetti());

    EXPECT_EQ(Estremi(1), (Tratti{{0, 400}}));
    for (int32_t piano : {2, 3}) {
        EXPECT_EQ(Estremi(piano), (Tratti{{0, 250}, {350, 400}})) << piano;
        EXPECT_EQ(Setti(piano).Item(1)->ini, A) << piano;
        EXPECT_EQ(Setti(piano).Item(2)->fin, B) << piano;
        EXPECT_EQ(Setti(piano).Item(1)->Muro, 1) << piano;
    }
    const auto sigma = [this](int32_t piano, int32_t setto) { return Setti(piano).Item(setto)->Sigmasetto(); };
    EXPECT_NEAR(sigma(2, 1), (24 + 20) / 30.0, 1e-5);
    EXPECT_NEAR(sigma(2, 2), (40 + 40) / 30.0, 1e-5);
    EXPECT_NEAR(sigma(1, 1), (37.5 + 20) / 30.0, 1e-5);
    EXPECT_NEAR(sigma(3, 1), 20 / 30.0, 1e-5);
    EXPECT_NEAR(sigma(3, 2), 20 / 30.0, 1e-5);
    EXPECT_FLOAT_EQ(Setti(2).Item(1)->alfa, 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, PannelloSopraInEntrambiIVersi,
                         ::testing::Values(DisegnoSopra{"DaAaB", false}, DisegnoSopra{"DaBaA", true}),
                         PerNome());

TEST_F(CreaSetti, NoGroundPanelGivesNoWallAndAnEmptyFile)
{
    Linea(2);
    Pannello(2, A, B);
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_EQ(Setti(1).Count() + Setti(2).Count(), 0);
    EXPECT_TRUE(Righe(Analisi::SuffissoSetti).empty());
}

TEST_F(CreaSetti, RepeatedRunsReplaceWallsAndHelperNodes)
{
    Linea(2);
    Pannello(1, A, B, 100, 100);
    Pannello(2, A, B, 250, 50);
    ASSERT_TRUE(Analisi::CreaSetti());
    const int32_t nodi = globals::NodiEdificio->Count();
    const int16_t chiave = Cnodi::ultimachiave();
    ASSERT_TRUE(Analisi::CreaSetti());
    EXPECT_EQ(globals::NodiEdificio->Count(), nodi);
    EXPECT_EQ(Cnodi::ultimachiave(), chiave);
    EXPECT_EQ(Setti(2).Count(), 3);
    EXPECT_EQ(Setti(2).Item(1)->IDCHIAVE, "1");
    EXPECT_EQ(Setti(1).Item(1)->IDCHIAVE, "4");
}

TEST_F(CreaSetti, UndefinedWallRefusesTheModelAndChangesNothing)
{
    Linea(2);
    Pannello(1, A, B);
    Cpannello& sopra = Pannello(2, A, B);
    ASSERT_TRUE(Analisi::CreaSetti());
    const auto file = Righe(Analisi::SuffissoSetti);
    const int32_t nodi = globals::NodiEdificio->Count();

    sopra.mat = "Pietra";
    EXPECT_FALSE(Analisi::CreaSetti());
    sopra.mat = "Muratura";
    globals::ParametriSismici->SluA = 1;  // the masonry's own weight in the masses: no cause to name
    pesoSismico = 0;
    Pannello(1, A, Nodo(0, 300));
    EXPECT_FALSE(Analisi::CreaSetti());

    const auto& boxes = piattaforma.messageBoxes.Shown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Impossibile creare i setti: il materiale \"Pietra\" non è "
                             "nell'elenco dei materiali nel pannello " + sopra.IDCHIAVE +
                             " alla quota n. 2 (600 cm).");
    EXPECT_EQ(boxes[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(boxes[1].text, "Impossibile creare i setti: tensione media nulla nel pannello 3 "
                             "alla quota n. 1 (300 cm).");
    EXPECT_EQ(Setti(1).Count() + Setti(2).Count(), 2);
    EXPECT_EQ(globals::NodiEdificio->Count(), nodi + 1);
    EXPECT_EQ(Righe(Analisi::SuffissoSetti), file);
}

TEST_F(CreaSetti, PiersWithoutTheirChecksAreRefused)
{
    Linea(2);
    Pannello(1, A, B);
    Cpannello& sopra = Pannello(2, A, B);
    sopra.MaschioPannello->Item(1)->CdcMaschio->Clear();
    EXPECT_FALSE(Analisi::CreaSetti());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile creare i setti: mancano le verifiche per carichi verticali dei maschi "
              "nel pannello " + sopra.IDCHIAVE + " alla quota n. 2 (600 cm).");
}

TEST_F(CreaSetti, ProjectWithoutPathIsRefused)
{
    Linea(1);
    Pannello(1, A, B);
    globals::FileAperto.clear();
    EXPECT_FALSE(Analisi::CreaSetti());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Per l'elaborazione è necessario prima salvare la struttura.");
    EXPECT_EQ(Setti(1).Count(), 0);
}

TEST_F(CreaSetti, WallFileHoldsEveryFieldInOrder)
{
    Linea(2);
    Pannello(1, A, B, 100, 100);
    Pannello(2, A, B);
    ASSERT_TRUE(Analisi::CreaSetti());
    const auto righe = Righe(Analisi::SuffissoSetti);
    ASSERT_EQ(righe.size(), 4u);
    const auto campi = [](int32_t piano, int32_t j) {
        const CSetto& s = *globals::QuoteEdificio->Item(piano)->Setto->Item(j);
        const auto f = [](float v) { return textio::SingleToText(v); };
        return std::to_string(piano) + "," + std::to_string(j) + ",\"" + s.ini + "\",\"" + s.fin +
               "\"," + std::to_string(s.Muro) + ",30," + std::to_string(s.Lunghezza) + "," +
               std::to_string(s.Area) + ",300,\"Muratura\",1500,500," + f(s.MomentoI) + "," +
               f(s.k) + "," + f(s.Kx) + ",0,0," + f(static_cast<float>(s.Sigmasetto())) + "," +
               f(s.Mu) + "," + f(s.Vu) + ",0";
    };
    EXPECT_EQ(righe[0], campi(1, 1));
    EXPECT_EQ(righe[1], campi(1, 2));
    EXPECT_EQ(righe[2], campi(2, 1));
    EXPECT_EQ(righe[3], campi(2, 2));
    EXPECT_EQ(righe[0].rfind("1,1,\"" + A + "\",\"", 0), 0u);
}

// A stress beyond any strength gives the resisting moment -inf: the step stops at the wall,
// from the top storey down, and neither walls nor file are made.
TEST_F(CreaSetti, AValueNotFiniteStopsTheStepAtItsWallBeforeAnythingChanges)
{
    Linea(2);
    Pannello(1, A, B);
    pesoSismico = 1e30f;
    Pannello(2, A, B);
    EXPECT_THAT([] { Analisi::CreaSetti(); },
                ::testing::ThrowsMessage<Analisi::ValoreNonFinito>(
                    ::testing::AllOf(::testing::StartsWith("Risultato non finito (-inf)"),
                                     ::testing::EndsWith("\r\nQuota 2  Setto 1"))));
    EXPECT_EQ(Setti(1).Count() + Setti(2).Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(File(Analisi::SuffissoSetti)));
}

}  // namespace
