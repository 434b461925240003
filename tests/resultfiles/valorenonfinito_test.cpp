// The refusal of a computed value that is not finite: which value it names, and the place asked
// for only when it is needed.
#include "resultfiles/valorenonfinito.h"

#include "nomicasi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Analisi::RichiediFiniti;
using Analisi::ValoreNonFinito;

// RichiediFiniti takes a list of values and a function that gives the place, and throws
// ValoreNonFinito at the first value that is infinite or not a number. Each NonFinito case
// supplies one such value and the text expected for it in the message.
struct NonFinito {
    const char* nome;
    double valore;
    const char* testo;  // as the box names it
};

class ValoriNonFiniti : public ::testing::TestWithParam<NonFinito> {};

TEST_P(ValoriNonFiniti, TheFirstOneIsNamedWithThePlace)
{
    // -2.5e38 is large but finite and must pass. The closing NaN must not be the one named: in the
    // infinity cases the message says inf or -inf, not nan.
    EXPECT_THAT([] { RichiediFiniti({1.0, -2.5e38, GetParam().valore, std::nan("")}, [] { return "Quota 2  Setto 3"; }); },
                ::testing::ThrowsMessage<ValoreNonFinito>(::testing::StrEq(
                    std::string("Risultato non finito (") + GetParam().testo
                    + "): un dato del progetto è troppo grande per il calcolo. Controllare i pesi specifici, le "
                      "incidenze dei solai e i carichi.\r\nQuota 2  Setto 3")));
}

INSTANTIATE_TEST_SUITE_P(Casi, ValoriNonFiniti,
                         ::testing::Values(NonFinito{"Infinito", std::numeric_limits<double>::infinity(), "inf"},
                                           NonFinito{"InfinitoNegativo", -std::numeric_limits<double>::infinity(),
                                                     "-inf"},
                                           NonFinito{"NonUnNumero", std::nan(""), "nan"}),
                         PerNome());

TEST(ValoriFiniti, PassWithoutAskingThePlace)
{
    int chiesto = 0;
    // Zero, the largest negative magnitude and the smallest denormal are the edges of the finite
    // range; none may be refused or cause the place to be built.
    RichiediFiniti({0.0, -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}, [&chiesto] {
        ++chiesto;
        return std::string();
    });
    EXPECT_EQ(chiesto, 0);
}

}  // namespace
