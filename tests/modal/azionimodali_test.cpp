// Modal actions on the walls, line by line and mode by mode, and their checks combined over
// the modes: values against hand calculations, record layouts and order, refusals.
#include "casiappoggi.h"
#include "edificiomodale.h"

#include "modal/azionimodali.h"
#include "modal/datimodali.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/valorenonfinito.h"
#include "textio/numbers.h"
#include "nomicasi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace Analisi;
using Campi = std::vector<std::string>;

double Numero(const std::string& testo) { return textio::TextToDouble(testo); }

class AzioniModali : public EdificioModale {
protected:
    bool Azioni() { return AzioniModaliSettiX(dati) && AzioniModaliSettiY(dati); }
};

TEST_F(AzioniModali, OneStoreyWallTakesTheLineForceAsShear)
{
    Scatola(1, 1000, 600, 10);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(Azioni());
    // One storey, one mode: Γ·φ = 1, so the line moves by the spectral displacement.
    const double SdX = dati.SpostSpettraliSLU(1), SdY = dati.SpostSpettraliSLU(2);
    const auto x = Record(".ForzSetModx1");
    ASSERT_EQ(x.size(), 4u);  // four lines of one wall
    for (std::size_t l = 0; l < 4; ++l) {
        const Campi& r = x[l];
        ASSERT_EQ(r.size(), 9u);
        EXPECT_EQ(r[0], "1");
        EXPECT_EQ(r[1], "1");
        EXPECT_EQ(r[2], std::to_string(l + 1));  // the line's panel
        EXPECT_EQ(r[3], std::to_string(l + 1));  // the wall
        const bool lungoX = l % 2 == 0;
        EXPECT_NEAR(Numero(r[4]), lungoX ? SdX : 0, 1e-5 * SdX);
        EXPECT_NEAR(Numero(r[5]), lungoX ? 500 * SdX : 0, 1e-5 * 500 * SdX);
        EXPECT_EQ(r[6], r[5]);  // the only wall takes the whole storey force
        EXPECT_EQ(r[7], r[6]);  // and, at the top, it is its shear
        EXPECT_NEAR(Numero(r[8]), Numero(r[7]) * 300 * 0.5, 1e-5 * Numero(r[8]) + 1e-6);
    }
    const auto y = Record(".ForzSetMody1");
    ASSERT_EQ(y.size(), 4u);
    EXPECT_EQ(y[0][4], "0");  // a line along X does not move in Y with planar modes
    EXPECT_NEAR(Numero(y[1][5]), 300 * SdY, 1e-5 * 300 * SdY);
    EXPECT_EQ(y[1][0], "1");  // Y numbers its modes from 1 too
}

TEST_F(AzioniModali, CombinedChecksOfTwoStoreysInLineAndStoreyOrder)
{
    Scatola(2, 2000, 1500, 6);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(Azioni());
    const auto modo1 = Record(".ForzSetModx1"), modo2 = Record(".ForzSetModx2");
    ASSERT_EQ(modo1.size(), 8u);
    // Records of a line: storeys bottom up; the wall of storey 1 carries its share plus the
    // shear of the wall above it on the same nodes.
    for (const auto* modo : {&modo1, &modo2}) {
        const Campi& sotto = (*modo)[0];
        const Campi& sopra = (*modo)[1];
        EXPECT_EQ(sotto[1], "1");
        EXPECT_EQ(sopra[1], "2");
        EXPECT_NEAR(Numero(sotto[7]), Numero(sotto[6]) + Numero(sopra[7]),
                    1e-4 * std::fabs(Numero(sotto[7])));
        EXPECT_EQ(sopra[7], sopra[6]);
    }
    const auto verifiche = Record(".RisulModx");
    ASSERT_EQ(verifiche.size(), 8u);
    const Campi& r = verifiche[0];  // line 1, top storey first
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[0], "2");
    EXPECT_EQ(r[1], "600");
    EXPECT_EQ(r[2], "1");
    EXPECT_EQ(r[3], "1");
    const auto srss = [&](int campo) {
        return std::hypot(Numero(modo1[1][campo]), Numero(modo2[1][campo]));
    };
    EXPECT_NEAR(Numero(r[4]), srss(8), 1e-5 * Numero(r[4]));
    EXPECT_NEAR(Numero(r[5]), srss(7), 1e-5 * Numero(r[5]));
    EXPECT_EQ(r[6], "1E+09");
    EXPECT_EQ(r[8], "\"VERIFICA\"");
    EXPECT_EQ(r[9], "6000");  // 2 daN/cm² x 3000 cm²
    EXPECT_NEAR(Numero(r[10]), srss(4), 1e-5 * Numero(r[10]));
    EXPECT_EQ(verifiche[1][0], "1");
    // Both directions list the same walls in the same order.
    const auto ry = Record(".RisulMody");
    ASSERT_EQ(ry.size(), verifiche.size());
    for (std::size_t i = 0; i < ry.size(); ++i)
        EXPECT_EQ(Campi(ry[i].begin(), ry[i].begin() + 4),
                  Campi(verifiche[i].begin(), verifiche[i].begin() + 4));
}

