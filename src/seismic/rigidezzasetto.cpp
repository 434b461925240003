// Values of one seismic wall. Stresses in daN/cm² (material values in N/mm² times 10).
#include "seismic/rigidezzasetto.h"

#include "model/materiali.h"

#include <algorithm>
#include <cmath>

namespace Analisi {

// L cancels out, so σ is (qup + q) / tp: 20 + 10 daN/cm on a 30 cm pier gives 1 daN/cm². A zero L
// or tp divides by zero; DifettoSetto names that dimension before it looks at σ.
float TensioneMediaSetto(float q, float qup, int16_t L, int16_t tp)
{
    const float N = static_cast<float>((static_cast<double>(qup) + q) * L);
    return static_cast<float>(N / (static_cast<double>(L) * tp));
}

std::optional<std::string> DifettoSetto(const SezioneSetto& s, const Cmateriale& m, float sigma)
{
    if (s.L <= 0)
        return "lunghezza nulla";
    if (s.t <= 0 || s.tp <= 0)
        return "spessore nullo";
    if (s.h <= 0)
        return "altezza di interpiano nulla";
    // The form !(x > 0) refuses a NaN as well as zero and negative values.
    if (!(m.ModuloE > 0) || !(m.ModuloG > 0))
        return "modulo elastico o tangenziale nullo del materiale \"" + m.descr + "\"";
    if (!(m.fdSlu > 0))
        return "resistenza di progetto nulla del materiale \"" + m.descr + "\"";
    if (!(m.GammM > 0))
        return "coefficiente parziale nullo del materiale \"" + m.descr + "\"";
    if (sigma == 0 || !std::isfinite(sigma))
        return TensioneNulla;
    return std::nullopt;
}

ValoriSetto RigidezzaResistenza(const SezioneSetto& s, const Cmateriale& m, float sigma)
{
    ValoriSetto v;
    const double L = s.L, t = s.t, tp = s.tp, h = s.h;
    const double E = m.ModuloE, G = m.ModuloG, fd = m.fdSlu;
    v.ModulE = m.ModuloE;
    v.ModulG = m.ModuloG;
    v.MomentoI = static_cast<float>(L * L * L * t / 12);
    const double A = L * t;
    v.k = static_cast<float>(1 / (h * h * h / (12 * E * v.MomentoI * 10) + 1.2 * h / (G * A * 10)));
    v.Kx = static_cast<float>(std::fabs(v.k * std::cos(static_cast<double>(s.alfa))));
    v.Ky = static_cast<float>(std::fabs(v.k * std::sin(static_cast<double>(s.alfa))));

    v.Mu = static_cast<float>(L * L * (sigma * 0.5 * t) * (1 - sigma / (0.85 * fd * 10)));
    const float e = static_cast<float>(v.Mu / (sigma * L * tp));
    // Compressed length under a triangular stress diagram: L = 300 and e = 100 give x = 150. Once
    // e exceeds L / 2, x is negative and passes its sign on to Vu.
    const float x = static_cast<float>(3 * (L / 2 - e));
    // Without a compressed part the normal stress adds no shear strength.
    double fvk = 10.0 * m.fkvo;
    if (x > 0) {
        const float sigman = static_cast<float>(sigma * L * tp / (x * t));
        fvk += 0.4 * sigman;
    }
    fvk = std::min(static_cast<double>(static_cast<float>(fvk)), 15.0);
    v.Vu = static_cast<float>(x * t * fvk / m.GammM);
    return v;
}

}  // namespace Analisi
