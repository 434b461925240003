// The storey-level dialog in the core: the checks of "OK" over the storeys last confirmed and the
// row it writes into the manager's list.
#pragma once

#include "editing/gestionequote.h"

#include <cstdint>
#include <optional>
#include <string>

namespace editing {

inline constexpr int32_t ColoreQuotaNuova = 0x808000;  // red 0, green 128, blue 128

struct CampiQuota {
    std::string quota;
    bool sismico = true;
    bool vedi = true;
    int32_t colore = ColoreQuotaNuova;
    std::string solaio;
    std::string cordolo;
};

// The boxes of the dialog in the order "OK" reads them.
enum class CasellaQuota { Quota, Solaio, Cordolo };

struct EsitoQuota {
    std::optional<RigaQuota> riga;         // the row to write when every check passed
    std::optional<CasellaQuota> errata;    // the box to mark otherwise
};

// `modificata`: 0 for a new storey, otherwise the position of the edited row. Shows the refusal
// messages; a level is compared once rounded as the model keeps it.
EsitoQuota ConfermaQuota(const CampiQuota& campi, int modificata);

}  // namespace editing
