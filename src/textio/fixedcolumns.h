// Fields of the shipped tables, which stand in fixed columns of each line.
#pragma once

#include <string>
#include <string_view>

namespace textio {

// The `width` characters of `line` from the 1-based column `start`, trimmed of blanks;
// shorter when the line ends first, empty when it ends before `start`. Columns count
// characters, not UTF-8 bytes, as the file holds one byte per character.
// Throws std::out_of_range when start < 1 or width < 0.
std::string FixedField(std::string_view line, int start, int width);

}  // namespace textio
