// Cutting a fixed-column field out of a decoded line, and the first lines of a table.
#include "textio/fixedcolumns.h"

#include "textio/cercariga.h"
#include "textio/trim.h"

#include <sstream>

#include <stdexcept>

namespace textio {
namespace {

// Byte offset of the character `count` characters after `from`, or the size of `utf8`.
std::size_t SkipCharacters(std::string_view utf8, std::size_t from, int count)
{
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t pos = from;
    for (int i = 0; i < count && pos < utf8.size(); ++i) {
        ++pos;
        while (pos < utf8.size() && isContinuation(utf8[pos]))
            ++pos;
    }
    return pos;
}

}  // namespace

std::string FixedField(std::string_view line, int start, int width)
{
    if (start < 1 || width < 0)
        throw std::out_of_range("Colonna non valida");
    const std::size_t begin = SkipCharacters(line, 0, start - 1);
    const std::size_t end = SkipCharacters(line, begin, width);
    return std::string(TrimBlanks(line.substr(begin, end - begin)));
}

std::vector<std::string> FirstLines(std::string_view text, std::size_t count)
{
    std::istringstream input{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; lines.size() < count && LeggiRiga(input, line);)
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace textio
