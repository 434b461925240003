// Format masks: the rule of the "0" and "#" places, rounding, signs and empty cells.
#include "textio/formatmask.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using textio::FormatMask;

// Runs FormatMask over a table of values and masks, each row becoming one parameterized test that
// compares the whole text. Two separate tests cover what the table cannot: values of type float,
// and a process locale whose decimal sign is a comma.
struct Caso {
    double valore;
    const char* maschera;
    const char* atteso;
    const char* nome = "";
};

class Maschere : public ::testing::TestWithParam<Caso> {};

TEST_P(Maschere, ScriveIlValoreComeLaMaschera)
{
    const Caso& c = GetParam();
    EXPECT_EQ(FormatMask(c.valore, c.maschera), c.atteso) << c.valore << " " << c.maschera;
}

// A "0" place is written even when its digit is zero, and it forces the "#" places between it and
// the point: 2.5 gives "2.5" under "###0.0#" but "2.50" under "#0.#0". Halves go away from zero,
// -12.5 to "-13", and a value that rounds to zero loses its sign. With only "#" places, a zero
// result is empty text.
INSTANTIATE_TEST_SUITE_P(
    Regola, Maschere,
    ::testing::Values(Caso{0.5, "###0.00", "0.50", "DueDecimaliFissi"},
                      Caso{-12.345, "###0.00", "-12.35", "NegativoArrotondato"},
                      Caso{2.5, "###0.0#", "2.5", "CifraFacoltativaTaciuta"},
                      Caso{2.57, "###0.0#", "2.57", "CifraFacoltativaScritta"},
                      Caso{3, "###0.0#", "3.0", "InteroConDecimaleFisso"},
                      Caso{2.574, "###0.0#", "2.57", "CifraFacoltativaArrotondata"},
                      Caso{12.4, "######0", "12", "InteroArrotondatoGiu"},
                      Caso{-12.5, "######0", "-13", "NegativoMezzoLontanoDaZero"},
                      Caso{2.5, "#0.#0", "2.50", "ZeroDopoCancelletto"},
                      Caso{0.3, "##0.##0", "0.300", "ZeroFinaleObbligaLeCifre"},
                      Caso{0.006, "#0.###00", "0.00600", "CifrePiccole"},
                      Caso{-0.006, "#0.###00", "-0.00600", "CifrePiccoleNegative"},
                      Caso{0.5, "##.##0", ".500", "SenzaZeroIntero"},
                      Caso{0.4, "###", "", "SoloCancellettiSottoUno"},
                      Caso{0, "########", "", "SoloCancellettiZero"},
                      Caso{-0.4, "######", "", "SoloCancellettiNegativo"},
                      Caso{1234567.8, "#######", "1234568", "SoloCancellettiGrande"},
                      Caso{350, "#######0.0", "350.0", "InteroConDecimale"},
                      Caso{0.5, "##0.0", "0.5", "UnDecimale"},
                      Caso{0.125, "###0.00", "0.13", "MezzoArrotondatoSu"},
                      Caso{-0.001, "###0.00", "0.00", "NegativoCheSiAnnulla"},
                      Caso{999.996, "###0.00", "1000.00", "RiportoSulleMigliaia"},
                      Caso{0.00001, "##0.##0", "0.000", "TroppoPiccolo"},
                      Caso{1e12, "######0", "1000000000000", "OltreLaMaschera"},
                      Caso{9.5, "######0.#0", "9.50", "MezzoConZeroDopoCancelletto"},
                      Caso{300, "#######0.0", "300.0", "ZeriInteriConservati"}),
    PerNome());

TEST(MaschereSingle, ArrotondaDalleCifreDelValoreSingolo)
{
    // As a double, 2.675f is slightly below 2.675 and would round to 2.67; the expected 2.68 needs
    // rounding from the float's own short decimal digits.
    EXPECT_EQ(FormatMask(2.675f, "###0.00"), "2.68");
    EXPECT_EQ(FormatMask(0.25f * 10, "###0.0#"), "2.5");
    EXPECT_EQ(FormatMask(-0.05f * 10, "###0.0#"), "-0.5");
    EXPECT_EQ(FormatMask(0.9f * 10, "###0.0#"), "9.0");
}

TEST(MaschereLocale, IlPuntoResta)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale was not changed, so skipping here leaves nothing to restore.
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr)
        GTEST_SKIP() << "it_IT.UTF-8 non installato";
    EXPECT_EQ(FormatMask(1234.5, "###0.00"), "1234.50");
    // The locale belongs to the whole process, so tests run afterwards would inherit the comma.
    std::setlocale(LC_ALL, prima.c_str());
}

}  // namespace
