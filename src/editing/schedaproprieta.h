// What the two property panes share: a pane as data its form shows, the confirmation box both ask
// with and the reading of an entered whole number.
#pragma once

#include "platform/proprieta.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace editing {

// What a fill puts into a pane: the choice lists it rebuilds (row caption and entries), then the
// values, in order. A row a fill leaves out keeps what it showed.
struct Riempimento {
    std::vector<std::pair<std::string, std::vector<platform::SceltaProprieta>>> elenchi;
    std::vector<platform::ValoreRiga> valori;
};

// What a user's entry did: whether the model changed, and the rows the pane shows anew; or that
// its text is no value the row can hold, which the pane marks on the row, nothing stored.
struct EsitoProprieta {
    bool cambiato = false;
    std::vector<platform::ValoreRiga> righe;
    bool errata = false;
};

// A property pane: its rows in order of creation, a note shown under them (empty for none), its
// fill from the selection, the handling of a committed value by the row's id and, where the pane
// has rows that read their text, whether a text is no value the row can hold: the reading the
// handling refuses in red, which the row's colour follows as the user types.
struct SchedaProprieta {
    std::vector<platform::DescrizioneRiga> righe;
    std::string nota;
    std::function<Riempimento()> riempi;
    std::function<EsitoProprieta(int32_t id, const platform::ValoreProprieta& valore)> applica;
    std::function<bool(int32_t id, const platform::ValoreProprieta& valore)> errata;
};

// `prime` and "Vuoi continuare?" on the next line, information icon, OK and Cancel with Cancel
// the default, title "ATTENZIONE"; true on OK.
bool ConfermaProprieta(const std::string& prime);

// A refusal in the panes' box: exclamation icon, OK, title "ATTENZIONE".
void RifiutoProprieta(const std::string& testo);

// The entered number as the model stores it, read as the dialogs' boxes read a whole number
// (strictly, rounded half to even into 16 bits); nullopt when the text is no number or lies
// beyond the range.
std::optional<int16_t> InteroInserito(const platform::ValoreProprieta& valore);

}  // namespace editing
