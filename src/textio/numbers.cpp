// Locale-independent number <-> text conversions of the program.
#include "textio/numbers.h"

#include "textio/trim.h"
#include "textio/wholenumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace textio {
namespace {

// The general form with `significantDigits` digits as to_chars writes it, exponent in capitals.
template <class T>
char* WriteGeneral(char* out, T value, int significantDigits)
{
    if (value == 0) {
        *out = '0';  // also for -0
        return out + 1;
    }
    char* const end = std::to_chars(out, out + NumberTextMax, value, std::chars_format::general, significantDigits).ptr;
    std::replace(out, end, 'e', 'E');
    return end;
}

// A magnitude's 7 significant digits (1000000 to 9999999), rounded half to even from the
// float's exact value, and the decimal exponent of the first.
struct SevenDigits {
    uint32_t digits;
    int exponent;
};

// Exact in 64-bit integers for magnitudes from 1E-10 to under 1E+07; nullopt outside.
std::optional<SevenDigits> SevenDigitsOf(float magnitude)
{
    if (!(magnitude >= 1e-10f && magnitude < 1e7f))
        return std::nullopt;
    // magnitude * 10^scale = mantissa * 5^scale / 2^(shift - scale): 5^16 * 2^24 fits in 64 bits.
    static constexpr uint64_t powerOfFive[] = {1,         5,          25,          125,         625,
                                               3125,      15625,      78125,       390625,      1953125,
                                               9765625,   48828125,   244140625,   1220703125,  6103515625,
                                               30517578125, 152587890625};
    uint32_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const uint64_t mantissa = (bits & 0x7fffff) | 0x800000;  // normal: magnitude = mantissa / 2^shift
    const int shift = 150 - static_cast<int>(bits >> 23);      // 0 to 57 in this range
    int exponent = ((static_cast<int>(bits >> 23) - 127) * 1233) >> 12;  // floor(log10), or one off
    for (;;) {
        const int scale = 6 - exponent;
        if (scale < 0 || scale > 16)
            return std::nullopt;
        const uint64_t scaled = mantissa * powerOfFive[scale];
        const int drop = shift - scale;  // 0 (the value is whole) or more in this range
        uint64_t digits = scaled >> drop;
        if (digits < 1000000) {
            --exponent;
            continue;
        }
        if (digits >= 10000000) {
            ++exponent;
            continue;
        }
        if (drop > 0) {
            const uint64_t rest = scaled & ((uint64_t{1} << drop) - 1), half = uint64_t{1} << (drop - 1);
            if (rest > half || (rest == half && digits % 2 == 1))
                ++digits;
        }
        if (digits == 10000000)
            return SevenDigits{1000000, exponent + 1};
        return SevenDigits{static_cast<uint32_t>(digits), exponent};
    }
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The seven digits as characters (8 and more left over for block copies); returns how many
// are significant, trailing zeros dropped.
int DigitCharacters(uint32_t digits, char (&digit)[16])
{
    const uint32_t high = digits / 10000, low = digits % 10000;
    digit[0] = static_cast<char>('0' + high / 100);
    std::memcpy(digit + 1, DigitPairs + 2 * (high % 100), 2);
    std::memcpy(digit + 3, DigitPairs + 2 * (low / 100), 2);
    std::memcpy(digit + 5, DigitPairs + 2 * (low % 100), 2);
    int significant = 7;
    for (; digits % 10 == 0; digits /= 10)
        --significant;
    return significant;
}

// The form general writes, trailing zeros dropped: fixed for decimal exponents from -4 to 6,
// exponent form ("9.976995E-08") below. The digits go out in blocks of fixed size; what lies
// past the text's end is left over.
char* WriteSevenDigits(char* out, bool negative, SevenDigits seven)
{
    char digit[16] = {};
    const int significant = DigitCharacters(seven.digits, digit);
    *out = '-';
    out += negative ? 1 : 0;
    if (seven.exponent < -4) {
        out[0] = digit[0];
        out[1] = '.';
        std::memcpy(out + 2, digit + 1, 8);
        out += significant > 1 ? significant + 1 : 1;
        std::memcpy(out, "E-", 2);
        std::memcpy(out + 2, DigitPairs + 2 * -seven.exponent, 2);
        return out + 4;
    }
    const int point = seven.exponent + 1;  // digits before the point
    if (point > 0) {
        std::memcpy(out, digit, 8);
        out[point] = '.';
        std::memcpy(out + point + 1, digit + point, 8);
        return significant > point ? out + significant + 1 : out + point;
    }
    std::memcpy(out, "0.000", 5);  // "0." and the zeros before the first digit
    out += 2 - point;
    std::memcpy(out, digit, 8);
    return out + significant;
}

// digits / 10^decimals as reading its decimal text gives it: for digits below 2^53 and up to 16
// decimals both are exact doubles, and one division rounds correctly.
double ExactQuotient(uint64_t digits, int decimals)
{
    static constexpr double power[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    return static_cast<double>(digits) / power[decimals];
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

// Reads a whole text of plain digits with an optional minus into `value`; false for any other
// text and beyond the 64-bit range.
bool WholeNumber(std::string_view text, int64_t& value)
{
    if (text.size() <= 18)
        return ShortWholeNumber(text, value);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Whole numbers in plain digits are read as integers; any other number (decimals, an
// exponent, a plus sign) through a double, rounded.
template <class Int>
Int TextToInteger(std::string_view text)
{
    if (int64_t value = 0; WholeNumber(TrimBlanks(text), value)) {
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
            throw OverflowError("Overflow");
        return static_cast<Int>(value);
    }
    return RoundTo<Int>(TextToDouble(text));
}

// A text of the form [-]digits[.digits]: its parts, and all its digits read as one integer
// (exact up to 19 digits).
struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;  // empty without a point
    uint64_t digits = 0;
};

// The parts of `text` into `d` in one pass; false for any other form (a point must have digits
// on both sides). In line: each caller keeps only the parts it uses.
inline bool SplitDecimal(std::string_view text, DecimalParts& d)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    d.negative = p != end && *p == '-';
    p += d.negative ? 1 : 0;
    const char* const whole = p;
    p = ReadDigits(p, end, d.digits);
    d.whole = std::string_view(whole, static_cast<std::size_t>(p - whole));
    if (p == whole || p == end)
        return p != whole;
    if (*p++ != '.')
        return false;
    const char* const fraction = p;
    p = ReadDigits(p, end, d.digits);
    d.fraction = std::string_view(fraction, static_cast<std::size_t>(p - fraction));
    return p == end && p != fraction;
}

// A plain decimal of at most 15 characters ([-]digits[.digits]) read as from_chars reads it;
// false for any other text.
bool ShortDecimal(std::string_view text, double& value)
{
    DecimalParts d;
    if (text.size() > 15 || !SplitDecimal(text, d))
        return false;
    const double magnitude = ExactQuotient(d.digits, static_cast<int>(d.fraction.size()));
    value = d.negative ? -magnitude : magnitude;
    return true;
}

// A text in the plain form SingleToText writes without exponent (an optional minus, an integer
// part without leading zeros, an optional fraction without trailing zeros) short enough to be
// one: its digits as one integer, counted from the first that is not zero.
struct PlainDecimal {
    uint64_t digits = 0;
    int significant = 0;
    int fraction = 0;  // digits after the point
};

// More than 7 integer digits or 11 decimals are beyond the 7 significant digits from 1E-04
// SingleToText writes without exponent: false, as for any other text.
bool ShortPlainDecimal(std::string_view text, PlainDecimal& plain)
{
    // A longer text has more digits than that; the digits of a shorter one fit in 64 bits.
    DecimalParts d;
    if (text.size() > 20 || !SplitDecimal(text, d) || d.whole.size() > 7 || (d.whole.size() > 1 && d.whole[0] == '0')
        || d.fraction.size() > 11 || (!d.fraction.empty() && d.fraction.back() == '0'))
        return false;
    const int fraction = static_cast<int>(d.fraction.size());
    // Below 1 the zeros after the point are no significant digits.
    const auto zeros = [&d] { return static_cast<int>(std::min(d.fraction.find_first_not_of('0'), d.fraction.size())); };
    plain = {d.digits, d.whole == "0" ? fraction - zeros() : static_cast<int>(d.whole.size()) + fraction, fraction};
    return true;
}

}  // namespace

bool IsSingleText(std::string_view text)
{
    if (text == "0")
        return true;
    PlainDecimal decimal;
    if (!ShortPlainDecimal(text, decimal) || decimal.digits == 0)
        return false;
    // SingleToText writes 7 significant digits, without exponent from 1E-04 to 9999999.
    const int exponent = decimal.significant - decimal.fraction - 1;  // of the first significant digit
    if (exponent < -4 || exponent > 6 || decimal.significant > 7)
        return false;
    // A whole number of up to 7 digits is a Single exactly.
    if (decimal.fraction == 0)
        return true;
    static constexpr uint64_t scale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const uint64_t seven = decimal.digits * scale[7 - decimal.significant];  // 1000000 to 9999999
    const bool powerOfTen = seven == 1000000;
    // Below 2^23 in 7 digits a Single lies within half a unit of the 7th digit of its value, with
    // room to spare for the test below: its 7 digits give the text back.
    if (!powerOfTen && seven < 8388000)
        return true;
    const double exact = ExactQuotient(decimal.digits, decimal.fraction);
    const double single = static_cast<float>(exact);
    // Below a power of ten the single takes the finer digits of the decade under it.
    if (single < exact && powerOfTen)
        return false;
    // Its 7 digits give back the text when it lies within half a unit of the 7th digit
    // (a margin keeps ties and the double's own rounding out).
    static constexpr double unit[] = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1};
    return std::fabs(single - exact) < 0.5 * unit[exponent + 4] * (1 - 1e-6);
}

std::string_view LeadingSingleText(std::string_view text, std::string& storage)
{
    if (IsSingleText(text))
        return text;
    const double value = LeadingNumber(text);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw OverflowError("Overflow");
    storage = SingleToText(static_cast<float>(value));
    return storage;
}

std::string LeadingSingleText(std::string_view text)
{
    std::string storage;
    return std::string(LeadingSingleText(text, storage));
}

char* WriteSingleText(char* out, float value)
{
    if (const auto seven = SevenDigitsOf(std::fabs(value)); seven && seven->exponent <= 6)
        return WriteSevenDigits(out, value < 0, *seven);
    return WriteGeneral(out, value, 7);
}

double SingleTextValue(float value)
{
    if (const auto seven = SevenDigitsOf(std::fabs(value)); seven && seven->exponent <= 6) {
        const double magnitude = ExactQuotient(seven->digits, 6 - seven->exponent);
        return value < 0 ? -magnitude : magnitude;
    }
    return TextToDouble(SingleToText(value));
}

float SingleAsWritten(float value)
{
    return std::isfinite(value) ? static_cast<float>(SingleTextValue(value)) : value;
}

char* WriteDoubleText(char* out, double value) { return WriteGeneral(out, value, 15); }

char* WriteIntegerText(char* out, int32_t value) { return std::to_chars(out, out + NumberTextMax, value).ptr; }

std::string SingleToText(float value)
{
    char text[NumberTextMax];
    return std::string(text, WriteSingleText(text, value));
}

std::string DoubleToText(double value)
{
    char text[NumberTextMax];
    return std::string(text, WriteDoubleText(text, value));
}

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
    char text[NumberTextMax];
    return std::string(text, WriteIntegerText(text, value));
}

std::optional<double> ParseNumber(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    if (ShortDecimal(text, value))
        return value;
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