TEST_F(AzioniModali, NegativeOrMissingResistanceFails)
{
    Scatola(1, 1000, 600, 10);
    Cquota& quota = *globals::QuoteEdificio->Item(1);
    quota.Setto->Item(1)->Mu = -1;     // a wall in tension has no flexural resistance
    quota.VerSetto->Remove(4);         // the last wall has lost its equivalent static check
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    const auto r = Record(".RisulModx");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0][8], "\"NON VERIFICA\"");
    EXPECT_EQ(r[1][8], "\"VERIFICA\"");  // a line across X: no action, and resistances hold
    EXPECT_EQ(r[3][7], "0");
    EXPECT_EQ(r[3][8], "\"NON VERIFICA\"");
}

TEST_F(AzioniModali, MomentAboveTheResistanceFails)
{
    Scatola(1, 1000, 600, 10);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    const double M = Numero(Record(".RisulModx")[0][4]);
    globals::QuoteEdificio->Item(1)->Setto->Item(1)->Mu = static_cast<float>(M * 0.99);
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    EXPECT_EQ(Record(".RisulModx")[0][8], "\"NON VERIFICA\"");
}

// A spectral displacement that leaves the forces within the single range and the end moments
// (force times half the height) beyond it: the combined check of the first wall stops the step,
// and no file of the direction is written.
TEST_F(AzioniModali, AValueNotFiniteStopsTheStepAtItsWall)
{
    Scatola(1, 1000, 600, 10);
    ASSERT_TRUE(CatenaModale());
    dati.SpostSpettraliSLU(1) = 1e35f;
    EXPECT_THAT([this] { AzioniModaliSettiX(dati); },
                ::testing::ThrowsMessage<ValoreNonFinito>(::testing::EndsWith("\r\nQuota 1  Setto 1")));
    EXPECT_FALSE(std::filesystem::exists(File(".RisulModx")));
    EXPECT_FALSE(std::filesystem::exists(File(".ForzSetModx1")));
}

