// The columns a list draws whole, and the width a window opens at for its lists' columns.
#include "dialogs/colonneintere.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogs::ColonnaInVista;
using dialogs::Tratto;

// A column is a start and a width, the expected stretch a start and an end: {20, 60} and {80, 40}
// give {20, 120}.
struct CasoColonne {
    std::string nome;
    std::vector<ColonnaInVista> colonne;
    int vista;
    Tratto atteso;
};

class ColonneIntere : public ::testing::TestWithParam<CasoColonne> {};

TEST_P(ColonneIntere, SoloLeColonneCheStannoTutteNellaVista)
{
    const CasoColonne& caso = GetParam();
    EXPECT_EQ(dialogs::ColonneIntere(caso.colonne, caso.vista), caso.atteso);
}

// A column ending exactly at the view's edge counts, 110 + 90 = 200, while one pixel more, 201,
// leaves it out. A first column cut at the left moves the start to the next one. When no column is
// whole the stretch is {0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Casi, ColonneIntere,
    ::testing::Values(
        CasoColonne{"TutteDentro", {{0, 50}, {50, 60}, {110, 40}}, 200, {0, 150}},
        CasoColonne{"UltimaAlBordo", {{0, 50}, {50, 60}, {110, 90}}, 200, {0, 200}},
        CasoColonne{"UltimaOltreIlBordo", {{0, 50}, {50, 60}, {110, 91}}, 200, {0, 110}},
        CasoColonne{"OltreIlBordoLeSeguentiNo", {{0, 50}, {50, 200}, {250, 10}}, 200, {0, 50}},
        CasoColonne{"PrimaTagliataASinistra", {{-30, 50}, {20, 60}, {80, 40}}, 200, {20, 120}},
        CasoColonne{"PrimaFuoriASinistra", {{-50, 50}, {0, 60}}, 200, {0, 60}},
        CasoColonne{"NascosteSenzaLarghezza", {{0, 50}, {50, 0}, {50, 60}}, 200, {0, 110}},
        CasoColonne{"PiuLargaDellaVista", {{0, 300}}, 200, {0, 0}},
        CasoColonne{"Nessuna", {}, 200, {0, 0}}),
    PerNome());

struct CasoLarghezza {
    std::string nome;
    int larghezza, mancano, massima;
    int attesa;
};

class LarghezzaPerLeColonne : public ::testing::TestWithParam<CasoLarghezza> {};

TEST_P(LarghezzaPerLeColonne, AllargataFinoAlloSchermo)
{
    const CasoLarghezza& caso = GetParam();
    EXPECT_EQ(dialogs::LarghezzaPerLeColonne(caso.larghezza, caso.mancano, caso.massima), caso.attesa);
}

// The window widens by what is lacking, 400 + 250 = 650, and stops at the maximum. It is not
// narrowed: 1700 stays although the maximum is 1600, and a negative lack changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casi, LarghezzaPerLeColonne,
    ::testing::Values(CasoLarghezza{"NienteManca", 400, 0, 1600, 400},
                      CasoLarghezza{"QuantoManca", 400, 250, 1600, 650},
                      CasoLarghezza{"FinoAlloSchermo", 400, 2000, 1600, 1600},
                      CasoLarghezza{"GiaPiuLargaDelloSchermo", 1700, 100, 1600, 1700},
                      CasoLarghezza{"MancanzaNegativa", 400, -30, 1600, 400}),
    PerNome());

TEST(MancanzaDaColmare, TuttaLaPrimaVoltaPoiQuantoSonoCresciuteLeColonne)
{
    // Without an earlier measure the whole lack is returned; with one, the smaller of the lack and
    // the growth, so 40 for a growth of 40 and 250 for 400.
    EXPECT_EQ(dialogs::MancanzaDaColmare(250, std::nullopt), 250);
    EXPECT_EQ(dialogs::MancanzaDaColmare(250, 0), 0);
    EXPECT_EQ(dialogs::MancanzaDaColmare(250, 40), 40);
    EXPECT_EQ(dialogs::MancanzaDaColmare(250, 400), 250);
    EXPECT_LE(dialogs::MancanzaDaColmare(250, -30), 0);
}

TEST(SinistraNelloSchermo, LaCorniceRientraNelloSchermo)
{
    // The arguments are the frame's left and width, then the screen's left and width. 1300 + 500
    // passes 1600, so the left becomes 1100; a frame wider than the screen keeps to the left edge.
    // With a screen starting at 1600 the right limit is 3200, hence 2900.
    EXPECT_EQ(dialogs::SinistraNelloSchermo(100, 500, 0, 1600), 100);
    EXPECT_EQ(dialogs::SinistraNelloSchermo(1300, 500, 0, 1600), 1100);
    EXPECT_EQ(dialogs::SinistraNelloSchermo(300, 1800, 0, 1600), 0);
    EXPECT_EQ(dialogs::SinistraNelloSchermo(1700, 300, 1600, 1600), 1700);
    EXPECT_EQ(dialogs::SinistraNelloSchermo(3000, 300, 1600, 1600), 2900);
}

}  // namespace
