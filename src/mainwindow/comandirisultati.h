// The result commands: colour maps of properties and results, the results chooser. Each
// checks that the results exist before it opens its window.
#pragma once

#include <string>

class FinestraPrincipale;

namespace comandirisultati {

// Fondazione: the soil pressures, seismic after a seismic analysis kind.
enum class Mappa { Normale, Snellezza, Sismica, Fondazione };

// A colour map of kind `tipoRes` ("SPESSORE", "VERSISMASLU", ...): nothing without a project
// path; the refusal box while <base>.cal is missing (results mode off, but for "Snellezza");
// for the seismic kinds (and the soil pressures of a seismic project, whose file only a seismic
// run writes), "Analisi Sismica non effettuata.." unless <base>.Tipocal records an ultimate- or
// damage-limit-state run. Otherwise results mode on and the map opened.
void MappaColori(FinestraPrincipale& finestra, const std::string& tipoRes, Mappa mappa);

// 1232: the same gate without touching results mode, then the results chooser.
void VerificaMuratura(FinestraPrincipale& finestra);

}  // namespace comandirisultati
