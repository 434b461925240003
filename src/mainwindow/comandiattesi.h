// Commands whose handlers belong to subsystems not built yet: each identifier is routed to
// its handler's name, and the handler does nothing until its subsystem lands.
#pragma once

#include <cstdint>
#include <vector>

namespace comandiattesi {

struct Rotta {
    int32_t Id;
    const char* Gestore;  // "SubID_NODI_INSERISCINODO"
};

const std::vector<Rotta>& Rotte();

}  // namespace comandiattesi
