// Applying a base load to the selected panels ("Scelta carico da assegnare"), and showing the
// panels that carry one ("Scelta carico da visualizzare"): the load tree both windows show and
// the changes they make to the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Ccarico;

namespace carichi {

// A load set with its base loads, in the order of globals::ElencoSetCarico and, within a set,
// of globals::CarichiBase. A base load whose set key names no set has no node.
struct NodoCarico {
    int32_t posizione = 0;  // 1-based in globals::CarichiBase
    int32_t chiave = 0;     // Ccarico::IDCHIAVE
    std::string descr;
};
struct NodoSet {
    int32_t posizione = 0;  // 1-based in globals::ElencoSetCarico
    std::string descr;
    std::vector<NodoCarico> carichi;
};
std::vector<NodoSet> AlberoCarichi();

// The base load with the key; null when there is none.
const Ccarico* CaricoBase(int32_t chiave);

// Whether assigning the load asks the sign of its eccentricity (p5 not 0).
bool ChiedeSegno(const Ccarico& carico);
bool SolaioConLarghezza(const Ccarico& carico);

// The floor width typed for a floor load: a positive number, with a point as decimal separator.
std::optional<float> LeggiLarghezza(std::string_view testo);

// Appends one applied load of `carico` (sign -1, 0 or 1; the width for a floor load, else 1) to
// the list of its load case of every selected panel of every storey, then invalidates the
// results. Returns how many panels received it.
int32_t AssegnaCarico(const Ccarico& carico, float segno, float larghezza);

// Selects exactly the panels that carry the base load with the key, under any load case.
// Returns how many are selected.
int32_t SelezionaPannelliCaricati(int32_t chiave);

}  // namespace carichi
