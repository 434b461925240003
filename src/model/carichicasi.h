// The eight lists of applied loads that panels and piers own, one per load case: Carico1
// holds case A, Carico8 case H.
#pragma once

#include "model/caricoaste.h"

#include <cstdint>
#include <memory>

// The number of load cases, A to H, one list each.
inline constexpr int16_t NumeroCasiCarico = 8;

struct CarichiCasi {
    // The eight lists are made in one block: a list put in place of one of them is a list of
    // its own, and the one it replaces goes with the block.
    CarichiCasi();

    // A list is emptied by putting a new one in its place.
    std::shared_ptr<CaricoAste> Carico1;
    std::shared_ptr<CaricoAste> Carico2;
    std::shared_ptr<CaricoAste> Carico3;
    std::shared_ptr<CaricoAste> Carico4;
    std::shared_ptr<CaricoAste> Carico5;
    std::shared_ptr<CaricoAste> Carico6;
    std::shared_ptr<CaricoAste> Carico7;
    std::shared_ptr<CaricoAste> Carico8;

    // The slot CaricoK of load case K = 1..8 (A..H); another K throws ModelError.
    std::shared_ptr<CaricoAste>& Carico(int16_t K);
    const std::shared_ptr<CaricoAste>& Carico(int16_t K) const;
};
