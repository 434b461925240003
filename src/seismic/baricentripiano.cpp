// First pass of the equivalent static analysis over one storey. Sums are kept in double
// precision; each result is stored in single precision.
#include "seismic/baricentripiano.h"

#include "model/cdcmaschi.h"
#include "model/maschi.h"
#include "model/quote.h"
#include "seismic/accessomodello.h"
#include "seismic/gravita.h"
#include "seismic/passosismico.h"

#include <string>

namespace Analisi {
namespace {

const std::string Rifiuto = "Impossibile eseguire l'analisi statica equivalente: ";

// Averages the pier midpoints weighted by seismic weight: Xg = Σ w·x / Σ w, and likewise Yg. A
// pier counts as if its weight sat at the middle of its axis.
void Masse(const Cquota& quota, int32_t posizione, BaricentriPiano& b)
{
    double Wi = 0, Sx = 0, Sy = 0;
    for (const auto& pannello : *quota.Muro)
        for (const auto& maschio : *pannello->MaschioPannello) {
            const CdcMaschio& verifica
                = VerificaRichiesta(*maschio, Rifiuto, {quota, posizione, *pannello});
            // The minus turns a negative stored force into a positive weight. Each term is rounded
            // to single before it joins the double sums.
            const double w = static_cast<float>(-verifica.WSismaSLU.AsDouble() * g);
            const Punto centro = PuntoMedio(maschio->ini, maschio->fin);
            Wi += w;
            Sx += w * centro.X;
            Sy += w * centro.Y;
        }
    // Written as a negation so that a NaN sum is refused too; it must come before the divisions by
    // Wi.
    if (!(Wi > 0))
        throw PassoRifiutato(Rifiuto + "peso sismico nullo alla " + DescriviQuota(posizione, quota) + ".");
    b.Wi = static_cast<float>(Wi);
    b.Xg = static_cast<float>(Sx / Wi);
    b.Yg = static_cast<float>(Sy / Wi);
}

void Rigidezze(const Cquota& quota, int32_t posizione, BaricentriPiano& b)
{
    double Kxi = 0, Kyi = 0, Skyx = 0, Skxy = 0;
    for (const auto& setto : *quota.Setto) {
        const Punto centro = PuntoMedio(setto->ini, setto->fin);
        Kxi += setto->Kx;
        Kyi += setto->Ky;
        // Ky goes with x and Kx with y. Walls with Ky 100 at x = 0 and 300 at x = 400 give Skyx
        // 120000, so XR = 120000 / 400 = 300.
        Skyx += static_cast<double>(setto->Ky) * centro.X;
        Skxy += static_cast<double>(setto->Kx) * centro.Y;
    }
    if (!(Kxi > 0) || !(Kyi > 0))
        throw PassoRifiutato(Rifiuto + "rigidezza laterale nulla in direzione " +
                            (Kxi > 0 ? "Y" : "X") + " alla " + DescriviQuota(posizione, quota) + ".");
    const double XR = Skyx / Kyi, YR = Skxy / Kxi;
    // About the centre of stiffness, so that moving the plan changes nothing.
    double MPolare = 0;
    for (const auto& setto : *quota.Setto) {
        const Punto centro = PuntoMedio(setto->ini, setto->fin);
        // With the two walls above, the Ky part is 100·300² + 300·100² = 12000000. This needs a
        // second loop, because XR and YR are known only after the first.
        MPolare += setto->Ky * (centro.X - XR) * (centro.X - XR) +
                   setto->Kx * (centro.Y - YR) * (centro.Y - YR);
    }
    if (!(MPolare > 0))
        throw PassoRifiutato(Rifiuto + "rigidezza torsionale nulla alla " +
                            DescriviQuota(posizione, quota) + ".");
    b.Kxi = static_cast<float>(Kxi);
    b.Kyi = static_cast<float>(Kyi);
    b.XR = static_cast<float>(XR);
    b.YR = static_cast<float>(YR);
    b.MStaticoXR = static_cast<float>(Skyx);
    b.MStaticoYR = static_cast<float>(Skxy);
    // Zero but for rounding, since XR is Skyx / Kyi. It uses the double XR; the narrowed b.XR
    // would leave a larger residue.
    b.MStaticoX = static_cast<float>(Skyx - Kyi * XR);
    b.MStaticoY = static_cast<float>(Skxy - Kxi * YR);
    b.MPolare = static_cast<float>(MPolare);
}

}  // namespace

BaricentriPiano CalcolaBaricentriPiano(const Cquota& quota, int32_t posizione)
{
    BaricentriPiano b;
    b.Zi = quota.Quota;
    Masse(quota, posizione, b);
    Rigidezze(quota, posizione, b);
    return b;
}

}  // namespace Analisi
