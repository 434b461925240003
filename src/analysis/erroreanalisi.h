// The error of the vertical-load routines called outside a checked run: input for which a
// load share, a pier lookup or the reduction coefficient has no defined value.
#pragma once

#include <stdexcept>

namespace Analisi {

// what() is an Italian text that names the input at fault.
class ErroreAnalisi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Analisi
