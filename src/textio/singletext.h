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
    double AsDouble() const { return TextToDouble(Text()); }
    float AsSingle() const { return TextToSingle(Text()); }

private:
    float value_ = 0;
};

}  // namespace textio
