// Reading a result file record by record, one a line, into plain records. A file that is
// missing or cannot be read yields no record; a record that is damaged or cut short stops the
// reading there. Either way the outcome says the file was not read whole, and names it.
#pragma once

#include "projectfiles/righe.h"
#include "textio/files.h"
#include "textio/recordreader.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Analisi {

template <class R>
struct FileLetto {
    std::filesystem::path file;
    std::vector<R> record;
    bool completo = true;  // false: missing, unreadable, damaged or shorter than asked
};

inline constexpr std::size_t TuttiIRecord = std::numeric_limits<std::size_t>::max();

// Reads the next items, in order, as single-precision numbers.
inline void LeggiSingoli(textio::RecordReader& campi, std::initializer_list<float*> valori)
{
    for (float* v : valori)
        *v = campi.ReadSingle();
}

// The records of `file`, each read by `leggi` from a reader over its line. With `quanti`, exactly
// that many are read: later records are left unread, and a file that holds fewer is not whole.
template <class R, class Leggi>
FileLetto<R> LeggiRecord(const std::filesystem::path& file, Leggi&& leggi,
                         std::size_t quanti = TuttiIRecord)
{
    FileLetto<R> letto{file, {}, true};
    try {
        auto righe = projectfiles::Righe::DaFile(file);
        while (letto.record.size() < quanti && !righe.Finite()) {
            textio::RecordReader campi = righe.Prossima();
            letto.record.push_back(leggi(campi));
        }
        letto.completo = quanti == TuttiIRecord || letto.record.size() == quanti;
    } catch (const std::runtime_error&) {  // FileError, RecordError, a number out of range
        letto.completo = false;
    }
    return letto;
}

}  // namespace Analisi
