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

}  // namespace Analisi
