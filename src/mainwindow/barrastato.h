// The status bar's texts and the two lists of the "Dati di Calcolo" toolbar: active storey
// and active material.
#pragma once

#include "platform/pannellistato.h"

#include <optional>
#include <string>
#include <vector>

namespace steelgenerale {

// Panels 1 to 3 from the active storey, material and thickness; the two calculation panels too
// when the project has a path (without one they keep their texts). An active storey that names
// no storey of the model shows as none.
void AggiornaBarraStato();

// Panels 4 and 6 alike from <base>.cal: done only while the project under its path has valid
// results.
void ScriviStatoCalcolo();

struct ContenutoListe {
    std::vector<std::string> Quote;       // "Quota n°2 (300 cm)"
    std::optional<int> QuotaSelezionata;  // 0-based line, none when no storey is active
    std::vector<std::string> Materiali;   // descriptions in model order
    std::optional<int> MaterialeSelezionato;
};

// What the two lists show for the model and the active storey and material.
ContenutoListe ContenutoListeBarra();

// A choice in list "Quota Attiva" (line counted from 1) or "Materiale Attivo", then the
// status bar refreshed. A line that names no storey leaves no storey active.
void ScegliQuota(int riga);
void ScegliMateriale(const std::string& descrizione);

}  // namespace steelgenerale
