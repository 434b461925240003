// The maps of the result files: the static stresses and the soil pressures in ten classes,
// and the checks of piers and seismic walls in green and red. Each stores what it reads on the
// piers or walls (Grafica) and gives none, after the box "Impossibile leggere il File " and the
// path, when a file does not cover every element it colours.
#pragma once

#include "model/grafica.h"
#include "results/mappacolori.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace risultati {

// "STATICAINTESTA", "STATICAINMEZZERIA", "STATICAALPIEDE" or "FONDAZIONE". A panel takes the
// class of its first pier, or of its first wall for the seismic soil pressure, whose failed
// foundations (pressure 0) stay out of the scale and have their own row "non verificato".
std::optional<MappaColori> MappaTensioni(const std::string& tipoRes);

// "VERFLESSIONE", "VERPRESSOFLESSIONE", "VERSISMAORTO" or "VERSISMASLU": a panel is red when
// any of its piers or walls fails, green when one passes and none fails, neutral otherwise.
std::optional<MappaColori> MappaVerifiche(const std::string& tipoRes);

// An outcome stored on a pier or wall, and the panel it belongs to.
struct Esito {
    std::shared_ptr<Cpannello> pannello;
    const GraficaValue* esito;
};

// The two rows "VERIFICATO" and "NON VERIFICATO"; whatever the order of the outcomes, a panel
// is red when any of them is "NON VERIFICA", green when one is "VERIFICA"; other texts count
// for nothing.
MappaColori MappaVerdeRosso(std::string titolo, const std::vector<Esito>& esiti);

}  // namespace risultati
