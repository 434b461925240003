// A colour map as data: the legend rows and the colour each classified panel takes. The map
// routines build it from the model and the result files; the legend window and the 3-D view
// only show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Cpannello;

namespace risultati {

// Colours with red in the lowest byte.
inline constexpr int32_t ColoreVerde = 65280;
inline constexpr int32_t ColoreRosso = 255;
inline constexpr int32_t ColoreBianco = 16777215;
// What every panel shows before a map writes its own colour.
inline constexpr int32_t ColoreNeutro = ColoreBianco;

// Legend row k (from 1): index 15 - k of the 16-colour palette for rows 1 to 15 (1 yellow,
// 2 magenta, ..., 15 black); distinct colours of an extended palette after them.
int32_t ColoreRiga(std::size_t riga);

struct RigaLegenda {
    int32_t colore = 0;
    std::string testo;
    bool operator==(const RigaLegenda&) const = default;
};

struct MappaColori {
    std::string titolo;
    std::vector<RigaLegenda> legenda;
    std::vector<std::pair<std::shared_ptr<Cpannello>, int32_t>> colori;  // panel, its colour
};

// The colour the map gives the panel; none when it leaves the panel neutral.
const int32_t* ColoreDi(const MappaColori& mappa, const Cpannello& pannello);

// Every panel of the building neutral, then the map's colours.
void ApplicaColori(const MappaColori& mappa);

// Height in pixels of the legend window: 116 for one row, 30 more for each further row.
int AltezzaLegenda(std::size_t righe);
// Width in pixels of the legend window: 160, or more where its caption needs it to be shown
// whole, `larghezzaTitolo` being the caption's width in the bold font of a title bar, centred
// between the icon and the buttons of the bar.
int LarghezzaLegenda(int larghezzaTitolo);

// Ten classes between the minimum m and the maximum M: thresholds t_k = m + (k - 1)(M - m)/9;
// a value is in the first class k with v <= t_k, above t_10 in class 10.
struct ScalaDieciClassi {
    double minimo = 0;
    double massimo = 0;
    double Soglia(int classe) const;
    int Classe(double valore) const;
};

// m the smallest value, M the largest but never below 0; both 0 without values.
ScalaDieciClassi ScalaDi(const std::vector<double>& valori);

}  // namespace risultati
