/*
 * Checks how the text of a box becomes a number and where a dialog is placed, without any window.
 * Strict functions want the whole text to be a number, tolerant ones make allowances, and
 * LetturaCaselle runs such readings over numbered boxes, keeping the right ones and the first
 * wrong one. Failure is an empty result, not a special number. The placing tests compute a corner
 * from the sizes of screen and window.
 */
#include "dialogs/collocazione.h"
#include "dialogs/letturacaselle.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(LetturaStretta, WholeTextMustBeANumberWithAPoint)
{
    // Blanks around the number are ignored, but a comma is no decimal point here, and text after
    // the number makes it fail.
    EXPECT_EQ(LeggiNumero("33.33"), 33.33);
    EXPECT_EQ(LeggiNumero(" -12 "), -12.0);
    EXPECT_EQ(LeggiNumero("1e3"), 1000.0);
    EXPECT_FALSE(LeggiNumero(""));
    EXPECT_FALSE(LeggiNumero("   "));
    EXPECT_FALSE(LeggiNumero("12,5"));
    EXPECT_FALSE(LeggiNumero("12abc"));
    EXPECT_FALSE(LeggiNumero("-"));
    EXPECT_FALSE(LeggiNumero("."));
}

TEST(LetturaStretta, ASingleRefusesWhatItCannotHold)
{
    EXPECT_EQ(LeggiSingolo("12.5"), 12.5f);
    // A finite double, but beyond the largest float, about 3.4e38: it is refused rather than
    // turned into infinity.
    EXPECT_FALSE(LeggiSingolo("1e39"));
    EXPECT_FALSE(LeggiSingolo("-1e39"));
}

TEST(LetturaTollerante, TakesTheNumberAtTheStartBlanksIgnored)
{
    EXPECT_EQ(LeggiTollerante("12.5 cm"), 12.5);
    // Blanks inside the number are skipped too, so "1 2" reads as 12. This reading has no failure:
    // text without a number, or one too large for a double, gives 0.
    EXPECT_EQ(LeggiTollerante(" 1 2"), 12.0);
    EXPECT_EQ(LeggiTollerante("abc"), 0.0);
    EXPECT_EQ(LeggiTollerante(""), 0.0);
    EXPECT_EQ(LeggiTollerante("1e999"), 0.0);
}

TEST(LetturaTollerante, AStoredValueIsOneWholeNumberOrAnEmptyBox)
{
    // Unlike the reading above, this one tells an empty box, which is 0, from wrong text, which
    // gives no value.
    EXPECT_EQ(LeggiTolleranteSingolo(""), 0.0f);
    EXPECT_EQ(LeggiTolleranteSingolo("  "), 0.0f);
    EXPECT_EQ(LeggiTolleranteSingolo(" 12.5 "), 12.5f);
    EXPECT_EQ(LeggiTolleranteSingolo("-3"), -3.0f);
    EXPECT_EQ(LeggiTolleranteSingolo("+3"), 3.0f);
    EXPECT_EQ(LeggiTolleranteSingolo("1e3"), 1000.0f);
    EXPECT_FALSE(LeggiTolleranteSingolo("12.5 cm"));
    EXPECT_FALSE(LeggiTolleranteSingolo("abc"));
    EXPECT_FALSE(LeggiTolleranteSingolo("12,5"));
    EXPECT_FALSE(LeggiTolleranteSingolo("1e50"));
    EXPECT_FALSE(LeggiTolleranteSingolo("-1e39"));
    EXPECT_FALSE(LeggiTolleranteSingolo("1e999"));
}

TEST(Arrotondamento, HalvesGoToTheEvenOneWithinSixteenBits)
{
    EXPECT_EQ(Arrotonda16(30.5), 30);
    EXPECT_EQ(Arrotonda16(31.5), 32);
    EXPECT_EQ(Arrotonda16(-2.5), -2);
    EXPECT_EQ(Arrotonda16(32767.4), 32767);
    EXPECT_EQ(Arrotonda16(-32768), -32768);
    // The range applies to the rounded value: 32767.4 rounds to 32767 and fits, 32767.5 rounds to
    // 32768 and does not.
    EXPECT_FALSE(Arrotonda16(32767.5));
    EXPECT_FALSE(Arrotonda16(-32769));
}

TEST(LetturaCaselle, StopsAtTheFirstWrongBox)
{
    LetturaCaselle lettura;
    EXPECT_EQ(lettura.Intero16(0, "3", [](double v) { return v >= 1; }), 3);
    EXPECT_EQ(lettura.Numero(1, "200"), 200.0);
    EXPECT_FALSE(lettura.Numero(2, "x"));
    EXPECT_FALSE(lettura.Numero(3, "5"));  // not read after the wrong one
    EXPECT_FALSE(lettura.Valide());
    // Box 3 is in neither result although its text is good, because reading stopped at box 2.
    EXPECT_EQ(lettura.Esito().corrette, (std::vector<int>{0, 1}));
    EXPECT_EQ(lettura.Esito().errata, 2);
}

