// The one error type of the model's records and collections.
#pragma once

#include <stdexcept>

// A collection operation that cannot be done: a position out of range, a key that is
// missing or already present, a generated key beyond 32767, a key that is no number.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
