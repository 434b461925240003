/*
 * Picks the partial factors from list positions and divides fk by such factors to get the two
 * design strengths as texts. FattoriDiNormativa returns the factors as box texts, while
 * ResistenzeNuovaMuratura takes them as numbers.
 */
#include "materials/resistenzeprogetto.h"

#include "materials/numerieditor.h"
#include "textio/numbers.h"

namespace materials {

int PosizioneVoce(const std::vector<std::string>& voci, const std::string& voce)
{
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i] == voce)
            return static_cast<int>(i);
    return -1;
}

FattoriParziali FattoriDiNormativa(Normativa decreto, int categoria, int malta, int esecuzione)
{
    if (decreto == Normativa::NTC2005) {
        if (categoria != 0 && categoria != 1)
            return {};
        const char* gamma = categoria == 0 ? "2" : "2.5";
        return {gamma, gamma};
    }
    if (decreto != Normativa::NTC2008)
        return {};
    FattoriParziali fattori{nullptr, "4.2"};
    // An unknown execution class still gets the allowable-stress factor, with gammaM left null;
    // the test also keeps the array index below within 0 and 1.
    if (esecuzione != 0 && esecuzione != 1)
        return fattori;
    if (categoria == 1) {
        // The mortar kind plays no part here, so an unset malta (-1) still gives a factor.
        fattori.gammaM = esecuzione == 0 ? "2.5" : "3";
    } else if (categoria == 0 && (malta == 0 || malta == 1)) {
        static const char* const gamma[2][2] = {{"2", "2.5"}, {"2.2", "2.7"}};
        fattori.gammaM = gamma[malta][esecuzione];
    }
    return fattori;
}

std::string GammaRd2005(float memorizzato, const char* predefinito)
{
    return memorizzato == 0 ? predefinito : textio::SingleToText(memorizzato);
}

std::optional<ResistenzeProgetto> ResistenzeNuovaMuratura(Normativa decreto, double fk, double gammaM,
                                                          double gammaTensioni, double gammaRdTensioni, double gammaRdSlu)
{
    if (!NormativaNota(decreto))
        return std::nullopt;
    const double fkArrotondato = DueDecimali(fk);
    const auto resistenza = [&](double gamma, double gammaRd) -> std::string {
        if (decreto == Normativa::NTC2008)
            return FormatoQuoziente(fkArrotondato, DueDecimali(gamma));
        // With fk 6.2, gamma 2.5 and gammaRd 1.2 this is 6.2 / 3, so "2.07"; the 2008 branch gives
        // "2.48".
        return gammaRd == 0 ? "0.00" : FormatoQuoziente(fkArrotondato, DueDecimali(gamma) * gammaRd);
    };
    return ResistenzeProgetto{resistenza(gammaTensioni, gammaRdTensioni), resistenza(gammaM, gammaRdSlu)};
}

}  // namespace materials
