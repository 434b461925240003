/*
 * Holds the colour rules the maps share: the colour of a legend row, the writing of a map onto the
 * panels, the legend's size and the ten-class scale. A map pairs ColoreRiga with a row or class
 * number, so the legend and the panels agree as long as both use the same number.
 */
#include "results/mappacolori.h"

#include "model/globals.h"
#include "model/quote.h"
#include "platform/spaziotitolo.h"
#include "results/tabella.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace risultati {

namespace {

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The standard 16-colour palette by index.
constexpr std::array<int32_t, 16> Palette = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255),
};

// Hues a golden angle apart, so that no two rows after the fifteenth look alike.
int32_t ColoreEsteso(std::size_t n)
{
    // For n = 0 the hue is 30 degrees, or 0.5 of a 60-degree sector, which gives red 217, green
    // 146, blue 76.
    const double tinta = std::fmod(30.0 + static_cast<double>(n) * 137.508, 360.0) / 60.0;
    const double v = 0.85, s = 0.65;
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(tinta, 2.0) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(tinta)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    const auto byte = [m](double v) { return static_cast<int>(std::lround((v + m) * 255)); };
    return Rgb(byte(r), byte(g), byte(b));
}

}  // namespace

int32_t ColoreRiga(std::size_t riga)
{
    // Rows count from 1; index 15, white, is left out because it is the neutral colour.
    if (riga >= 1 && riga <= 15)
        return Palette[15 - riga];
    return ColoreEsteso(riga - 16);
}

const int32_t* ColoreDi(const MappaColori& mappa, const Cpannello& pannello)
{
    // Panels are matched by address. The pointer returned lies inside the map.
    for (const auto& [p, colore] : mappa.colori)
        if (p.get() == &pannello)
            return &colore;
    return nullptr;
}

void ApplicaColori(const MappaColori& mappa)
{
    // The reset comes first, or it would wipe the new colours; without it those of an earlier map
    // would remain.
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro)
            pannello->Col = ColoreNeutro;
    for (const auto& [pannello, colore] : mappa.colori)
        pannello->Col = colore;
}

int AltezzaLegenda(std::size_t righe) { return 116 + 30 * (static_cast<int>(std::max<std::size_t>(righe, 1)) - 1); }

int LarghezzaLegenda(int larghezzaTitolo) { return std::max(160, platform::LarghezzaConTitolo(larghezzaTitolo)); }

double ScalaDieciClassi::Soglia(int classe) const { return minimo + (classe - 1) * ((massimo - minimo) / 9); }

int ScalaDieciClassi::Classe(double valore) const
{
    // With minimum 0 and maximum 9 the step is 1, so 3.5 passes t_4 = 3 and stops at t_5 = 4:
    // class 5. If all values are equal, they fall in class 1.
    for (int k = 1; k <= 10; ++k)
        if (valore <= Soglia(k))
            return k;
    return 10;
}

ScalaDieciClassi ScalaDi(const std::vector<double>& valori)
{
    ScalaDieciClassi scala;
    for (double v : valori)
        scala.massimo = std::max(scala.massimo, v);
    // Starting from the maximum rather than 0 lets {3, 5} give a minimum of 3.
    scala.minimo = scala.massimo;
    for (double v : valori)
        scala.minimo = std::min(scala.minimo, v);
    return scala;
}

}  // namespace risultati
