// The rows of a property grid as data: what a pane asks its grid to show and what the grid hands
// back when the user commits a value.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Text and number rows hold text (a number row's text is read by the pane), a Boolean row a
// check box, a choice-list row the data of its chosen entry.
enum class TipoProprieta { Testo, Numero, Booleano, Elenco };

// Text for text and number rows (and the blank of any row), true/false for a check box, the data
// of the chosen entry for a choice list.
using ValoreProprieta = std::variant<std::string, bool, int32_t>;

struct SceltaProprieta {
    std::string didascalia;
    int32_t dato = 0;
    bool operator==(const SceltaProprieta&) const = default;
};

// One row as the grid creates it: under its category, or under the row captioned `sotto`.
// Captions are unique within a grid.
struct DescrizioneRiga {
    std::string categoria;
    std::string didascalia;
    std::string sotto;
    TipoProprieta tipo = TipoProprieta::Testo;
    ValoreProprieta valore;
    int32_t id = 0;
    bool solaLettura = false;
    bool selezionata = false;
    std::vector<SceltaProprieta> scelte;
};

// A value to set into the row captioned `didascalia`.
struct ValoreRiga {
    std::string didascalia;
    ValoreProprieta valore;
    bool operator==(const ValoreRiga&) const = default;
};

}  // namespace platform
