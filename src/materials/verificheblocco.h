// The code checks of a new-masonry block for seismic zones: percentage and area of the
// holes, the least strengths of the block and the mortar class, as lines of text.
#pragma once

#include "materials/controllieditor.h"

#include <optional>
#include <string>
#include <vector>

namespace materials {

struct DatiBlocco {
    bool nuova = true;  // existing masonry has no block to check
    StatoCasella percentuale;  // TxtM2, %
    StatoCasella areaBlocco;   // TxtM3, cm²
    StatoCasella areaFori;     // TxtM4, cm²
    StatoCasella fbk;          // TxtM5, N/mm²
    StatoCasella f1bk;         // TxtM6, N/mm²
    std::string descrizione;
    std::string tipo;  // element type and its position: 0 clay, 1 concrete, 2 natural stone
    int posizioneTipo = -1;
    std::string classe;  // 0 "Pieno", 1 "Semipieno", 2 "Forato"
    int posizioneClasse = -1;
    std::string malta;  // mortar class; position 0 is "M2,5"
    int posizioneMalta = -1;
};

struct EsitoVerifica {
    std::vector<std::string> righe;
    std::optional<Casella> errata;  // the box that stopped the checks; then no lines
};

// Shows the warnings of empty boxes (title "Materiali") and returns the lines of the list
// window, "Verifica terminata" last; an enabled box that is empty or not a number, or a
// block area, fbk or f'bk that is not a number, stops the checks.
EsitoVerifica VerificheBlocco(const DatiBlocco& dati);

}  // namespace materials
