// Seismic input of the 2008 code (reference period, site hazard, soil and topography) and the
// behaviour factor of both code editions.
#include "seismic/parametrisismici.h"

#include "model/singola.h"
#include "model/sisma.h"
#include "seismic/gravita.h"
#include "textio/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Analisi {
namespace {

// Ss = a - b · Fo · ag / g within [lower, upper]; Cc = c · T*c^(-k).
struct Suolo {
    double a, b;
    float lower, upper;
    double c, k;
};

// Soils B to E; soil A has Ss = Cc = 1 whatever the site.
constexpr std::array<Suolo, 4> Suoli{{
    {1.40, 0.40, 1.0f, 1.2f, 1.10, 0.20},  // B
    {1.70, 0.60, 1.0f, 1.5f, 1.05, 0.33},  // C
    {2.40, 1.50, 0.9f, 1.8f, 1.25, 0.50},  // D
    {2.00, 1.10, 1.0f, 1.6f, 1.15, 0.40},  // E
}};

// A negative T*c has no real Cc: it counts as 0.
double TcValido(double TcAsterisco) { return std::max(TcAsterisco, 0.0); }

// The value is rounded to single before it is held within the limits. Soil B with Fo = 2.5 and ag
// = 0.981 gives 1.40 - 0.40 · 2.5 · 0.1 = 1.30, cut to 1.2. With Tc = 0 the negative power has no
// finite value, so cc keeps what it held; Tc = 0.3 gives about 1.40.
void CoefficientiSuolo(const Suolo& suolo, double ag, double Fo, double Tc, float& ss, float& cc)
{
    const float valore = static_cast<float>(suolo.a - suolo.b * Fo * ag / g);
    ss = std::min(std::max(valore, suolo.lower), suolo.upper);
    if (Tc != 0)
        cc = static_cast<float>(suolo.c * std::pow(Tc, -suolo.k));
}

// TC, TB, TD and S of one limit state from its stored Cc, St, Ss.
void PeriodiAngolo(float cc, float st, float ss, double ag, double Tc, float& TC, float& TB,
                   float& TD, float& S)
{
    // TB is taken from the TC already rounded to single, so TC comes first. With cc = 1.4, Tc =
    // 0.3 and ag = 0.981: TC = 0.42, TB = 0.14, TD = 2.0.
    TC = static_cast<float>(cc * Tc);
    TB = static_cast<float>(TC / 3.0);
    TD = static_cast<float>(4.0 * ag / g + 1.6);
    S = InSingola(static_cast<double>(st) * ss);
}

// Position 0 means regular. The storey choice alfa is looked at only for a new building, so an
// existing one gets its factor without it. Irregularity in height takes a quarter off: 3.6 becomes
// 2.7. Regularity in plan plays no part.
std::optional<double> Fattore2005(const DatiEdificio& e)
{
    if (e.regolareAltezza != 0 && e.regolareAltezza != 1)
        return std::nullopt;
    const bool regolare = e.regolareAltezza == 0;
    if (e.tipologia == 1)
        return regolare ? 3.0 : 2.25;
    if (e.tipologia != 0 || (e.alfa != 0 && e.alfa != 1))
        return std::nullopt;
    if (e.alfa == 0)
        return regolare ? 2.8 : 2.1;
    return regolare ? 3.6 : 2.7;
}

// All four choices must be made, alfa included even for an existing building, whose value does not
// depend on it. The plan picks q0 and the height scales it: new, two or more storeys, regular in
// plan but not in height, gives 0.8 · 3.6 = 2.88.
std::optional<double> Fattore2008(const DatiEdificio& e)
{
    const auto scelta = [](int16_t p) { return p == 0 || p == 1; };
    if (!scelta(e.tipologia) || !scelta(e.alfa) || !scelta(e.regolareAltezza) ||
        !scelta(e.regolarePianta))
        return std::nullopt;
    const bool pianta = e.regolarePianta == 0;
    double q0;
    if (e.tipologia == 1)
        q0 = pianta ? 3.0 : 2.5;
    else if (e.alfa == 0)
        q0 = pianta ? 2.8 : 2.4;  // 2.0 · αu/α1 with αu/α1 = 1.4, or the mean of 1 and 1.4
    else
        q0 = pianta ? 3.6 : 2.8;  // αu/α1 = 1.8
    const double KR = e.regolareAltezza == 0 ? 1.0 : 0.8;
    return KR * q0;
}

}  // namespace

std::optional<float> VitaNominaleTipoOpera(int16_t posizione)
{
    constexpr std::array<float, 3> VN{10, 50, 100};
    if (posizione < 0 || posizione >= static_cast<int16_t>(VN.size()))
        return std::nullopt;
    return VN[static_cast<std::size_t>(posizione)];
}

