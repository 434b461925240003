#include "platform/dentroschermo.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `lunghezza` centred on [inizio, inizio + estensione), within the area's span.
int Centrato(int inizio, int estensione, int lunghezza, int areaInizio, int areaLunghezza)
{
    const int centrato = inizio + (estensione - lunghezza) / 2;
    return std::clamp(centrato, areaInizio, areaInizio + areaLunghezza - lunghezza);
}

}  // namespace

Rettangolo SopraDentroArea(const Rettangolo& sotto, int larghezza, int altezza, const Rettangolo& area)
{
    Rettangolo r;
    r.larghezza = std::clamp(larghezza, 0, std::max(area.larghezza, 0));
    r.altezza = std::clamp(altezza, 0, std::max(area.altezza, 0));
    r.x = Centrato(sotto.x, sotto.larghezza, r.larghezza, area.x, area.larghezza);
    r.y = Centrato(sotto.y, sotto.altezza, r.altezza, area.y, area.altezza);
    return r;
}

}  // namespace platform
