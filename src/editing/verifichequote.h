// The rules the storey rows must obey before they become the model's storeys.
#pragma once

#include "editing/gestionequote.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editing {

// A row's level as the model keeps it: rounded half to even; nullopt beyond 16 bits.
std::optional<int16_t> LivelloRiga(const std::string& testo);

// The first refusal of the rows as Chiudi would show it (text and title), nullopt when they pass:
// levels strictly ascending over all storeys, the openings of each existing storey within its
// height, the active storey visible.
struct Rifiuto {
    std::string testo;
    std::string titolo;
};
std::optional<Rifiuto> VerificaRighe(const std::vector<RigaQuota>& righe);

// "Cambia l'altezza della Nuova Quota," and "o scegli Annulla dalla finestra di dialogo." after
// `prima`.
std::string MessaggioQuota(const std::string& prima);

}  // namespace editing
