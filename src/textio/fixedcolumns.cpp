// Cutting a fixed-column field out of a decoded line.
#include "textio/fixedcolumns.h"

#include "textio/trim.h"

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

std::vector<std::string_view> FirstLines(std::string_view text, std::size_t count)
{
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < count) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace textio
