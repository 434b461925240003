// Number masks and plain texts of the result tables' cells.
#include "results/maschere.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

namespace {

// Runs FormatoMaschera over a table of cases, each giving a value, a mask of # and 0, and the
// exact text wanted. One parameterised body formats the value and compares, so a further rule
// needs a new row and no new code. Semplice takes no mask and has its own test at the end.
struct CasoMaschera {
    double valore;
    const char* maschera;
    const char* atteso;
    const char* nome = "";
};

class Maschere : public ::testing::TestWithParam<CasoMaschera> {};

TEST_P(Maschere, Formato)
{
    const CasoMaschera& c = GetParam();
    EXPECT_EQ(risultati::FormatoMaschera(c.valore, c.maschera), c.atteso) << c.valore << " " << c.maschera;
}

// A 0 forces a digit and a # writes one where the number has it: under "###.0#" 0.75 gives ".75"
// and 12 gives "12.0". A 0 to the right of a # still forces both places, so 5 under "######0.#0"
// is "5.00". Halves round away from zero, 2.5 to "3" and -2.5 to "-3", and a negative that rounds
// to nothing loses its sign: -0.4 gives "0".
INSTANTIATE_TEST_SUITE_P(
    Casi, Maschere,
    ::testing::Values(CasoMaschera{0, "###0.#0", "0.00", "ZeroConDecimaliFissi"},
                      CasoMaschera{2.34, "##0.0", "2.3", "UnDecimaleArrotondatoGiu"},
                      CasoMaschera{0.5, "##0.0", "0.5", "UnDecimale"},
                      CasoMaschera{-7.6, "######0", "-8", "NegativoArrotondato"},
                      CasoMaschera{0, "###0", "0", "ZeroIntero"},
                      CasoMaschera{0, "###", "", "ZeroSoloCancelletti"},
                      CasoMaschera{-0.5, "###0.00", "-0.50", "NegativoSottoUno"},
                      CasoMaschera{0.75, "###.0#", ".75", "SenzaZeroIntero"},
                      CasoMaschera{12, "###.0#", "12.0", "InteroConDecimaleFisso"},
                      CasoMaschera{2, "###0.0#", "2.0", "CifraFacoltativaTaciuta"},
                      CasoMaschera{2.25, "###0.0#", "2.25", "CifraFacoltativaScritta"},
                      CasoMaschera{5, "######0.#0", "5.00", "ZeroDopoCancelletto"},
                      CasoMaschera{-8.4, "######0", "-8", "NegativoArrotondatoVersoZero"},
                      CasoMaschera{2.26, "##0.0", "2.3", "UnDecimaleArrotondatoSu"},
                      CasoMaschera{-8.4, "######0.#0", "-8.40", "NegativoConZeroDopoCancelletto"},
                      CasoMaschera{1234.56, "#######", "1235", "SoloCancelletti"},
                      CasoMaschera{0.4, "###", "", "SoloCancellettiSottoUno"},
                      CasoMaschera{2.5, "###0", "3", "MezzoLontanoDaZero"},
                      CasoMaschera{-2.5, "###0", "-3", "NegativoMezzoLontanoDaZero"},
                      CasoMaschera{-0.4, "######0", "0", "NegativoCheSiAnnulla"},
                      CasoMaschera{300, "#######0.#0", "300.00", "ZeriInteriConservati"},
                      CasoMaschera{1234567.5, "#######", "1234568", "SetteCifre"},
                      CasoMaschera{80.0, "#0.0", "80.0", "DecineTonde"}),
    PerNome());

TEST(Semplice, SetteCifreSenzaZeriFinali)
{
    EXPECT_EQ(risultati::Semplice(300.0f), "300");
    EXPECT_EQ(risultati::Semplice(62.5f), "62.5");
    // Seven significant digits leave six decimals after the 9; 300 and 62.5 need fewer and get no
    // padding.
    EXPECT_EQ(risultati::Semplice(9.3333333f), "9.333333");
    EXPECT_EQ(risultati::Semplice(-12), "-12");
}

}  // namespace
