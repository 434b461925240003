#include "results/maschere.h"

#include "textio/numbers.h"

#include <algorithm>
#include <cmath>

namespace risultati {

std::string FormatoMaschera(double valore, std::string_view maschera)
{
    const std::size_t punto = maschera.find('.');
    const std::string_view intera = maschera.substr(0, punto);
    const std::string_view decimali = punto == std::string_view::npos ? std::string_view() : maschera.substr(punto + 1);
    const auto d = static_cast<int>(decimali.size());

    const double cifre = std::round(std::fabs(valore) * std::pow(10.0, d));
    std::string testo = textio::DoubleToText(cifre);
    const auto minimo = static_cast<std::size_t>(d + 1);
    if (testo.size() < minimo)
        testo.insert(0, minimo - testo.size(), '0');
    std::string parteIntera = testo.substr(0, testo.size() - decimali.size());
    std::string parteDecimale = testo.substr(testo.size() - decimali.size());

    const auto zeriInteri = static_cast<std::size_t>(std::count(intera.begin(), intera.end(), '0'));
    if (parteIntera == "0" && zeriInteri == 0)
        parteIntera.clear();
    else if (parteIntera.size() < zeriInteri)
        parteIntera.insert(0, zeriInteri - parteIntera.size(), '0');
    while (!parteDecimale.empty() && decimali[parteDecimale.size() - 1] == '#' && parteDecimale.back() == '0')
        parteDecimale.pop_back();

    std::string risultato = parteIntera;
    if (!parteDecimale.empty())
        risultato += "." + parteDecimale;
    if (valore < 0 && cifre != 0)
        risultato = "-" + risultato;
    return risultato;
}

std::string Semplice(float valore) { return textio::SingleToText(valore); }

std::string Semplice(int32_t valore) { return textio::IntegerToText(valore); }

}  // namespace risultati
