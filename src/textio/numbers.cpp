// Locale-independent number <-> text conversions of the program.
#include "textio/numbers.h"

#include "textio/trim.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace textio {
namespace {

template <class T>
std::string ToText(T value, int significantDigits)
{
    if (value == 0)
        return "0";  // also for -0
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, significantDigits);
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

// Length of the run of decimal digits at the start of `text`.
std::size_t DigitRun(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return n;
}

// Length of the numeric prefix of `text` (sign, digits, point, exponent); 0 when none.
std::size_t NumericPrefix(std::string_view text)
{
    std::size_t n = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const std::size_t whole = DigitRun(text.substr(n));
    n += whole;
    std::size_t fraction = 0;
    if (n < text.size() && text[n] == '.') {
        fraction = DigitRun(text.substr(n + 1));
        if (whole + fraction > 0)
            n += 1 + fraction;
    }
    if (whole + fraction == 0)
        return 0;
    if (n < text.size() && (text[n] == 'E' || text[n] == 'e')) {
        std::size_t sign = (n + 1 < text.size() && (text[n + 1] == '+' || text[n + 1] == '-')) ? 1 : 0;
        if (const std::size_t digits = DigitRun(text.substr(n + 1 + sign)); digits > 0)
            n += 1 + sign + digits;
    }
    return n;
}

// For a numeric prefix out of the double range: true when it is tiny (a negative exponent
// or, without one, a zero integer part), which reads as 0, rather than huge.
bool TooSmall(std::string_view prefix)
{
    const auto exponent = prefix.find_first_of("Ee");
    if (exponent != std::string_view::npos)
        return prefix[exponent + 1] == '-';
    return prefix.substr(0, prefix.find('.')).find_first_of("123456789") == std::string_view::npos;
}

template <class Int>
Int RoundTo(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        throw OverflowError("Overflow");
    return static_cast<Int>(rounded);
}

}  // namespace

std::string SingleToText(float value) { return ToText(value, 7); }
std::string DoubleToText(double value) { return ToText(value, 15); }

std::string FixedToText(double value, int decimals)
{
    std::array<char, 400> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   decimals);
    std::string text(buffer.data(), end);
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string IntegerToText(int32_t value)
{
    std::array<char, 16> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double TextToDouble(std::string_view text)
{
    if (auto value = ParseNumber(text))
        return *value;
    throw ConversionError("Type mismatch: \"" + std::string(text) + "\" is not a number");
}

float TextToSingle(std::string_view text)
{
    const double value = TextToDouble(text);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw OverflowError("Overflow");
    return static_cast<float>(value);
}

int16_t TextToInt16(std::string_view text) { return RoundToInt16(TextToDouble(text)); }
int32_t TextToInt32(std::string_view text) { return RoundToInt32(TextToDouble(text)); }

double LeadingNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    text = text.substr(0, NumericPrefix(text));
    if (text.empty())
        return 0;
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!TooSmall(text))
            throw OverflowError("Overflow");
        return 0;
    }
    return value;
}

int16_t RoundToInt16(double value) { return RoundTo<int16_t>(value); }
int32_t RoundToInt32(double value) { return RoundTo<int32_t>(value); }

}  // namespace textio
