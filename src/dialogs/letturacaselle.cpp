#include "dialogs/letturacaselle.h"

#include "textio/numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace dialogs {

std::optional<double> LeggiNumero(std::string_view testo) { return textio::ParseNumber(testo); }

std::optional<float> LeggiSingolo(std::string_view testo)
{
    const auto valore = LeggiNumero(testo);
    if (!valore || std::fabs(*valore) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*valore);
}

double LeggiTollerante(std::string_view testo)
{
    std::string senzaSpazi;
    for (const char c : testo)
        if (c != ' ' && c != '\t')
            senzaSpazi += c;
    try {
        return textio::LeadingNumber(senzaSpazi);
    } catch (const textio::OverflowError&) {
        return 0;
    }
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
    if (valore && ammesso && !ammesso(*valore))
        valore.reset();
    return Registra(casella, valore);
}

std::optional<float> LetturaCaselle::Singolo(int casella, std::string_view testo)
{
    return Registra(casella, LeggiSingolo(testo));
}

std::optional<int16_t> LetturaCaselle::Intero16(int casella, std::string_view testo, const Condizione& ammesso)
{
    std::optional<int16_t> intero;
    if (const auto valore = LeggiNumero(testo); valore && (!ammesso || ammesso(*valore)))
        intero = Arrotonda16(*valore);
    return Registra(casella, intero);
}

}  // namespace dialogs
