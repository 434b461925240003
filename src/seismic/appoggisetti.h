// The walls a wall of the storey above stands on, and the shears they carry: an upper wall
// rests on the walls of the storey below on its line (their panels join the same two nodes,
// drawn either way), each taking a part of its shear in proportion to the length the upper
// wall covers of it. An upper wall over an opening, covering none, rests on the nearest wall of
// the line on each side of it, half on each (all on the only side that has one); an upper wall
// whose line has no wall below rests on none.
#pragma once

#include "model/singola.h"
#include "seismic/accessomodello.h"

#include <cstddef>
#include <span>
#include <vector>

struct Cquota;

namespace Analisi {

// A wall as the rule reads it.
struct SettoSuLinea {
    double ini = 0, fin = 0;  // its panel's end keys as numbers (NaN: the wall is on no panel)
    Punto inizioLinea, fineLinea;  // its panel's end nodes, which give the line's direction
    Punto P, Q;                    // its own end nodes
};

// The walls of a storey in list order.
std::vector<SettoSuLinea> SettiSuLinea(const Cquota& quota);

// A lower wall carrying an upper one: its position in the lower walls and the part of the
// upper wall's shear it takes.
struct Appoggio {
    std::size_t setto;
    double parte;
};

// For every upper wall, in its order, the lower walls it stands on; the parts of one upper
// wall add up to 1, or it has none.
using Appoggi = std::vector<std::vector<Appoggio>>;
Appoggi AppoggiSetti(std::span<const SettoSuLinea> sotto, std::span<const SettoSuLinea> sopra);

// The shear of every lower wall: its own force plus the parts it takes of the upper walls'
// shears (`tagliSopra` in the order of `appoggi`), worked out in double precision.
std::vector<double> TagliPortati(const Appoggi& appoggi, std::span<const float> forze,
                                 std::span<const float> tagliSopra);

// The same on the records of the walls of a storey and of the storey above: each lower
// record's `taglio` becomes its `forza` plus its parts of the upper records' `taglio`, kept in
// single precision; returns the shears as worked out.
template <class Record>
std::vector<double> TagliPortati(const Appoggi& appoggi, std::vector<Record>& piano,
                                 const std::vector<Record>& sopra, float Record::*forza,
                                 float Record::*taglio)
{
    const auto campo = [](const std::vector<Record>& records, float Record::*c) {
        std::vector<float> valori;
        for (const Record& r : records)
            valori.push_back(r.*c);
        return valori;
    };
    std::vector<double> tagli = TagliPortati(appoggi, campo(piano, forza), campo(sopra, taglio));
    for (std::size_t j = 0; j < piano.size(); ++j)
        piano[j].*taglio = InSingola(tagli[j]);
    return tagli;
}

}  // namespace Analisi
