// Elastic shape of the code's spectra, reduced by q at the ultimate limit state.
#include "seismic/spettri.h"

#include "model/globals.h"
#include "model/singola.h"
#include "model/sisma.h"
#include "seismic/passosismico.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace Analisi {
namespace {

// Ordinate A at T = 0, plateau A · F between TB and TC, then 1/T and 1/T² branches.
struct Forma {
    double A, F, TB, TC, TD;
};

// With A = 2, F = 2.5, TB = 0.15, TC = 0.5 and TD = 2, the ordinate is 2 at T = 0, 3.5 at 0.075, 5
// on the plateau, 2.5 at T = 1 and 0.3125 at T = 4. The last three branches join without a jump at
// TC and TD.
std::optional<double> Ordinata(const Forma& f, double T)
{
    double valore;
    if (T < 0)
        return std::nullopt;
    // The strict comparison skips this branch when TB is 0, so T / TB never divides by zero.
    if (T < f.TB)
        valore = f.A * ((1 - T / f.TB) + f.F * T / f.TB);
    else if (T < f.TC)
        valore = f.A * f.F;
    else if (T < f.TD)
        valore = f.A * f.F * f.TC / T;
    else
        valore = f.A * f.F * f.TC * f.TD / (T * T);
    // Catches what the branches let through: an infinite F from a zero q, or a NaN period, which
    // fails every comparison above and ends in the last branch.
    if (!std::isfinite(valore))
        return std::nullopt;
    return valore;
}

// Corner periods of soils A, B-C-E and D of the 2005 code.
struct Suolo2005 {
    float S, TB, TC, TD;
};

std::optional<Suolo2005> TabellaSuolo2005(int16_t suolo)
{
    constexpr Suolo2005 A{1.0f, 0.15f, 0.40f, 2.0f};
    constexpr Suolo2005 BCE{1.25f, 0.15f, 0.50f, 2.0f};
    constexpr Suolo2005 D{1.35f, 0.20f, 0.80f, 2.0f};
    // The position in the array is the soil index, in letter order from A = 0 to E = 4, so D sits
    // at 3 between rows of the shared B-C-E values.
    constexpr std::array<Suolo2005, 5> tabella{A, BCE, BCE, D, BCE};
    // The range is checked before the cast to an unsigned index, which would turn a negative soil
    // into a huge one.
    if (suolo < 0 || suolo >= static_cast<int16_t>(tabella.size()))
        return std::nullopt;
    return tabella[static_cast<std::size_t>(suolo)];
}

// An ordinate under the 2005 code, whose spectra start from the ground acceleration times the
// importance factor and the soil factor; F is the plateau's factor.
std::optional<double> Ordinata2005(const Csisma& s, float ag, float S, double F, float T)
{
    const auto ampiezza = AmpiezzaSpettro2005(s.Importanza, ag, S);
    if (!ampiezza)
        return std::nullopt;
    return Ordinata({ampiezza->Valore(), F, s.TB, s.TC, s.TD}, T);
}

const std::string Rifiuto = "Impossibile eseguire l'analisi sismica: ";

// Fills in the derived fields and refuses unknown table indices. Under the 2008 code only S is
// computed and the other site values stay as entered; under the 2005 code ag, S and the corner
// periods are overwritten from the tables.
void Completa(Csisma& s)
{
    if (s.Decreto == Normativa::NTC2008) {
        s.S = InSingola(static_cast<double>(s.st) * s.ss);
        return;
    }
    if (s.Decreto != Normativa::NTC2005)
        throw PassoRifiutato(Rifiuto + "la normativa di riferimento non è riconosciuta.");
    const auto ag = AccelerazioneZona(s.Zona);
    if (!ag)
        throw PassoRifiutato(Rifiuto + "la zona sismica non è valida.");
    const auto suolo = TabellaSuolo2005(s.Suolo);
    if (!suolo)
        throw PassoRifiutato(Rifiuto + "la categoria di suolo non è valida.");
    s.ag = *ag;
    s.S = suolo->S;
    s.TB = suolo->TB;
    s.TC = suolo->TC;
    s.TD = suolo->TD;
}

void ControllaStatoLimite(const char* stato, std::initializer_list<float> valori)
{
    // The negated test refuses NaN along with zero and negative values.
    for (float valore : valori)
        if (!(valore > 0))
            throw PassoRifiutato(Rifiuto + "alcuni parametri spettrali allo " + stato +
                                " (ag, Fo, T*c, S, TB, TC, TD) sono nulli.\r\n"
                                "Verificare i dati dalla finestra Parametri Sismici.");
}

// Must run after Completa, since S, and under the 2005 code also ag and the corner periods, are
// only then filled in.
void ControllaAzione(const Csisma& s)
{
    if (!FattoreImportanza(s.Importanza))
        throw PassoRifiutato(Rifiuto + "la categoria di importanza non è valida.");
    if (!(s.FattStruttura > 0))
        throw PassoRifiutato(Rifiuto + "il fattore di struttura è nullo.");
    ControllaStatoLimite("SLV", {s.ag, s.S, s.TB, s.TC, s.TD});
    // The damage-state fields are required only here, because under the 2005 code SpettroSLD works
    // with the same corner periods as SpettroSLU.
    if (s.Decreto == Normativa::NTC2008) {
        ControllaStatoLimite("SLV", {s.Fo, s.TcAsterisco});
        ControllaStatoLimite("SLD", {s.agSLD, s.FoSLD, s.TcAsteriscoSLD, s.SSLD, s.TBSLD,
                                     s.TCSLD, s.TDSLD});
    }
}

}  // namespace

