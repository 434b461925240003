/*
 * Checks the key rules of the numeric boxes as plain functions, with no widget. Every filter is
 * run over one shared set of keys, and each key's outcome is compared on three points: whether it
 * passes, whether it beeps and whether it moves to the next field. The comma's change into a point
 * and the acceptance of negative quantities are separate functions, tested apart.
 */
#include "dialogs/filtritasti.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <string>

namespace dialogs {
namespace {

// The keys each filter lets through among these.
const std::u32string Tasti = U"0123456789-.,a+ \b\r";

// `passano` must be complete: a key of the shared set that is missing from it is expected to be
// dropped.
struct Caso {
    FiltroTasti filtro;
    std::u32string passano;
    bool invioAvanza;
    bool beep;  // for the keys that are dropped
    const char* nome = "";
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
        // Moving on is independent of passing: with Intero, Enter is dropped and still moves to
        // the next field.
        EXPECT_EQ(esito.campoSuccessivo, caso.invioAvanza && tasto == TastoInvio) << "key " << static_cast<int>(tasto);
    }
}

// The first seven filters let the same keys through, the minus included even for the unsigned
// ones; they differ in whether Enter moves on and, for Conteggio, in the beep.
INSTANTIATE_TEST_SUITE_P(
    IFiltri, FiltriTasti,
    testing::Values(Caso{FiltroTasti::Intero, U"0123456789-.,\b", true, false, "Intero"},
                    Caso{FiltroTasti::Decimale, U"0123456789-.,\b", true, false, "Decimale"},
                    Caso{FiltroTasti::InteroSenzaInvio, U"0123456789-.,\b", false, false, "InteroSenzaInvio"},
                    Caso{FiltroTasti::InteroSenzaSegno, U"0123456789-.,\b", true, false, "InteroSenzaSegno"},
                    Caso{FiltroTasti::DecimaleSenzaSegno, U"0123456789-.,\b", false, false, "DecimaleSenzaSegno"},
                    Caso{FiltroTasti::DecimaleSenzaSegnoConInvio, U"0123456789-.,\b", true, false, "DecimaleSenzaSegnoConInvio"},
                    Caso{FiltroTasti::Conteggio, U"0123456789-.,\b", false, true, "Conteggio"},
                    Caso{FiltroTasti::Libero, Tasti, false, false, "Libero"},
                    Caso{FiltroTasti::LiberoIntero, Tasti, false, false, "LiberoIntero"}),
    PerNome());

TEST(FiltriTasti, ACommaIsADecimalPointInEveryBox)
{
    EXPECT_EQ(CarattereInCasella(U','), U'.');
    // Ranging over the literal takes in its closing null as well, so zero too must come back
    // unchanged.
    for (const char32_t carattere : U"0123456789-.a+ ")
        EXPECT_EQ(CarattereInCasella(carattere), carattere) << static_cast<int>(carattere);
}

// Since the minus key passes the unsigned filters too, this answer is what tells them from the
// signed ones.
TEST(FiltriTasti, OnlyTheUnsignedFiltersRefuseANegativeQuantity)
{
    EXPECT_TRUE(AccettaNegativi(FiltroTasti::Intero));
    EXPECT_TRUE(AccettaNegativi(FiltroTasti::Decimale));
    EXPECT_TRUE(AccettaNegativi(FiltroTasti::InteroSenzaInvio));
    EXPECT_TRUE(AccettaNegativi(FiltroTasti::Libero));
    EXPECT_TRUE(AccettaNegativi(FiltroTasti::LiberoIntero));
    EXPECT_FALSE(AccettaNegativi(FiltroTasti::InteroSenzaSegno));
    EXPECT_FALSE(AccettaNegativi(FiltroTasti::DecimaleSenzaSegno));
    EXPECT_FALSE(AccettaNegativi(FiltroTasti::DecimaleSenzaSegnoConInvio));
    EXPECT_FALSE(AccettaNegativi(FiltroTasti::Conteggio));
}

TEST(FiltriTasti, EnterItselfNeverReachesTheBox)
{
    EXPECT_FALSE(FiltraTasto(FiltroTasti::Intero, TastoInvio).passa);
    EXPECT_FALSE(FiltraTasto(FiltroTasti::Decimale, TastoInvio).passa);
}

}  // namespace
}  // namespace dialogs
