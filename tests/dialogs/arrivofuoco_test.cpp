// Which arrivals of the keyboard at a box select its whole text: those by which the user or the
// program goes to the box, not those by which the keyboard only comes back to it.
#include "dialogs/arrivofuoco.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace dialogs {
namespace {

struct CasoArrivo {
    std::string nome;
    ArrivoFuoco arrivo;
    bool seleziona;
};

void PrintTo(const CasoArrivo& caso, std::ostream* os) { *os << caso.nome; }

class Arrivo : public ::testing::TestWithParam<CasoArrivo> {};

TEST_P(Arrivo, SelectsTheTextOnlyWhenTheKeyboardIsSentToTheBox)
{
    EXPECT_EQ(SelezionaAllArrivo(GetParam().arrivo), GetParam().seleziona);
}

const CasoArrivo CasiArrivo[] = {
    {"Tab or a shortcut", ArrivoFuoco::Tasto, true},
    {"a click", ArrivoFuoco::Clic, true},
    {"the program's choice", ArrivoFuoco::Programma, true},
    {"its window opening", ArrivoFuoco::AperturaFinestra, true},
    {"back from a pop-up", ArrivoFuoco::RitornoDaTendina, false},
    {"back with its window", ArrivoFuoco::RitornoConFinestra, false},
};

INSTANTIATE_TEST_SUITE_P(, Arrivo, ::testing::ValuesIn(CasiArrivo), PerNome());

}  // namespace
}  // namespace dialogs
