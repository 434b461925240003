// The refusal of a step of any engine: input for which the step has no defined value, a file
// it needs that is missing, or a project without path. what() is an Italian text that names
// the input at fault.
#pragma once

#include <stdexcept>

namespace Analisi {

class PassoRifiutato : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Analisi
