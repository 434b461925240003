// Double to single precision with the range check of a single-precision store.
#pragma once

#include "textio/numbers.h"

#include <cmath>
#include <limits>

// Throws textio::OverflowError beyond the single-precision range (the cast would be undefined).
inline float NarrowToSingle(double value)
{
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        throw textio::OverflowError("Overflow");
    return static_cast<float>(value);
}
