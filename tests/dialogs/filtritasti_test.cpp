#include "dialogs/filtritasti.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

// The keys each filter lets through among these.
const std::u32string Tasti = U"0123456789-.,a+ \b\r";

struct Caso {
    FiltroTasti filtro;
    std::u32string passano;
    bool invioAvanza;
    bool beep;  // for the keys that are dropped
};

class FiltriTasti : public testing::TestWithParam<Caso> {};

TEST_P(FiltriTasti, LetThroughOnlyTheirKeys)
{
    const Caso& caso = GetParam();
    for (const char32_t tasto : Tasti) {
        const EsitoTasto esito = FiltraTasto(caso.filtro, tasto);
        const bool atteso = caso.passano.find(tasto) != std::u32string::npos;
        EXPECT_EQ(esito.passa, atteso) << "key " << static_cast<int>(tasto);
        EXPECT_EQ(esito.segnaleAcustico, caso.beep && !atteso) << "key " << static_cast<int>(tasto);
        EXPECT_EQ(esito.campoSuccessivo, caso.invioAvanza && tasto == TastoInvio) << "key " << static_cast<int>(tasto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    IFiltri, FiltriTasti,
    testing::Values(Caso{FiltroTasti::Intero, U"0123456789-\b", true, false},
                    Caso{FiltroTasti::Decimale, U"0123456789-.\b", true, false},
                    Caso{FiltroTasti::InteroSenzaInvio, U"0123456789-\b", false, false},
                    Caso{FiltroTasti::DecimaleSenzaSegno, U"0123456789.\b", false, false},
                    Caso{FiltroTasti::DecimaleSenzaSegnoConInvio, U"0123456789.\b", true, false},
                    Caso{FiltroTasti::Conteggio, U"0123456789\b", false, true}));

TEST(FiltriTasti, EnterItselfNeverReachesTheBox)
{
    EXPECT_FALSE(FiltraTasto(FiltroTasti::Intero, TastoInvio).passa);
    EXPECT_FALSE(FiltraTasto(FiltroTasti::Decimale, TastoInvio).passa);
}

}  // namespace
}  // namespace dialogs
