// The panels of a storey by their end nodes, for the panels of the storey below: those whose
// start and end are each one of two nodes, in list order. Node keys are read as numbers
// rounded to 16 bits, once, in list order, start before end.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Cpannello;
struct Cquota;

namespace Analisi {

// The key of a node as the vertical-load check compares it; throws on a key that is no number.
int16_t ChiaveNodo(const std::string& chiave);

class PannelliSopra {
public:
    PannelliSopra() = default;  // no storey above
    explicit PannelliSopra(const Cquota& quota);

    // The panels whose start and end are each `a` or `b`, in list order.
    std::vector<const Cpannello*> Su(int16_t a, int16_t b) const;

private:
    std::unordered_map<uint32_t, std::vector<int32_t>> posizioni_;  // 0-based, by (start, end)
    std::vector<const Cpannello*> pannelli_;
};

}  // namespace Analisi
