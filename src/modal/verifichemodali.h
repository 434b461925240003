// Records of the modal actions on the walls of one line: per mode, and combined over the
// modes with the flexure and shear check of every wall.
#pragma once

#include "modal/forzemodali.h"
#include "modal/lineesetti.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace textio {
class RecordWriter;
}

namespace Analisi {

// The per-mode records of the walls, gathered line by line as numbers and written mode by
// mode, so that each file is formatted once: one record per wall, lines in order, storeys
// bottom up: mode, storey, panel, wall, line displacement, line force, wall share, shear,
// moment.
class RecordModi {
public:
    // Room for `setti` records of each of `modi` modes.
    RecordModi(int32_t modi, std::size_t setti);
    void Aggiungi(const LineaSetti& linea, const RisultatiLinea& risultati);
    // Appends the records of mode k (1-based) to the writer.
    void Scrivi(int32_t k, textio::RecordWriter& file) const;

private:
    struct Posizione {
        int32_t piano;
        int16_t pannello, setto;
    };
    struct Valori {
        float spostamento, forzaLinea, forza, taglio, momento;
    };
    std::vector<Posizione> posizioni_;   // the same for every mode
    std::vector<std::vector<Valori>> valori_;  // mode k at k - 1, in the order of posizioni_
};

// Appends one record per wall of the line, storeys top down: storey, level, panel, wall,
// combined moment and shear, Mu, Vu, "VERIFICA" or "NON VERIFICA", axial force, combined
// displacement. A wall holds when Mu >= moment and Vu >= shear; a negative resistance, or a
// wall without its equivalent static check (Vu written as 0), fails. A combined value that is
// not finite throws ValoreNonFinito naming storey and wall.
void VerificaLinea(const LineaSetti& linea, const RisultatiLinea& risultati,
                   textio::RecordWriter& file);

}  // namespace Analisi
