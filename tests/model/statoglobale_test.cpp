// The test programs' main() puts back the global state each test changed: the same test run
// twice in one process starts both times as at start-up.
#include "model/globals.h"
#include "model/quote.h"
#include "view3d/statoselezione.h"

#include "nomicasi.h"

#include <gtest/gtest.h>

namespace {

class StatoGlobale : public ::testing::TestWithParam<int> {};

TEST_P(StatoGlobale, EachTestStartsAsAtStartUpWhateverTheOneBeforeChanged)
{
    EXPECT_EQ(globals::QuoteEdificio, nullptr);
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_EQ(globals::ComuneOpera, "");
    EXPECT_EQ(globals::WinklerAttivo, 0);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    EXPECT_EQ(cad::FaseSelezione, 0);
    EXPECT_EQ(cad::PrimoNodo, "");

    globals::InizializzaModello();
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 5);
    globals::QuotaAttiva = 1;
    globals::ComuneOpera = "Assisi";
    globals::WinklerAttivo = 2;
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    cad::FaseSelezione = 1;
    cad::PrimoNodo = "3";
}

INSTANTIATE_TEST_SUITE_P(DueVolte, StatoGlobale, ::testing::Values(1, 2),
                         NomeDa([](int volta) { return volta == 1 ? "Prima" : "Seconda"; }));

}  // namespace
