// The commands that do nothing by design: each identifier is routed to its handler's name, and
// the handler leaves the model as it is (the dispatcher still repaints the view after it).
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
