// Helpers of the result-table tests: the texts of a row and the panel key at a place.
#pragma once

#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "results/tabella.h"

#include <string>
#include <vector>

inline std::vector<std::string> Testi(const risultati::Riga& riga)
{
    std::vector<std::string> testi;
    for (const auto& cella : riga)
        testi.push_back(cella.testo);
    return testi;
}

inline std::string Chiave(int piano, int pannello)
{
    return globals::QuoteEdificio->Item(piano)->Muro->Item(pannello)->IDCHIAVE;
}

inline const risultati::Griglia& Prima(const risultati::Tabella& t) { return t.griglie.at(0).griglia; }
