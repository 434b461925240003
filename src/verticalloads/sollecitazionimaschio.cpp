/*
 * Picks, for each of a pier's three sections, the static check with the largest axial force
 * magnitude. One pass over the pier's stored checks keeps a running maximum per section and
 * replaces that section's whole set of values whenever a larger force turns up. The checks must
 * therefore have been stored beforehand.
 */
#include "verticalloads/sollecitazionimaschio.h"

#include "model/globals.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace Analisi {
namespace {

constexpr std::array<std::string_view, 3> NomiSezioni{"Testa", "Mezzeria", "Piede"};

std::optional<std::size_t> IndiceSezione(const std::string& nome)
{
    for (std::size_t s = 0; s < NomiSezioni.size(); ++s)
        if (nome == NomiSezioni[s])
            return s;
    return std::nullopt;
}

SezioneGovernante Valori(const CdcMaschio& verifica, float Nd, float area)
{
    SezioneGovernante s;
    s.Cdc = verifica.CdcM;
    s.ea = verifica.ea.AsSingle();
    s.es = verifica.es.AsSingle();
    s.ev = verifica.ev.AsSingle();
    s.e1 = verifica.e1.AsSingle();
    s.e2 = verifica.e2.AsSingle();
    s.Mfi = verifica.Mfi.AsSingle();
    s.CoeffFi = verifica.CoeffFi.AsSingle();
    s.Nd = Nd;
    s.Nrd = verifica.Nrd.AsSingle();
    // The sign turns compression positive: Nd = -5000 daN on 2500 cm² gives 2 daN/cm².
    s.Sigma = area != 0 ? static_cast<float>(-double(Nd) / area) : 0;
    return s;
}

}  // namespace

Sollecitazioni SollecitazioniMaschio(int16_t quota, int16_t pannello, int16_t maschio)
{
    const CMaschio& pier = *globals::Required(globals::QuoteEdificio)
                                .Item(quota)->Muro->Item(pannello)->MaschioPannello->Item(maschio);
    Sollecitazioni risultato;
    const std::array<SezioneGovernante*, 3> sezioni{&risultato.Testa, &risultato.Mezzeria,
                                                    &risultato.Piede};
    // Starting from 0 with the strict comparison below means that forces of -800, 800 and -900
    // select the first, skip the second and then select the third.
    std::array<float, 3> massimo{};  // largest |Nd| met so far per section
    for (const auto& verifica : *pier.CdcMaschio) {
        const auto s = IndiceSezione(verifica.Sezione());
        if (verifica.Spettro() != "STU" || !s)
            continue;
        const float Nd = verifica.Nd.AsSingle();
        if (std::fabs(Nd) <= massimo[*s])
            continue;
        massimo[*s] = std::fabs(Nd);
        *sezioni[*s] = Valori(verifica, Nd, pier.Area());
        // The slenderness text is converted only when a top check governs, so otherwise it stays 0
        // and its text is not parsed.
        if (sezioni[*s] == &risultato.Testa)
            risultato.Snellezza = textio::TextToSingle(pier.Snellezza());
    }
    return risultato;
}

}  // namespace Analisi
