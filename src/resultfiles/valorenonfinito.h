// A value a step of the run computed that is infinite or not a number: a datum of the project too
// large for the arithmetic (a unit weight or a floor width of 1E+30). The step ends there, at the
// record of the storey, pier or wall that holds it, before the record is kept or written.
#pragma once

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace Analisi {

// Not a refusal of the step's input (PassoRifiutato), which the engines show themselves: it
// reaches the run, whose box names the step with what().
class ValoreNonFinito : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason, with the value ("inf", "-inf", "nan"), a line break and `dove`.
[[noreturn]] void RifiutaValoreNonFinito(double valore, const std::string& dove);

// Throws ValoreNonFinito at the first of `valori` that is not finite; `dove()` names the place
// ("Quota 1  Setto 3") and is called only then.
template <class Dove>
void RichiediFiniti(std::initializer_list<double> valori, const Dove& dove)
{
    for (const double valore : valori)
        if (!std::isfinite(valore))
            RifiutaValoreNonFinito(valore, dove());
}

}  // namespace Analisi
