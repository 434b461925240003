// Numbers as the program writes and reads them in text: the shortest form with at most
// 7 (single) or 15 (double) significant digits, a point as decimal separator whatever the
// locale, exponent form ("1.5E+07", "1E-05") for very large or small magnitudes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace textio {

// A text that should hold a number does not ("type mismatch").
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value does not fit the integer type it is converted to.
class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string SingleToText(float value);
std::string DoubleToText(double value);
// Integer and Long values: plain digits with a leading minus when negative.
std::string IntegerToText(int32_t value);

// The same texts written at `out`, which has room for NumberTextMax characters; the end of
// the text is returned. Writers of long files use these to skip the string.
inline constexpr std::size_t NumberTextMax = 32;
char* WriteSingleText(char* out, float value);
char* WriteDoubleText(char* out, double value);
char* WriteIntegerText(char* out, int32_t value);

// What TextToDouble(SingleToText(value)) gives, mostly without making the text.
double SingleTextValue(float value);
// What a reader gets back, as a Single, from the text written for `value`: the value to at
// most 7 significant digits. A value that is not finite stays itself.
float SingleAsWritten(float value);
// A fixed number of decimals, rounded, at least one integer digit ("2.30" for 2.3 with 2);
// no minus sign for a value that rounds to 0.
std::string FixedToText(double value, int decimals);

// The whole text, blanks around it ignored, read as a number; nullopt when it is not one.
std::optional<double> ParseNumber(std::string_view text);

// As ParseNumber, but a text that is no number throws ConversionError.
double TextToDouble(std::string_view text);
float TextToSingle(std::string_view text);
int16_t TextToInt16(std::string_view text);
int32_t TextToInt32(std::string_view text);

// The number at the start of a text, as the shipped tables and the numbers kept as text
// are read: leading blanks skipped, then the longest prefix of the form [sign] digits
// [. digits] [E [sign] digits] with a point as decimal separator; 0 when the text does
// not start with a number ("12.5 cm" -> 12.5, "abc" -> 0). Throws OverflowError when the
// prefix is beyond the double range.
double LeadingNumber(std::string_view text);

// True when `text` is exactly what SingleToText writes for the Single it reads as, so that
// it is its own stored form: no blanks, no plus sign, no leading or trailing zeros, at most
// 7 significant digits, no exponent, a value whose 7 digits give the text back. A few such
// texts (exponent forms, values at the edge of a rounding) answer false: false only means
// that the text must be converted to know.
bool IsSingleText(std::string_view text);

// The stored form of a number kept as text: SingleToText of the Single its leading number
// reads as ("1.50" -> "1.5", "12.5 cm" -> "12.5", "abc" -> "0"), or the text itself when it
// is that form already. Throws OverflowError beyond the Single range.
std::string LeadingSingleText(std::string_view text);
// The same without a copy: the text itself when it is that form already, otherwise the form
// made in `storage`.
std::string_view LeadingSingleText(std::string_view text, std::string& storage);

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14);
// throws OverflowError outside the target range.
int16_t RoundToInt16(double value);
int32_t RoundToInt32(double value);

}  // namespace textio
