/*
 * Turns the dialog's text boxes into two rows of display text, one per limit state. The numbers
 * typed in the boxes supply ag, Fo and T*c, while the remaining values are derived into a local
 * scratch record. Both sources meet in one structure per limit state, which is then formatted cell
 * by cell.
 */
#include "seismic/tabellaspettro.h"

#include "dialogs/letturacaselle.h"
#include "model/sisma.h"
#include "seismic/parametrisismici.h"
#include "textio/formatmask.h"
#include "textio/numbers.h"

namespace Analisi {
namespace {

constexpr std::string_view Maschera = "###0.##0";

float Letto(const std::string& testo)
{
    return static_cast<float>(dialogs::LeggiTollerante(testo));
}

struct Sito {
    float ag, Fo, Tc, PVR, TR, TB, TC, TD, ss, st, cc, S;
};

// The cells must follow the order of ColonneTabellaSpettro, as only position ties a value to its
// heading. Fo arrives already formatted because the two rows treat it differently.
RigaSpettro Riga(std::string_view stato, const Sito& s, std::string Fo)
{
    const auto m = [](float v) { return textio::FormatMask(v, Maschera); };
    return {std::string(stato), m(s.ag), std::move(Fo), m(s.Tc), textio::SingleToText(s.PVR),
            textio::FormatMask(s.TR, "#####"), m(s.TB), m(s.TC), m(s.TD), m(s.ss), m(s.st), m(s.cc), m(s.S)};
}

}  // namespace

std::array<RigaSpettro, 2> TabellaParametriSpettro(const ValoriDialogoSismico& v, const std::string& VR)
{
    // A record of zeros: what the derivation leaves unchanged reads 0.
    Csisma d;
    CalcolaParametriSpettrali(d, SitoMostrato(v));
    CalcolaPeriodiRitorno(d, dialogs::LeggiTollerante(VR));
    // Initialised by position with fields that are all float, so two swapped values would still
    // compile.
    const Sito slv{Letto(v.ag), Letto(v.Fo), Letto(v.TcAsterisco), d.PVR, d.TR, d.TB, d.TC, d.TD,
                   d.ss, d.st, d.cc, d.S};
    const Sito sld{Letto(v.agSLD), Letto(v.FoSLD), Letto(v.TcAsteriscoSLD), d.PVRSLD, d.TRSLD, d.TBSLD,
                   d.TCSLD, d.TDSLD, d.ssSLD, d.stSLD, d.ccSLD, d.SSLD};
    // The SLV "Fo" cell formats the box's own text: an empty box gives an empty cell.
    const std::string foSlv = v.Fo.empty() ? std::string() : textio::FormatMask(slv.Fo, Maschera);
    return {Riga("SLV", slv, foSlv), Riga("SLD", sld, textio::FormatMask(sld.Fo, Maschera))};
}

}  // namespace Analisi
