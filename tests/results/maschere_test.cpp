// Number masks and plain texts of the result tables' cells.
#include "results/maschere.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    double valore;
    const char* maschera;
    const char* atteso;
};

class Maschere : public ::testing::TestWithParam<Caso> {};

TEST_P(Maschere, Formato)
{
    const Caso& c = GetParam();
    EXPECT_EQ(risultati::FormatoMaschera(c.valore, c.maschera), c.atteso) << c.valore << " " << c.maschera;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Maschere,
    ::testing::Values(Caso{0, "###0.#0", "0.00"}, Caso{2.34, "##0.0", "2.3"}, Caso{0.5, "##0.0", "0.5"},
                      Caso{-7.6, "######0", "-8"}, Caso{0, "###0", "0"}, Caso{0, "###", ""},
                      Caso{-0.5, "###0.00", "-0.50"}, Caso{0.75, "###.0#", ".75"}, Caso{12, "###.0#", "12.0"},
                      Caso{2, "###0.0#", "2.0"}, Caso{2.25, "###0.0#", "2.25"}, Caso{5, "######0.#0", "5.00"},
                      Caso{-8.4, "######0", "-8"}, Caso{2.26, "##0.0", "2.3"}, Caso{-8.4, "######0.#0", "-8.40"},
                      Caso{1234.56, "#######", "1235"}, Caso{0.4, "###", ""}, Caso{2.5, "###0", "3"},
                      Caso{-2.5, "###0", "-3"}, Caso{-0.4, "######0", "0"}, Caso{300, "#######0.#0", "300.00"},
                      Caso{1234567.5, "#######", "1234568"}, Caso{80.0, "#0.0", "80.0"}));

TEST(Semplice, SetteCifreSenzaZeriFinali)
{
    EXPECT_EQ(risultati::Semplice(300.0f), "300");
    EXPECT_EQ(risultati::Semplice(62.5f), "62.5");
    EXPECT_EQ(risultati::Semplice(9.3333333f), "9.333333");
    EXPECT_EQ(risultati::Semplice(-12), "-12");
}

}  // namespace
