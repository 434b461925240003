#include "view3d/trattiallineati.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <tuple>

namespace GestioneMuri {

namespace {

// A segment parallel to axis `asse` (0 x, 1 y, 2 z) from `inizio` to `fine` along it.
struct Tratto {
    std::size_t posto;  // index of the segment in the list
    float inizio, fine;
};

// The line a segment lies on and its colour: segments with the same key may be joined.
using Retta = std::tuple<int, float, float, uint8_t, uint8_t, uint8_t, uint8_t>;

std::array<float, 3> Coordinate(const VerticeLinea& v) { return {v.x, v.y, v.z}; }

// The axis the segment runs along, when the other two coordinates of its ends are equal.
std::optional<int> Asse(const VerticeLinea& a, const VerticeLinea& b)
{
    const auto p = Coordinate(a), q = Coordinate(b);
    for (int asse = 0; asse < 3; ++asse) {
        const int u = (asse + 1) % 3, w = (asse + 2) % 3;
        if (p[u] == q[u] && p[w] == q[w] && p[asse] != q[asse])
            return asse;
    }
    return std::nullopt;
}

}  // namespace

std::vector<VerticeLinea> UnisciAllineati(const std::vector<VerticeLinea>& segmenti)
{
    std::map<Retta, std::vector<Tratto>> rette;
    // The first vertex of each line to draw, by the place of its first piece.
    std::vector<std::optional<std::pair<VerticeLinea, VerticeLinea>>> linee(segmenti.size() / 2);
    for (std::size_t i = 0; i + 1 < segmenti.size(); i += 2) {
        const VerticeLinea& a = segmenti[i];
        const VerticeLinea& b = segmenti[i + 1];
        const auto asse = Asse(a, b);
        if (!asse || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
            linee[i / 2] = {a, b};
            continue;
        }
        const auto p = Coordinate(a), q = Coordinate(b);
        const int u = (*asse + 1) % 3, w = (*asse + 2) % 3;
        rette[{*asse, p[u], p[w], a.r, a.g, a.b, a.a}].push_back(
            {i / 2, std::min(p[*asse], q[*asse]), std::max(p[*asse], q[*asse])});
    }
    for (auto& [retta, tratti] : rette) {
        std::sort(tratti.begin(), tratti.end(),
                  [](const Tratto& s, const Tratto& t) { return std::tie(s.inizio, s.fine) < std::tie(t.inizio, t.fine); });
        const auto emetti = [&, asse = std::get<0>(retta)](const Tratto& t) {
            VerticeLinea a = segmenti[2 * t.posto], b = a;
            (asse == 0 ? a.x : asse == 1 ? a.y : a.z) = t.inizio;
            (asse == 0 ? b.x : asse == 1 ? b.y : b.z) = t.fine;
            linee[t.posto] = {a, b};
        };
        Tratto corrente = tratti.front();
        for (std::size_t k = 1; k < tratti.size(); ++k) {
            if (tratti[k].inizio == corrente.fine) {
                corrente.fine = tratti[k].fine;
                corrente.posto = std::min(corrente.posto, tratti[k].posto);
            } else {
                emetti(corrente);
                corrente = tratti[k];
            }
        }
        emetti(corrente);
    }
    std::vector<VerticeLinea> unite;
    for (const auto& linea : linee)
        if (linea) {
            unite.push_back(linea->first);
            unite.push_back(linea->second);
        }
    return unite;
}

}  // namespace GestioneMuri