std::optional<float> CoefficienteUso(int16_t posizione)
{
    constexpr std::array<float, 4> Cu{0.7f, 1.0f, 1.5f, 2.0f};
    if (posizione < 0 || posizione >= static_cast<int16_t>(Cu.size()))
        return std::nullopt;
    return Cu[static_cast<std::size_t>(posizione)];
}

float PeriodoRiferimento(double VN, double Cu)
{
    // VN = 10 with Cu = 2.0 gives 20, raised to 35; VN = 100 with Cu = 1.5 stays 150.
    const float VR = static_cast<float>(VN * Cu);
    return VR <= 35 ? 35.0f : VR;
}

namespace {

// Probabilities in percent. The smaller one gives the longer return period, which is why
// PeriodiRitornoDerivabili tests only this one.
constexpr double PVRSlv = 10;
constexpr double PVRSld = 63;

// For VR = 50, PVR = 10 gives 474.6 years, stored as 475, and PVR = 63 gives 50.3, stored as 50.
double PeriodoRitorno(double VR, double PVR) { return -VR / std::log(1.0 - PVR / 100.0); }

}  // namespace

bool PeriodiRitornoDerivabili(double VR)
{
    // Rounded before the test, so that the limits apply to the whole number to be stored. A VR
    // that is not a number fails both comparisons and is refused too.
    const double TR = std::nearbyint(PeriodoRitorno(VR, PVRSlv));
    return TR >= std::numeric_limits<int32_t>::min() && TR <= std::numeric_limits<int32_t>::max();
}

void CalcolaPeriodiRitorno(Csisma& sisma, double VR)
{
    // Throws when the rounded period does not fit 32 bits. PVR is stored before its period is
    // derived, so a VR should pass PeriodiRitornoDerivabili before the record is handed over.
    const auto periodo = [VR](float PVR) { return static_cast<float>(textio::RoundToInt32(PeriodoRitorno(VR, PVR))); };
    sisma.PVR = PVRSlv;
    sisma.TR = periodo(sisma.PVR);
    sisma.PVRSLD = PVRSld;
    sisma.TRSLD = periodo(sisma.PVRSLD);
}

// Coefficients come first, because the periods are computed from the stored ones. With no soil or
// topography selected, the periods and S are still renewed, from the coefficients the record
// already held.
void CalcolaParametriSpettrali(Csisma& sisma, const DatiSito& sito)
{
    const double Tc = TcValido(sito.TcAsterisco);
    const double TcSLD = TcValido(sito.TcAsteriscoSLD);
    if (sito.suolo == 0) {
        sisma.ss = sisma.cc = sisma.ssSLD = sisma.ccSLD = 1;
    } else if (sito.suolo >= 1 && sito.suolo <= static_cast<int16_t>(Suoli.size())) {
        // The table starts at soil B, so list position 1 is entry 0.
        const Suolo& suolo = Suoli[static_cast<std::size_t>(sito.suolo - 1)];
        CoefficientiSuolo(suolo, sito.ag, sito.Fo, Tc, sisma.ss, sisma.cc);
        CoefficientiSuolo(suolo, sito.agSLD, sito.FoSLD, TcSLD, sisma.ssSLD, sisma.ccSLD);
    }
    constexpr std::array<float, 4> St{1.0f, 1.2f, 1.2f, 1.4f};
    if (sito.topografia >= 0 && sito.topografia < static_cast<int16_t>(St.size())) {
        // Topography belongs to the site, so both limit states share the coefficient.
        sisma.st = St[static_cast<std::size_t>(sito.topografia)];
        sisma.stSLD = sisma.st;
    }
    PeriodiAngolo(sisma.cc, sisma.st, sisma.ss, sito.ag, Tc, sisma.TC, sisma.TB, sisma.TD, sisma.S);
    PeriodiAngolo(sisma.ccSLD, sisma.stSLD, sisma.ssSLD, sito.agSLD, TcSLD, sisma.TCSLD,
                  sisma.TBSLD, sisma.TDSLD, sisma.SSLD);
}

void CalcolaFattoreComportamento(Csisma& sisma, const DatiEdificio& edificio)
{
    std::optional<double> q;
    if (sisma.Decreto == Normativa::NTC2005)
        q = Fattore2005(edificio);
    else if (sisma.Decreto == Normativa::NTC2008)
        q = Fattore2008(edificio);
    // An empty q leaves the stored factor alone; the value is narrowed to single only here.
    if (q)
        sisma.FattStruttura = static_cast<float>(*q);
}

}  // namespace Analisi
