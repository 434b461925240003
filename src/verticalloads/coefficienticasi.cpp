/*
 * Copies the named multipliers into arrays, so that callers can loop over the load cases and take
 * case K from index K - 1; the fields in each list must therefore stay in the order A to H.
 */
#include "verticalloads/coefficienticasi.h"

#include "model/condizioni.h"
#include "model/sisma.h"

namespace Analisi {

std::array<float, NumeroCasiCarico> Coefficienti(const Ccdc& c)
{
    return {c.CoeffA, c.CoeffB, c.CoeffC, c.CoeffD, c.CoeffE, c.CoeffF, c.CoeffG, c.CoeffH};
}

std::array<float, NumeroCasiCarico> CoefficientiSlu(const Csisma& s)
{
    return {s.SluA, s.SluB, s.SluC, s.SluD, s.SluE, s.SluF, s.SluG, s.SluH};
}

std::array<float, NumeroCasiCarico> CoefficientiSld(const Csisma& s)
{
    return {s.SldA, s.SldB, s.SldC, s.SldD, s.SldE, s.SldF, s.SldG, s.SldH};
}

}  // namespace Analisi
