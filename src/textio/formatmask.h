// Numbers written through a format mask, as the reports write their columns: "0" a digit place
// always written, "#" a digit place written only when significant, "." the decimal point.
#pragma once

#include <string>
#include <string_view>

namespace textio {

// The value is rounded, a half away from zero, to as many decimals as the mask has places
// after the point. After the point every place up to the last "0" is written, and a "#" behind
// it only when its digit is not zero; before the point at least the "0" places, and every
// digit of the value. A mask of "#" places only writes nothing for a value that rounds to 0.
// A point as decimal separator, no thousands separator, a leading "-" when the rounded value
// is negative. A Single is rounded from its 7 significant digits, a Double from its 15, so
// that 2.675 written as a Single gives 2.68 with two decimals.
std::string FormatMask(float value, std::string_view mask);
std::string FormatMask(double value, std::string_view mask);

}  // namespace textio
