#include "platform/larghezzepannelli.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace platform {

namespace {

int Somma(const std::vector<int>& valori) { return std::accumulate(valori.begin(), valori.end(), 0); }

// The values cut down to one level, as high as lets them add up to `totale`: the largest give
// first, each down to the next largest; the pixels a level cannot share evenly go to the first
// of the values it cuts.
std::vector<int> Livella(const std::vector<int>& valori, int totale)
{
    if (Somma(valori) <= totale)
        return valori;
    std::vector<int> ordinati = valori;
    std::sort(ordinati.begin(), ordinati.end());
    int livello = 0;
    int sotto = 0;  // the sum of the values below the level
    for (std::size_t i = 0; i < ordinati.size(); ++i) {
        const int sopra = static_cast<int>(ordinati.size() - i);  // the values the level cuts
        livello = std::max(0, (totale - sotto) / sopra);
        if (livello < ordinati[i])
            break;
        sotto += ordinati[i];
    }
    std::vector<int> livellati(valori.size());
    int avanzo = totale;
    for (std::size_t i = 0; i < valori.size(); ++i)
        avanzo -= livellati[i] = std::min(valori[i], livello);
    for (std::size_t i = 0; i < valori.size() && avanzo > 0; ++i)
        if (valori[i] > livello) {
            ++livellati[i];
            --avanzo;
        }
    return livellati;
}

}  // namespace

std::vector<int> LarghezzePannelli(const std::vector<MisurePannello>& pannelli, int spazio, int minima)
{
    std::vector<int> testi;
    std::vector<int> margini;  // what each panel has beyond its text
    for (const MisurePannello& p : pannelli) {
        testi.push_back(std::max(p.testo, minima));
        margini.push_back(std::max(p.propria - testi.back(), 0));
    }
    std::vector<int> larghezze;
    if (Somma(testi) <= spazio) {
        const std::vector<int> resto = Livella(margini, spazio - Somma(testi));
        for (std::size_t i = 0; i < pannelli.size(); ++i)
            larghezze.push_back(testi[i] + resto[i]);
        return larghezze;
    }
    larghezze = Livella(testi, spazio);
    for (int& larghezza : larghezze)
        larghezza = std::max(larghezza, minima);
    return larghezze;
}

}  // namespace platform
