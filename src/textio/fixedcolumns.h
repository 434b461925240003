// Lines and fields of the shipped tables, which stand in fixed columns of each line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace textio {

// The `width` characters of `line` from the 1-based column `start`, trimmed of blanks;
// shorter when the line ends first, empty when it ends before `start`. Columns count
// characters, not UTF-8 bytes, as the file holds one byte per character.
// Throws std::out_of_range when start < 1 or width < 0.
std::string FixedField(std::string_view line, int start, int width);

// The first `count` lines of a decoded table, each read as LeggiRiga reads it; fewer when the
// text ends first.
std::vector<std::string> FirstLines(std::string_view text, std::size_t count);

}  // namespace textio
