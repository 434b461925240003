// Locale-independent number <-> text conversions of the program.
#include "textio/numbers.h"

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

std::string_view Trimmed(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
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

std::optional<double> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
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

int16_t RoundToInt16(double value) { return RoundTo<int16_t>(value); }
int32_t RoundToInt32(double value) { return RoundTo<int32_t>(value); }

}  // namespace textio