TEST_F(AzioniModali, UnknownCombinationStopsWithoutFiles)
{
    Scatola(1, 1000, 600, 10);
    ASSERT_TRUE(CatenaModale());
    globals::ParametriSismici->Modale = 1;
    EXPECT_FALSE(AzioniModaliSettiX(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile combinare i contributi dei modi di vibrare: il "
                                "criterio di combinazione modale non è riconosciuto.");
    EXPECT_FALSE(std::filesystem::exists(File(".RisulModx")));
    EXPECT_FALSE(std::filesystem::exists(File(".ForzSetModx1")));
}

TEST_F(AzioniModali, WithoutModesTheStepStops)
{
    Scatola(1, 1000, 600, 10);
    EXPECT_FALSE(AzioniModaliSettiY(dati));
    EXPECT_EQ(UnicoMessaggio(), "Impossibile calcolare le azioni modali sui setti: manca "
                                "l'analisi modale dell'edificio.");
}

TEST_F(AzioniModali, PerModeFilesOfAnEarlierRunWithMoreModesAreDeleted)
{
    Scatola(1, 1000, 600, 10);
    for (const char* nome : {".ForzSetModx2", ".ForzSetModx17", ".ForzSetModx02", ".ForzSetModxA",
                             ".ForzSetMody2"})
        std::ofstream(File(nome)) << "vecchio\r\n";
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    EXPECT_TRUE(std::filesystem::exists(File(".ForzSetModx1")));
    EXPECT_FALSE(std::filesystem::exists(File(".ForzSetModx2")));
    EXPECT_FALSE(std::filesystem::exists(File(".ForzSetModx17")));
    // Names the program never writes, and the other direction's files, stay.
    EXPECT_TRUE(std::filesystem::exists(File(".ForzSetModx02")));
    EXPECT_TRUE(std::filesystem::exists(File(".ForzSetModxA")));
    EXPECT_TRUE(std::filesystem::exists(File(".ForzSetMody2")));
}

// A line of storey 1 along X, and on storey 2 three panels on its nodes, the second drawn the
// other way round, and, last, one that starts at the line's start node at another angle.
TEST_F(AzioniModali, LineMembershipAndContinuingWalls)
{
    const std::string a = Nodo(0, 0), b = Nodo(500, 0), c = Nodo(500, 300);
    Piano(300);
    Piano(600);
    auto setto = [](float Kx, float Ky) {
        DatiSetto d;
        d.Kx = Kx;
        d.Ky = Ky;
        return d;
    };
    const int16_t p1 = Pannello(1, a, b);
    Maschio(1, p1, a, b, 10);
    Setto(1, p1, setto(1000, 0));
    const int16_t q1 = Pannello(2, a, b), q2 = Pannello(2, b, a), q3 = Pannello(2, a, b);
    const int16_t q4 = Pannello(2, a, c);
    Maschio(2, q1, a, b, 8);
    Setto(2, q1, setto(300, 0));
    Setto(2, q2, setto(200, 0));
    Setto(2, q3, setto(100, 0));
    Setto(2, q4, setto(0, 400));
    Statico(1, 1000, 400, 250, 0);
    Statico(2, 600, 400, 250, 0);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    const auto r = Record(".ForzSetModx1");
    // Line 1: the storey-1 wall, then walls 1, 2 and 3 of storey 2 under the last panel q3.
    ASSERT_EQ(r.size(), 4u);
    for (std::size_t w = 1; w <= 3; ++w)
        EXPECT_EQ(Campi(r[w].begin() + 1, r[w].begin() + 4), (Campi{"2", std::to_string(q3), std::to_string(w)}));
    // Shares by stiffness: 300, 200 and 100 of the line's 600.
    EXPECT_NEAR(Numero(r[1][6]), 0.5 * Numero(r[1][5]), 1e-5 * std::fabs(Numero(r[1][5])));
    EXPECT_NEAR(Numero(r[2][6]), Numero(r[2][5]) / 3, 1e-5 * std::fabs(Numero(r[2][5])));
    // Walls 1 to 3 above stand on the whole storey-1 wall (wall 4 is on another line): each
    // adds its shear.
    EXPECT_NEAR(Numero(r[0][7]), Numero(r[0][6]) + Numero(r[1][7]) + Numero(r[2][7]) + Numero(r[3][7]),
                1e-4 * std::fabs(Numero(r[0][7])));
    EXPECT_EQ(Record(".RisulModx").size(), 4u);
}

// A two-storey box whose wall a-b (along X) or b-c (along Y) is cut upstairs by openings over
// the solid wall below: in every mode the lower wall carries every upper wall of the line.
// Each line has stiffness 500 daN/cm at both storeys, so an upper wall of stiffness K takes
// K / 500 of the line's storey force F(2), and the lower wall, alone on its storey, F(1) plus
// the shears of the walls it carries.
TEST_F(AzioniModali, WindowUpstairsOverASolidWallCarriesBothPiers)
{
    struct Sopra {
        char ini, fin;  // a (0, 0), b (600, 0), c (600, 400); m, n (250, 0), (350, 0) on a-b;
                        // p, q (600, 150), (600, 250) on b-c
        float K;
    };
    struct Caso {
        const char* nome;
        int16_t direzione;  // 0: the line a-b in X; 1: the line b-c in Y
        std::vector<Sopra> sopra;
        double portata;  // share of F(2) the lower wall carries
    };
    const Caso casi[] = {
        // 300 / 500 + 200 / 500 = 1: V(1) = F(1) + F(2) (the later pier alone gave
        // F(1) + 0.4 F(2)).
        {"a window along X", 0, {{'a', 'm', 300}, {'n', 'b', 200}}, 1},
        // 350 / 500 + 150 / 500 = 1 (the later pier alone: F(1) + 0.3 F(2)).
        {"a window along Y", 1, {{'b', 'p', 350}, {'q', 'c', 150}}, 1},
        // One wall on both nodes counts once: F(1) + F(2).
        {"a solid wall", 0, {{'a', 'b', 500}}, 1},
        // Two windows: the middle pier m-n stands on it too: (250 + 150 + 100) / 500 = 1.
        {"two windows", 0, {{'a', 'm', 250}, {'m', 'n', 150}, {'n', 'b', 100}}, 1},
    };
    const Csisma sisma = *globals::ParametriSismici;
    for (const auto& c : casi) {
        globals::InizializzaModello();
        *globals::ParametriSismici = sisma;
        dati = {};
        const std::map<char, std::string> nodi = {
            {'a', Nodo(0, 0)},   {'b', Nodo(600, 0)},   {'c', Nodo(600, 400)}, {'d', Nodo(0, 400)},
            {'m', Nodo(250, 0)}, {'n', Nodo(350, 0)},   {'p', Nodo(600, 150)}, {'q', Nodo(600, 250)}};
        const char lati[4][2] = {{'a', 'b'}, {'b', 'c'}, {'d', 'c'}, {'a', 'd'}};
        const int16_t aperto = static_cast<int16_t>(c.direzione + 1);  // the panel cut upstairs
        for (int32_t s = 1; s <= 2; ++s) {
            Piano(static_cast<int16_t>(300 * s));
            for (int16_t lato = 1; lato <= 4; ++lato) {
                const std::string& ini = nodi.at(lati[lato - 1][0]);
                const std::string& fin = nodi.at(lati[lato - 1][1]);
                const int16_t p = Pannello(s, ini, fin);
                Maschio(s, p, ini, fin, 2);
                const bool lungoX = lato % 2 == 1;
                std::vector<Sopra> setti = {{lati[lato - 1][0], lati[lato - 1][1], 500}};
                if (s == 2 && lato == aperto)
                    setti = c.sopra;
                for (const Sopra& w : setti) {
                    DatiSetto d;
                    (lungoX ? d.Kx : d.Ky) = w.K;
                    d.ini = nodi.at(w.ini);
                    d.fin = nodi.at(w.fin);
                    Setto(s, p, d);
                }
            }
            Statico(s, 1000, 1000, 300, 200);
        }
        ASSERT_TRUE(CatenaModale()) << c.nome;
        ASSERT_TRUE(AzioniModaliSettiX(dati) && AzioniModaliSettiY(dati)) << c.nome;
        const char* file = c.direzione == 0 ? ".ForzSetModx" : ".ForzSetMody";
        for (int modo = 1; modo <= 2; ++modo) {
            std::vector<Campi> sotto, sopra;
            for (const Campi& r : Record(file + std::to_string(modo)))
                if (r[2] == std::to_string(aperto))
                    (r[1] == "1" ? sotto : sopra).push_back(r);
            ASSERT_EQ(sotto.size(), 1u) << c.nome;
            ASSERT_EQ(sopra.size(), c.sopra.size()) << c.nome;
            const double F1 = Numero(sotto[0][5]), F2 = Numero(sopra[0][5]);
            ASSERT_GT(std::fabs(F2), 0) << c.nome;
            for (std::size_t w = 0; w < sopra.size(); ++w) {
                const double quota = F2 * c.sopra[w].K / 500;
                EXPECT_NEAR(Numero(sopra[w][6]), quota, 1e-5 * std::fabs(F2)) << c.nome;
                EXPECT_EQ(sopra[w][7], sopra[w][6]) << c.nome;
            }
            EXPECT_NEAR(Numero(sotto[0][6]), F1, 1e-5 * std::fabs(F1)) << c.nome;
            const double V = F1 + c.portata * F2;
            EXPECT_NEAR(Numero(sotto[0][7]), V, 1e-5 * (std::fabs(F1) + std::fabs(F2))) << c.nome;
            EXPECT_NEAR(Numero(sotto[0][8]), V * 300 * 0.5, 1e-5 * 150 * (std::fabs(F1) + std::fabs(F2)))
                << c.nome;
        }
    }
}

// Each case's lines on two storeys, in every mode: a lower wall's shear is its own share plus
// the case's parts of the upper walls' shears.
class UpperWallsOnTheirLine : public AzioniModali, public ::testing::WithParamInterface<CasoAppoggi> {
protected:
    // The panels of storey `piano` with a pier each and the case's walls.
    void PianoDelCaso(int32_t piano, const std::vector<PannelloAppoggi>& pannelli)
    {
        Piano(static_cast<int16_t>(300 * piano));
        for (const PannelloAppoggi& p : pannelli) {
            const std::string ini = nodi.Nodo(p.xIni), fin = nodi.Nodo(p.xFin);
            const int16_t q = Pannello(piano, ini, fin);
            Maschio(piano, q, ini, fin, 2);
            for (const TrattoAppoggi& t : p.setti) {
                DatiSetto d;
                d.Kx = t.Kx;
                d.ini = nodi.Estremo(p, t.da);
                d.fin = nodi.Estremo(p, t.a);
                Setto(piano, q, d);
            }
        }
        Statico(piano, 1000, 1000, 500, 0);
    }

    NodiAppoggi nodi;
};

TEST_P(UpperWallsOnTheirLine, LowerWallsTakeTheirPartsOfTheUpperShears)
{
    const CasoAppoggi& c = GetParam();
    PianoDelCaso(1, c.sotto);
    PianoDelCaso(2, c.sopra);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    for (int modo = 1; modo <= 2; ++modo) {
        SCOPED_TRACE("mode " + std::to_string(modo));
        // Share and shear by storey and wall; an upper wall on no line of storey 1 has none.
        std::map<std::pair<std::string, std::size_t>, std::pair<double, double>> setti;
        for (const Campi& r : Record(".ForzSetModx" + std::to_string(modo)))
            setti[{r[1], std::stoul(r[3])}] = {Numero(r[6]), Numero(r[7])};
        const auto taglio = [&](std::size_t jj) {
            const auto sopra = setti.find({"2", jj + 1});
            return sopra == setti.end() ? 0 : sopra->second.second;
        };
        double scala = 0;
        for (const auto& [setto, valori] : setti)
            scala = std::max(scala, std::fabs(valori.second));
        ASSERT_GT(scala, 0);
        for (std::size_t j = 0; j < c.parti.size(); ++j) {
            const auto [F, V] = setti.at({"1", j + 1});
            double atteso = F;
            for (std::size_t jj = 0; jj < c.parti[j].size(); ++jj)
                atteso += c.parti[j][jj] * taglio(jj);
            EXPECT_NEAR(V, atteso, 1e-5 * scala) << "wall " << j + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, UpperWallsOnTheirLine, ::testing::ValuesIn(CasiAppoggi()),
                         PerNome());

TEST_F(AzioniModali, InclinedLineTakesItsDirectionThroughTheWallShare)
{
    const std::string a = Nodo(0, 0), b = Nodo(300, 400);  // cos 0.6, sin 0.8
    Piano(300);
    const int16_t p = Pannello(1, a, b);
    Maschio(1, p, a, b, 10);
    DatiSetto d;
    d.Kx = 600;
    d.Ky = 800;
    Setto(1, p, d);
    Statico(1, 600, 800, 150, 200);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati) && AzioniModaliSettiY(dati));
    // X: the line moves by Sd / cos α and takes KX times that.
    const double SdX = dati.SpostSpettraliSLU(1), SdY = dati.SpostSpettraliSLU(2);
    const auto x = Record(".ForzSetModx1"), y = Record(".ForzSetMody1");
    EXPECT_NEAR(Numero(x[0][4]), SdX / 0.6, 1e-4 * SdX);
    EXPECT_NEAR(Numero(x[0][5]), 600 * SdX / 0.6, 1e-5 * 1000 * SdX);
    EXPECT_NEAR(Numero(y[0][4]), SdY / 0.8, 1e-4 * SdY);
    EXPECT_NEAR(Numero(y[0][5]), 800 * SdY / 0.8, 1e-5 * 1000 * SdY);
    EXPECT_EQ(y[0][6], y[0][5]);
}

TEST_F(AzioniModali, FifteenStoreys)
{
    Scatola(15, 8000, 6000, 4);
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(Azioni());
    EXPECT_EQ(Record(".RisulModx").size(), 60u);
    EXPECT_EQ(Record(".ForzSetMody15").size(), 60u);
    EXPECT_FALSE(std::filesystem::exists(File(".ForzSetMody16")));
}

TEST_F(AzioniModali, CoupledModesMoveLinesAcrossTheirDirectionByTheStoreyRotation)
{
    Scatola(2, 2000, 1500, 6);
    // Stiffness eccentric in Y, so the X translations and the rotations couple.
    for (int32_t s = 1; s <= 2; ++s) {
        globals::QuoteEdificio->Item(s)->SismaStatico->Clear();
        Statico(s, 2000, 1500, 250, 150, 2e8f, 0, 1e5f);
    }
    globals::ModelloAccoppiato = true;
    ASSERT_TRUE(CatenaModale());
    ASSERT_TRUE(AzioniModaliSettiX(dati));
    globals::ModelloAccoppiato = false;
    EXPECT_TRUE(std::filesystem::exists(File(".ForzSetModx4")));  // 2n modes per direction
    const auto r = Record(".ForzSetModx1");
    ASSERT_EQ(r.size(), 8u);
    // Line 2 runs along Y: with planar modes it would not move in X.
    EXPECT_NE(textio::TextToDouble(r[2][4]), 0);
    EXPECT_EQ(r[2][2], "2");
}

}  // namespace
