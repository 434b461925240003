#include "model/progettoaperto.h"

#include <map>
#include <utility>

namespace globals {

namespace {

std::map<uint64_t, std::function<void()>>& Seguaci()
{
    static std::map<uint64_t, std::function<void()>> seguaci;
    return seguaci;
}

uint64_t prossimo = 0;

}  // namespace

SeguiProgetto::SeguiProgetto(std::function<void()> chiuso) : numero_(++prossimo)
{
    Seguaci().emplace(numero_, std::move(chiuso));
}

SeguiProgetto::~SeguiProgetto() { Seguaci().erase(numero_); }

// One at a time off the list: a follower told may end others, which leave it themselves.
void ChiudiProgetto()
{
    auto& seguaci = Seguaci();
    while (!seguaci.empty()) {
        const std::function<void()> chiuso = std::move(seguaci.begin()->second);
        seguaci.erase(seguaci.begin());
        chiuso();
    }
}

}  // namespace globals
