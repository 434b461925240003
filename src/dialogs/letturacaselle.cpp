/*
 * Turns the texts of boxes into numbers, either strictly or with a blank box read as zero. The
 * free functions convert; the LetturaCaselle methods convert, apply the caller's condition and
 * pass the outcome through Registra to Verifica, which keeps the shared result. Boxes must be read
 * in the order in which errors are to be reported, because the first failure stops all later
 * recording.
 */
#include "dialogs/letturacaselle.h"

#include "textio/numbers.h"
#include "textio/trim.h"

#include <cmath>
#include <limits>
#include <string>

namespace dialogs {

namespace {

// A NaN fails too, since its comparison is false.
bool EntroSingolo(double valore) { return std::fabs(valore) <= std::numeric_limits<float>::max(); }

std::string SenzaSpazi(std::string_view testo)
{
    std::string senzaSpazi;
    for (const char c : testo)
        if (c != ' ' && c != '\t')
            senzaSpazi += c;
    return senzaSpazi;
}

// The value when it passes `ammesso`.
template <typename T>
std::optional<T> Ammesso(std::optional<T> valore, const LetturaCaselle::Condizione& ammesso)
{
    // An empty `ammesso` accepts any value; a missing value stays missing and the condition is not
    // called.
    if (valore && ammesso && !ammesso(static_cast<double>(*valore)))
        return std::nullopt;
    return valore;
}

}  // namespace

std::optional<double> LeggiNumero(std::string_view testo) { return textio::ParseNumber(testo); }

std::optional<float> LeggiSingolo(std::string_view testo)
{
    const auto valore = LeggiNumero(testo);
    if (!valore || !EntroSingolo(*valore))
        return std::nullopt;
    // The range is checked before the narrowing, because converting a double outside float's range
    // is undefined.
    return static_cast<float>(*valore);
}

// Blanks inside the number are removed first, so "1 250" is read as "1250"; an overflow gives 0
// rather than an exception.
double LeggiTollerante(std::string_view testo)
{
    try {
        return textio::LeadingNumber(SenzaSpazi(testo));
    } catch (const textio::OverflowError&) {
        return 0;
    }
}

std::optional<float> LeggiTolleranteSingolo(std::string_view testo)
{
    // Only a blank text becomes 0; any other text must still pass LeggiSingolo.
    if (textio::TrimBlanks(testo).empty())
        return 0.0f;
    return LeggiSingolo(testo);
}

std::optional<int16_t> Arrotonda16(double valore)
{
    try {
        return textio::RoundToInt16(valore);
    } catch (const textio::OverflowError&) {
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> LetturaCaselle::Registra(int casella, std::optional<T> valore)
{
    if (!Verifica(casella, valore.has_value()))
        return std::nullopt;
    return valore;
}

// If box 1 is good, 2 wrong and 3 good, `corrette` holds only 1 and `errata` stays 2: box 3
// returns false and is not recorded.
bool LetturaCaselle::Verifica(int casella, bool corretta)
{
    if (esito_.errata)
        return false;
    if (!corretta) {
        esito_.errata = casella;
        return false;
    }
    esito_.corrette.push_back(casella);
    return true;
}

std::optional<double> LetturaCaselle::Numero(int casella, std::string_view testo, const Condizione& ammesso)
{
    auto valore = LeggiNumero(testo);
    // The value remains a double, but one too large for a float is refused.
    if (valore && !EntroSingolo(*valore))
        valore.reset();
    return Registra(casella, Ammesso(valore, ammesso));
}

std::optional<float> LetturaCaselle::Singolo(int casella, std::string_view testo, const Condizione& ammesso)
{
    return Registra(casella, Ammesso(LeggiSingolo(testo), ammesso));
}

std::optional<int16_t> LetturaCaselle::Intero16(int casella, std::string_view testo, const Condizione& ammesso)
{
    std::optional<int16_t> intero;
    // The condition sees the value before rounding: with a limit of 10, 10.4 is refused although
    // it would round to 10. A value too large for 16 bits leaves `intero` empty, and the box is
    // recorded as wrong.
    if (const auto valore = Ammesso(LeggiNumero(testo), ammesso))
        intero = Arrotonda16(*valore);
    return Registra(casella, intero);
}

std::optional<float> LetturaCaselle::Tollerante(int casella, std::string_view testo, const Condizione& ammesso)
{
    return Registra(casella, Ammesso(LeggiTolleranteSingolo(testo), ammesso));
}

std::optional<int16_t> LetturaCaselle::Tollerante16(int casella, std::string_view testo, const Condizione& ammesso)
{
    std::optional<int16_t> intero;
    // A blank box reaches the condition as 0, so a condition that demands a positive value refuses
    // it.
    if (const auto valore = Ammesso(LeggiTolleranteSingolo(testo), ammesso))
        intero = Arrotonda16(*valore);
    return Registra(casella, intero);
}

}  // namespace dialogs
