// Format masks over the decimal digits of a value, so that rounding acts on the digits the
// user sees and never on the binary remainder.
#include "textio/formatmask.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace textio {
namespace {

struct Mask {
    int zeroIntegerPlaces = 0;  // "0" places before the point
    int decimals = 0;           // places after the point
    int requiredDecimals = 0;   // up to the last "0" after the point
};

Mask ParseMask(std::string_view mask)
{
    Mask parsed;
    const std::size_t point = mask.find('.');
    const std::string_view whole = mask.substr(0, point);
    for (char c : whole)
        if (c == '0')
            ++parsed.zeroIntegerPlaces;
    if (point == std::string_view::npos)
        return parsed;
    const std::string_view fraction = mask.substr(point + 1);
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (fraction[i] != '0' && fraction[i] != '#')
            continue;
        ++parsed.decimals;
        if (fraction[i] == '0')
            parsed.requiredDecimals = parsed.decimals;
    }
    return parsed;
}

// |value| as decimal digits with `decimals` digits after the (implied) point, rounded a half
// away from zero from the value's `significant` digits. Empty digits stand for zero.
std::string ScaledDigits(double magnitude, int significant, int decimals)
{
    if (magnitude == 0)
        return "0";
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(), end);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // digits d1 d2 ... stand for d1.d2... x 10^exponent; keep those down to 10^-decimals.
    const int kept = exponent + 1 + decimals;
    if (kept < 0)
        return "0";
    if (kept >= static_cast<int>(digits.size()))
        return digits + std::string(kept - digits.size(), '0');
    const bool roundUp = digits[kept] >= '5';
    std::string result = kept == 0 ? std::string("0") : digits.substr(0, kept);
    if (roundUp) {
        int i = static_cast<int>(result.size()) - 1;
        while (i >= 0 && result[i] == '9')
            result[i--] = '0';
        if (i < 0)
            result.insert(result.begin(), '1');
        else
            ++result[i];
    }
    return result;
}

std::string Format(double value, int significant, std::string_view mask)
{
    const Mask m = ParseMask(mask);
    std::string digits = ScaledDigits(std::fabs(value), significant, m.decimals);
    const std::size_t first = digits.find_first_not_of('0');
    const bool zero = first == std::string::npos;
    digits = zero ? std::string() : digits.substr(first);

    if (digits.size() < static_cast<std::size_t>(m.decimals))
        digits.insert(0, m.decimals - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - m.decimals);
    std::string fraction = digits.substr(digits.size() - m.decimals);
    if (whole.size() < static_cast<std::size_t>(m.zeroIntegerPlaces))
        whole.insert(0, m.zeroIntegerPlaces - whole.size(), '0');
    while (static_cast<int>(fraction.size()) > m.requiredDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string text = (zero || value > 0) ? std::string() : std::string("-");
    text += whole;
    if (!fraction.empty() || m.requiredDecimals > 0)
        text += "." + fraction;
    return text;
}

}  // namespace

std::string FormatMask(float value, std::string_view mask) { return Format(value, 7, mask); }

std::string FormatMask(double value, std::string_view mask) { return Format(value, 15, mask); }

}  // namespace textio
