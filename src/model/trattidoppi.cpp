#include "model/trattidoppi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace cad {

namespace {

using Cella = std::pair<int64_t, int64_t>;

struct HashCella {
    std::size_t operator()(const Cella& c) const noexcept
    {
        const auto x = static_cast<uint64_t>(c.first), y = static_cast<uint64_t>(c.second);
        return std::hash<uint64_t>{}(x * 0x9E3779B97F4A7C15ULL ^ y);
    }
};

double Lunghezza(const TrattoInPianta& t)
{
    return std::hypot(double(t.second.first) - t.first.first, double(t.second.second) - t.first.second);
}

// A square grid over the plan. Each span is entered in the cells of points taken along it at
// most `campione_` apart; a cell is that step plus twice the tolerance wide, so two spans closer
// than the tolerance somewhere have points in the same cell or in neighbouring ones.
class Griglia {
public:
    explicit Griglia(const std::vector<TrattoInPianta>& tratti)
        : cellePerTratto_(tratti.size()), visto_(tratti.size(), SIZE_MAX)
    {
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY, somma = 0;
        for (const TrattoInPianta& t : tratti) {
            for (const PuntoInPianta& p : {t.first, t.second}) {
                minX = std::min<double>(minX, p.first);
                maxX = std::max<double>(maxX, p.first);
                minY = std::min<double>(minY, p.second);
                maxY = std::max<double>(maxY, p.second);
            }
            somma += Lunghezza(t);
        }
        origineX_ = minX;
        origineY_ = minY;
        // The mean length keeps the points about two a span; the extent keeps the cell numbers small.
        const double estensione = std::max(maxX - minX, maxY - minY);
        campione_ = std::max({somma / double(std::max<std::size_t>(tratti.size(), 1)), 1.0,
                              std::ldexp(estensione, -30)});
        lato_ = campione_ + 2 * DistanzaStessoPunto;
        for (std::size_t i = 0; i < tratti.size(); ++i)
            Inserisci(i, tratti[i]);
    }

    // Calls `f(j)` once for every span j > i with a point in the cells around span i's.
    template <class F>
    void PerViciniDopo(std::size_t i, F&& f)
    {
        for (const Cella& c : cellePerTratto_[i])
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const auto voce = celle_.find({c.first + dx, c.second + dy});
                    if (voce == celle_.end())
                        continue;
                    for (const std::size_t j : voce->second)
                        if (j > i && visto_[j] != i) {
                            visto_[j] = i;
                            f(j);
                        }
                }
    }

private:
    Cella CellaDi(double x, double y) const
    {
        return {static_cast<int64_t>(std::floor((x - origineX_) / lato_)),
                static_cast<int64_t>(std::floor((y - origineY_) / lato_))};
    }

    void Inserisci(std::size_t i, const TrattoInPianta& t)
    {
        const auto passi = static_cast<int64_t>(std::ceil(Lunghezza(t) / campione_));
        std::vector<Cella>& sue = cellePerTratto_[i];
        for (int64_t k = 0; k <= passi; ++k) {
            const double f = passi == 0 ? 0 : double(k) / double(passi);
            const Cella c = CellaDi(t.first.first + f * (double(t.second.first) - t.first.first),
                                    t.first.second + f * (double(t.second.second) - t.first.second));
            if (std::find(sue.begin(), sue.end(), c) == sue.end())
                sue.push_back(c);
        }
        for (const Cella& c : sue)
            celle_[c].push_back(i);
    }

    double origineX_ = 0, origineY_ = 0, campione_ = 1, lato_ = 1;
    std::unordered_map<Cella, std::vector<std::size_t>, HashCella> celle_;
    std::vector<std::vector<Cella>> cellePerTratto_;
    std::vector<std::size_t> visto_;  // the span whose neighbours last met each span
};

}  // namespace

std::optional<CoppiaDoppia> PrimaCoppiaDoppia(const std::vector<TrattoInPianta>& tratti)
{
    Griglia griglia(tratti);
    // Both relations are symmetric: the first span with a partner has every partner after it.
    for (std::size_t i = 0; i < tratti.size(); ++i) {
        std::optional<CoppiaDoppia> coppia;
        griglia.PerViciniDopo(i, [&](std::size_t j) {
            if (coppia && coppia->secondo < j)
                return;
            if (const Coincidenza tipo = Confronta(tratti[i], tratti[j]); tipo != Coincidenza::Nessuna)
                coppia = CoppiaDoppia{i, j, tipo};
        });
        if (coppia)
            return coppia;
    }
    return std::nullopt;
}

}  // namespace cad
