/*
 * Recalculates new masonry in place when the code edition changes. The factors are first settled
 * as text, taken from the edition's table or from the material, then the strengths are worked out
 * from them, and last the five fields are stored in the form the material file gives back.
 * Comparing them with a copy taken beforehand tells which materials changed.
 */
#include "materials/cambionormativa.h"

#include "materials/resistenzeprogetto.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "textio/numbers.h"

#include <tuple>

namespace materials {

namespace {

// The value of Cmateriale::Normativa that marks new masonry; the editor writes 2 for the existing
// one.
constexpr int16_t MuraturaNuova = 1;

// A box's text as the project list stores it, an empty box 0: the value the material file gives
// back.
float Memorizzato(const std::string& testo)
{
    return testo.empty() ? 0 : textio::SingleAsWritten(textio::TextToSingle(testo));
}

// A tuple of references to the five fields a recalculation can write, so it must not outlive `m`.
// A field added to the recalculation belongs here too, or its change goes unreported.
auto Derivati(const Cmateriale& m) { return std::tie(m.GammM, m.GammaRdTensioni, m.GammaRdSlu, m.fdTensioni, m.fdSlu); }

}  // namespace

bool RicalcolaResistenze(Cmateriale& m, Normativa decreto)
{
    if (m.Normativa != MuraturaNuova || !NormativaNota(decreto))
        return false;
    const bool dm2005 = decreto == Normativa::NTC2005;
    const FattoriParziali fattori =
        FattoriDiNormativa(decreto, PosizioneVoce(VociCategoria, m.TipoCategoria),
                           PosizioneVoce(VociSpecificaMalta, m.Malta), PosizioneVoce(VociEsecuzione, m.Esecuzione));
    // A null factor means the table gives none: γM then stays the material's own, and the factor
    // for the tensions falls back on the γM just settled.
    const std::string gammaM = fattori.gammaM ? fattori.gammaM : textio::SingleToText(m.GammM);
    const std::string gammaTensioni = fattori.gammaTensioni ? fattori.gammaTensioni : gammaM;
    // Outside the 2005 edition the text is empty, which Memorizzato turns into 0, so factors left
    // from 2005 are cleared.
    const std::string rdTensioni = dm2005 ? GammaRd2005(m.GammaRdTensioni, GammaRdTensioniPredefinito) : "";
    const std::string rdSlu = dm2005 ? GammaRd2005(m.GammaRdSlu, GammaRdSluPredefinito) : "";
    const auto fd = ResistenzeNuovaMuratura(decreto, textio::SingleTextValue(m.fk), textio::TextToDouble(gammaM),
                                            textio::TextToDouble(gammaTensioni), Memorizzato(rdTensioni),
                                            Memorizzato(rdSlu));
    const Cmateriale prima = m;
    m.GammM = Memorizzato(gammaM);
    m.GammaRdTensioni = Memorizzato(rdTensioni);
    m.GammaRdSlu = Memorizzato(rdSlu);
    m.fdTensioni = Memorizzato(fd->tensioni);
    m.fdSlu = Memorizzato(fd->slu);
    return Derivati(prima) != Derivati(m);
}

std::vector<std::string> RicalcolaMaterialiProgetto(Normativa decreto)
{
    std::vector<std::string> cambiati;
    for (const auto& materiale : globals::Required(globals::MaterialiEdificio))
        if (RicalcolaResistenze(*materiale, decreto))
            cambiati.push_back(materiale->descr);
    return cambiati;
}

}  // namespace materials
