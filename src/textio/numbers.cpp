// Locale-independent number <-> text conversions of the program.
#include "textio/numbers.h"

#include "textio/trim.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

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

// Whole numbers in plain digits are read as integers; any other number (decimals, an
// exponent, a plus sign) through a double, rounded.
template <class Int>
Int TextToInteger(std::string_view text)
{
    const std::string_view digits = TrimBlanks(text);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size())
        return RoundTo<Int>(static_cast<double>(value));
    return RoundTo<Int>(TextToDouble(text));
}

// The digits of a number in the plain form SingleToText writes without exponent: an optional
// minus, an integer part without leading zeros, an optional fraction without trailing zeros.
struct PlainDecimal {
    std::string_view whole;
    std::string_view fraction;
};

std::optional<PlainDecimal> AsPlainDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const std::size_t whole = DigitRun(text);
    if (whole == 0 || (whole > 1 && text.front() == '0'))
        return std::nullopt;
    if (whole == text.size())
        return PlainDecimal{text, {}};
    const std::string_view fraction = text.substr(whole + 1);
    if (text[whole] != '.' || fraction.empty() || DigitRun(fraction) != fraction.size() || fraction.back() == '0')
        return std::nullopt;
    return PlainDecimal{text.substr(0, whole), fraction};
}

// The decimal exponent of the first significant digit and the number of digits from it to
// the last; nullopt for a zero.
std::optional<std::pair<int, int>> ExponentAndDigits(const PlainDecimal& d)
{
    if (d.whole != "0")
        return std::pair{static_cast<int>(d.whole.size()) - 1, static_cast<int>(d.whole.size() + d.fraction.size())};
    const std::size_t zeros = d.fraction.find_first_not_of('0');
    if (zeros == std::string_view::npos)
        return std::nullopt;
    return std::pair{-static_cast<int>(zeros) - 1, static_cast<int>(d.fraction.size() - zeros)};
}

// True when the significant digits are a 1 followed by zeros.
bool PowerOfTen(const PlainDecimal& d)
{
    const std::string_view digits[] = {d.whole, d.fraction};
    int nonZero = 0;
    char first = 0;
    for (std::string_view part : digits)
        for (char c : part)
            if (c != '0' && nonZero++ == 0)
                first = c;
    return nonZero == 1 && first == '1';
}

}  // namespace

bool IsSingleText(std::string_view text)
{
    if (text == "0")
        return true;
    const auto decimal = AsPlainDecimal(text);
    if (!decimal)
        return false;
    const auto shape = ExponentAndDigits(*decimal);
    // SingleToText writes 7 significant digits, without exponent from 1E-04 to 9999999.
    if (!shape || shape->first < -4 || shape->first > 6 || shape->second > 7)
        return false;
    // A whole number of up to 7 digits is a Single exactly.
    if (decimal->fraction.empty())
        return true;
    double exact = 0;
    std::from_chars(text.data(), text.data() + text.size(), exact);
    const double single = static_cast<float>(exact);
    // Below a power of ten the single takes the finer digits of the decade under it.
    if (std::fabs(single) < std::fabs(exact) && PowerOfTen(*decimal))
        return false;
    // Its 7 digits give back the text when it lies within half a unit of the 7th digit
    // (a margin keeps ties and the double's own rounding out).
    static constexpr double unit[] = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1};
    return std::fabs(single - exact) < 0.5 * unit[shape->first + 4] * (1 - 1e-6);
}

std::string LeadingSingleText(std::string_view text)
{
    if (IsSingleText(text))
        return std::string(text);
    const double value = LeadingNumber(text);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw OverflowError("Overflow");
    return SingleToText(static_cast<float>(value));
}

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

int16_t TextToInt16(std::string_view text) { return TextToInteger<int16_t>(text); }
int32_t TextToInt32(std::string_view text) { return TextToInteger<int32_t>(text); }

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
