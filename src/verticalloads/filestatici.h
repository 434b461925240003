// How the writers of the static result files save them (suffixes in resultfiles/suffissi.h).
#pragma once

#include "resultfiles/suffissi.h"

#include <functional>
#include <span>
#include <string_view>

namespace textio {
class RecordWriter;
}

namespace Analisi {

// Writes the records (handed over) to <base><suffisso>. When it cannot (the project has no
// path, or the file cannot be written) shows "Impossibile scrivere il File " and the path,
// or the suffix alone without a project path (exclamation icon, application title), puts the
// mouse pointer back to the default and returns false.
bool SalvaRisultati(textio::RecordWriter&& righe, std::string_view suffisso);

// The same for several files, all or none, whose records `righe` makes together: one writer
// for each suffix, each handing its records to its file as they come; when one cannot be
// written, every file keeps what it held.
bool SalvaRisultati(std::span<const std::string_view> suffissi,
                    const std::function<void(std::span<textio::RecordWriter>)>& righe);

}  // namespace Analisi
