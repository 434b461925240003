// The error type of the platform layer.
#pragma once

#include <stdexcept>

namespace platform {

// A platform service that cannot do its job: a service used before it is installed, a
// folder that cannot be found, a scripted answer that does not fit the question.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
