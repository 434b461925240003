// Windows-1252 (the Western European code page of every file on disk) <-> UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>

namespace textio {

// Every byte has a character: 0x80-0x9F take the code page's own (0x80 is the euro sign),
// and its five unassigned bytes map to U+0081, U+008D, U+008F, U+0090 and U+009D so that
// every byte string comes back unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);
// The same, taking the bytes over without a copy when they are all ASCII.
std::string Cp1252ToUtf8(std::string&& bytes);

// A character the code page lacks, or a byte that is no valid UTF-8, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The same, appended to `out`.
void AppendUtf8AsCp1252(std::string& out, std::string_view utf8);

}  // namespace textio
