// Line-by-line reading of a text stream, and the search for the first line holding a text.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace textio {

// Reads one line into `riga`, without its end (LF or CR LF); false, `riga` unchanged, when
// the input is at its end.
bool LeggiRiga(std::istream& ingresso, std::string& riga);

// Reads the input line by line into `riga` up to the first line that holds `testo` (exact
// case), copying each line read, the found one included, to `copia` when one is given.
// Returns the 1-based position of `testo` in that line, the input then standing just after
// it; 0 when the input ends first, `riga` keeping the last line read (its old value when
// nothing was left to read).
int32_t CercaRiga(std::istream& ingresso, std::string_view testo, std::string& riga,
                  std::ostream* copia = nullptr);

}  // namespace textio