TEST(LetturaCaselle, ConditionsAndRangeMakeABoxWrong)
{
    LetturaCaselle sotto;
    EXPECT_FALSE(sotto.Intero16(0, "0", [](double v) { return v >= 1; }));
    EXPECT_EQ(sotto.Esito().errata, 0);

    LetturaCaselle fuori;
    EXPECT_FALSE(fuori.Intero16(0, "40000"));
    EXPECT_EQ(fuori.Esito().errata, 0);

    LetturaCaselle propria;
    // Verifica records a verdict the caller has reached, with the same bookkeeping as the
    // readings.
    EXPECT_TRUE(propria.Verifica(0, true));
    EXPECT_FALSE(propria.Verifica(1, false));
    EXPECT_EQ(propria.Esito().corrette, (std::vector<int>{0}));
    EXPECT_EQ(propria.Esito().errata, 1);
}

struct CasoCampo {
    const char* testo;
    bool numero, singolo, intero16, tollerante, tollerante16;
};

// What each reading of a box takes: not finite, beyond the field, empty, negative.
TEST(LetturaCaselle, EachFieldRefusesWhatItCannotHold)
{
    // The flags follow the order of the fields. "12.5" suits the 16-bit readings because they
    // round, while "1e9" fits a float but not 16 bits. Only the tolerant readings take the empty
    // box, and even they refuse "2.5x", which LeggiTollerante would read as 2.5.
    const CasoCampo casi[] = {
        {"12.5", true, true, true, true, true},     {"", false, false, false, true, true},
        {"1e50", false, false, false, false, false}, {"inf", false, false, false, false, false},
        {"nan", false, false, false, false, false},  {"1e9", true, true, false, true, false},
        {"-40000", true, true, false, true, false},  {"12,5", false, false, false, false, false},
        {"2,5,3", false, false, false, false, false}, {"2.5.3", false, false, false, false, false},
        {"2-5", false, false, false, false, false},  {"2.5-", false, false, false, false, false},
        {"2.5x", false, false, false, false, false}, {"-", false, false, false, false, false},
    };
    for (const CasoCampo& c : casi) {
        // A new reader for each call, since after one failure the same reader would refuse
        // everything that follows.
        EXPECT_EQ(LetturaCaselle().Numero(0, c.testo).has_value(), c.numero) << c.testo;
        EXPECT_EQ(LetturaCaselle().Singolo(0, c.testo).has_value(), c.singolo) << c.testo;
        EXPECT_EQ(LetturaCaselle().Intero16(0, c.testo).has_value(), c.intero16) << c.testo;
        EXPECT_EQ(LetturaCaselle().Tollerante(0, c.testo).has_value(), c.tollerante) << c.testo;
        EXPECT_EQ(LetturaCaselle().Tollerante16(0, c.testo).has_value(), c.tollerante16) << c.testo;
    }
    // "-0.1" would round to 0, so the 16-bit readings must test the condition before rounding.
    for (const char* negativo : {"-5", "-0.1"}) {
        EXPECT_FALSE(LetturaCaselle().Numero(0, negativo, NonNegativo)) << negativo;
        EXPECT_FALSE(LetturaCaselle().Singolo(0, negativo, NonNegativo)) << negativo;
        EXPECT_FALSE(LetturaCaselle().Intero16(0, negativo, NonNegativo)) << negativo;
        EXPECT_FALSE(LetturaCaselle().Tollerante(0, negativo, NonNegativo)) << negativo;
        EXPECT_FALSE(LetturaCaselle().Tollerante16(0, negativo, NonNegativo)) << negativo;
    }
    EXPECT_EQ(LetturaCaselle().Tollerante16(0, "0", NonNegativo), 0);
}

TEST(Collocazione, QuarterAndCentreOfTheScreen)
{
    // A share of the free space on each axis: (1024 - 400) / 4 = 156 and (768 - 200) / 4 = 142,
    // and half of each for the centre.
    EXPECT_EQ(Colloca(Collocazione::AlQuarto, {1024, 768}, {400, 200}), (Angolo{156, 142}));
    EXPECT_EQ(Colloca(Collocazione::AlCentro, {1024, 768}, {400, 200}), (Angolo{312, 284}));
}

TEST(Collocazione, ASixthOfTheScreenAndTheLeftBorderAtAQuarterDown)
{
    // 624 / 6 = 104, and 568 / 6 = 94.67 is cut to 94.
    EXPECT_EQ(Colloca(Collocazione::AlSesto, {1024, 768}, {400, 200}), (Angolo{104, 94}));
    // 10 twips from the left border: less than one pixel.
    EXPECT_EQ(Colloca(Collocazione::AlBordoSinistro, {1024, 768}, {400, 200}), (Angolo{0, 142}));
}

TEST(Collocazione, TopLeftLeavesAThirtiethAcrossAndATenthDown)
{
    // 624 / 30 = 20.8 and 568 / 10 = 56.8 both lose their fraction; the second case divides
    // evenly, 1500 / 30 and 700 / 10.
    EXPECT_EQ(Colloca(Collocazione::InAltoASinistra, {1024, 768}, {400, 200}), (Angolo{20, 56}));
    EXPECT_EQ(Colloca(Collocazione::InAltoASinistra, {1920, 1080}, {420, 380}), (Angolo{50, 70}));
}

}  // namespace
}  // namespace dialogs
