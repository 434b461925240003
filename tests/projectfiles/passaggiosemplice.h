// The plain pass the benchmarks compare reading with: split the fields, convert the numbers.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

// Splits every line at its commas (a quoted field runs to its closing quote) and converts
// every unquoted field that is a number; the sum of the numbers and the count of fields.
inline std::pair<double, std::size_t> Scomponi(std::string_view testo)
{
    double somma = 0;
    std::size_t campi = 0;
    std::size_t pos = 0;
    while (pos < testo.size()) {
        const char c = testo[pos];
        if (c == '\r' || c == '\n' || c == ',' || c == ' ') {
            ++pos;
            continue;
        }
        ++campi;
        if (c == '"') {
            pos = testo.find('"', pos + 1);
            pos = pos == std::string_view::npos ? testo.size() : pos + 1;
            continue;
        }
        const std::size_t fine = std::min(testo.find_first_of(",\r\n", pos), testo.size());
        double valore = 0;
        if (std::from_chars(testo.data() + pos, testo.data() + fine, valore).ec == std::errc())
            somma += valore;
        pos = fine;
    }
    return {somma, campi};
}
