// The rules of the view-parameters pane's boxes and the zoom dialog's factors.
#include "view3d/parametrivista.h"

#include <gtest/gtest.h>

namespace {

using FrmVisualizza::LeggiCasella;
using FrmVisualizza::Lettura;
using Esito = FrmVisualizza::Lettura::Esito;

// Each row gives the text of a box, the largest value it takes and the expected reading. Halves go
// to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values over the limit are refused, not
// clamped: 10000 passes a limit of 10000 and 10001 does not. Empty text, blanks and a plain 0 give
// the default Lettura, while 0.2 is a value that rounds to 0. A negative is refused even when it
// would round to 0, as -0.2 would.
TEST(ParametriVista, GridBoxesTakeValuesUpToTheirLimitRoundedHalfToEvenAndRefuseWhatTheyCannotHold)
{
    struct Caso {
        const char* testo;
        int32_t limite;
        Lettura atteso;
    };
    const Caso casi[] = {
        {"60", 500, {Esito::Valore, 60}},    {"2.5", 500, {Esito::Valore, 2}},   {"3.5", 500, {Esito::Valore, 4}},
        {"500", 500, {Esito::Valore, 500}},  {"600", 500, {Esito::Rifiutato, 0}}, {"0", 500, {}},
        {"-5", 500, {Esito::Rifiutato, 0}},  {"abc", 500, {Esito::Rifiutato, 0}}, {"", 500, {}},
        {"-", 500, {Esito::Rifiutato, 0}},   {"2.5.3", 500, {Esito::Rifiutato, 0}}, {"2-5", 500, {Esito::Rifiutato, 0}},
        {"2.5x", 500, {Esito::Rifiutato, 0}}, {"  ", 500, {}},                    {"12,5", 500, {Esito::Rifiutato, 0}},
        {"1e50", 500, {Esito::Rifiutato, 0}},
        {"1e400", 500, {Esito::Rifiutato, 0}}, {"-0.2", 500, {Esito::Rifiutato, 0}}, {"0.2", 500, {Esito::Valore, 0}},
        {"10000", 10000, {Esito::Valore, 10000}}, {"10001", 10000, {Esito::Rifiutato, 0}},
        {"40000", 32767, {Esito::Rifiutato, 0}},  {"25", 32767, {Esito::Valore, 25}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LeggiCasella(c.testo, c.limite), c.atteso) << c.testo;
}

TEST(ParametriVista, NodeSizesAndZoomFactors)
{
    EXPECT_EQ(FrmVisualizza::GrandezzeNodi().size(), 15u);
    ASSERT_EQ(FrmZoomX::Voci().size(), 11u);
    // The index follows the order of the list, which runs from large factors to small: 5 at index
    // 0, 1 at 4, 0.5 at 6 and 0.05 at 10, the last entry.
    EXPECT_STREQ(FrmZoomX::Voci()[6], "0.50");
    EXPECT_FLOAT_EQ(FrmZoomX::Fattore(6), 0.5f);
    EXPECT_FLOAT_EQ(FrmZoomX::Fattore(0), 5.0f);
    EXPECT_FLOAT_EQ(FrmZoomX::Fattore(10), 0.05f);
    EXPECT_FLOAT_EQ(FrmZoomX::Fattore(4), 1.0f);
}

}  // namespace
