// The panels of a building by line: a line is the pair of a panel's end-node keys in either
// order, compared as texts and numbered once. Built from the storeys once per step and dropped
// after it; a line lists its panels storey 1 first, each storey in list order, as a scan of the
// storeys finds them, so "the last panel of a storey" stays the one a scan finds. Which way a
// panel runs along the line is AlContrarioSuLinea's to tell.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class CQuote;
struct Cpannello;
struct Cquota;

namespace Analisi {

struct PannelloLinea {
    int32_t piano;      // storey position
    int16_t posizione;  // position in the storey's Muro
    const Cquota* quota;
    const Cpannello* pannello;
};

class LineePannelli {
public:
    explicit LineePannelli(const CQuote& quote);

    // The panels that join P.ini and P.fin, drawn either way, in every storey.
    std::span<const PannelloLinea> Linea(const Cpannello& P) const;
    // Those of storey `piano` only.
    static std::span<const PannelloLinea> DelPiano(std::span<const PannelloLinea> linea, int32_t piano);

private:
    int32_t Numero(const std::string& chiave);
    std::unordered_map<std::string, int32_t> numeri_;
    std::unordered_map<uint64_t, std::vector<PannelloLinea>> linee_;
};

}  // namespace Analisi
