// A Single kept as the text SingleToText makes of it: the number is stored, its text is made
// when asked, and the values are what that text reads as, so every reader sees what it would
// see of the text itself.
#pragma once

#include "textio/numbers.h"

#include <string>
#include <string_view>

namespace textio {

class SingleText {
public:
    SingleText() = default;
    explicit SingleText(float value) : value_(value) {}

    std::string Text() const { return SingleToText(value_); }
    // As TextToDouble and TextToSingle read Text().
    double AsDouble() const { return SingleTextValue(value_); }
    float AsSingle() const { return static_cast<float>(AsDouble()); }
    // Text() written at `out`, which has room for NumberTextMax characters; returns its end.
    char* Write(char* out) const { return WriteSingleText(out, value_); }

private:
    float value_ = 0;
};

}  // namespace textio
