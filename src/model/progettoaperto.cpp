#include "model/progettoaperto.h"

#include <map>
#include <utility>
#include <vector>

namespace globals {

namespace {

struct Seguace {
    std::function<void()> chiuso;
    std::function<void()> rinominato;
};

std::map<uint64_t, Seguace>& Seguaci()
{
    static std::map<uint64_t, Seguace> seguaci;
    return seguaci;
}

uint64_t prossimo = 0;

}  // namespace

SeguiProgetto::SeguiProgetto(std::function<void()> chiuso, std::function<void()> rinominato) : numero_(++prossimo)
{
    Seguaci().emplace(numero_, Seguace{std::move(chiuso), std::move(rinominato)});
}

SeguiProgetto::~SeguiProgetto() { Seguaci().erase(numero_); }

// One at a time off the list: a follower told may end others, which leave it themselves.
void ChiudiProgetto()
{
    auto& seguaci = Seguaci();
    while (!seguaci.empty()) {
        const std::function<void()> chiuso = std::move(seguaci.begin()->second.chiuso);
        seguaci.erase(seguaci.begin());
        chiuso();
    }
}

// By number, each looked up when its turn comes: a follower told may end others.
void RinominaProgetto()
{
    std::vector<uint64_t> numeri;
    for (const auto& [numero, seguace] : Seguaci())
        numeri.push_back(numero);
    for (const uint64_t numero : numeri)
        if (const auto seguace = Seguaci().find(numero); seguace != Seguaci().end() && seguace->second.rinominato) {
            const std::function<void()> rinominato = seguace->second.rinominato;
            rinominato();
        }
}

}  // namespace globals
