// The 2005 amplitude line of the seismic reports.
#include "reports/ampiezzaspettro.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "reports/rtf.h"
#include "seismic/spettri.h"

namespace reports {

std::optional<std::string> RigaAmpiezzaSpettro()
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    if (s.Decreto != Normativa::NTC2005)
        return std::nullopt;
    const auto a = Analisi::AmpiezzaSpettro2005(s.Importanza, s.ag, s.S);
    if (!a)
        return std::nullopt;
    // Numero is handed a float, so each double is narrowed on its own just before it is written.
    const auto N = [](double v) { return Numero(static_cast<float>(v)); };
    // The result comes from Valore(), not from the factors as printed, so their rounding does not
    // enter it.
    return "γ{\\sub I} · ag · S = " + N(a->gammaI) + " · " + N(a->ag) + " · " + N(a->S) + " = " + N(a->Valore()) + " m/s²";
}

}  // namespace reports