std::optional<float> AccelerazioneZona(int16_t zona)
{
    constexpr std::array<float, 4> ag{3.4335f, 2.4525f, 1.4715f, 0.4905f};  // 0.35 ... 0.05 g
    if (zona < 0 || zona >= static_cast<int16_t>(ag.size()))
        return std::nullopt;
    return ag[static_cast<std::size_t>(zona)];
}

std::optional<float> FattoreSuolo2005(int16_t suolo)
{
    const auto riga = TabellaSuolo2005(suolo);
    if (!riga)
        return std::nullopt;
    return riga->S;
}

std::optional<double> FattoreImportanza(int16_t importanza)
{
    constexpr std::array<double, 3> gammaI{1.4, 1.2, 1.0};
    if (importanza < 0 || importanza >= static_cast<int16_t>(gammaI.size()))
        return std::nullopt;
    return gammaI[static_cast<std::size_t>(importanza)];
}

std::optional<Ampiezza2005> AmpiezzaSpettro2005(int16_t importanza, float ag, float S)
{
    const auto gammaI = FattoreImportanza(importanza);
    if (!gammaI)
        return std::nullopt;
    return Ampiezza2005{*gammaI, ag, S};
}

bool CreaSpettroRisposta()
{
    return EseguiPasso([] {
        Csisma& sisma = globals::Required(globals::ParametriSismici);
        // Work goes on in a copy that is assigned back only after both steps succeed, so a
        // PassoRifiutato thrown by either leaves the global record as it was.
        Csisma completo = sisma;
        Completa(completo);
        ControllaAzione(completo);
        sisma = completo;
    });
}

// The corner periods come from the global record, so under the 2005 code CreaSpettroRisposta must
// have filled them first. Dividing the plateau factor by q leaves the ordinate at T = 0 unreduced:
// with q = 2 the 2005 plateau is 1.25 times the starting amplitude.
std::optional<double> SpettroSLU(float ag, float S, float T, float q)
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    if (s.Decreto == Normativa::NTC2005)
        return Ordinata2005(s, ag, S, 2.5 / q, T);
    if (s.Decreto == Normativa::NTC2008)
        return Ordinata({static_cast<double>(ag) * S, static_cast<double>(s.Fo) / q, s.TB, s.TC,
                         s.TD}, T);
    return std::nullopt;
}

std::optional<double> SpettroSLD(float ag, float S, float T, float /*q*/)
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    // With F = 1 the rising branch is constant too, so the spectrum stays at γI · ag · S from T =
    // 0 up to TC.
    if (s.Decreto == Normativa::NTC2005)
        return Ordinata2005(s, ag, S, 1.0, T);
    if (s.Decreto == Normativa::NTC2008)
        return Ordinata({static_cast<double>(s.agSLD) * s.SSLD, s.FoSLD, s.TBSLD, s.TCSLD,
                         s.TDSLD}, T);
    return std::nullopt;
}

}  // namespace Analisi
