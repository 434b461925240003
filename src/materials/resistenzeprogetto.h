// The code rules behind a new-masonry material's design strengths: the partial factors by
// code edition, the 2005 resistance factors and the two design strengths. The editor and a
// change of the project's edition derive them alike.
#pragma once

#include "model/tipisisma.h"

#include <optional>
#include <string>
#include <vector>

namespace materials {

// The entries of the lists the partial factors depend on; a position is the rules' input.
inline const std::vector<std::string> VociCategoria{"Categoria I", "Categoria II"};
inline const std::vector<std::string> VociSpecificaMalta{"A prestazione garantita", "A composizione prescritta"};
inline const std::vector<std::string> VociEsecuzione{"1 - Personale qualificato", "2 - Controllo della malta"};

// 0-based position of `voce` in `voci`; -1 when it is none of them.
int PosizioneVoce(const std::vector<std::string>& voci, const std::string& voce);

// The resistance factors γR,d a new material takes under the 2005 code.
inline constexpr const char* GammaRdTensioniPredefinito = "2";
inline constexpr const char* GammaRdSluPredefinito = "1.2";

// The partial factor γM of the limit-state check and the one of the allowable-stress check,
// as their boxes show them; null where the table has no value for the selection.
struct FattoriParziali {
    const char* gammaM = nullptr;
    const char* gammaTensioni = nullptr;
};

// By code edition and the positions of the element category, the mortar kind and the
// execution class; the 2005 code looks at the category only. Nothing for another edition.
FattoriParziali FattoriDiNormativa(Normativa decreto, int categoria, int malta, int esecuzione);

// The γR,d of a stored material under the 2005 code, as its box shows it: the 2008 code stores
// none (0), and such a material takes the edition's default as a new one does.
std::string GammaRd2005(float memorizzato, const char* predefinito);

// The design strengths of the allowable-stress and of the limit-state check, as "0.00" texts;
// empty where a divisor is 0.
struct ResistenzeProgetto {
    std::string tensioni;
    std::string slu;
};

// fk, γM and γM,t rounded to two decimals, then fk / γM,t and fk / γM; under the 2005 code
// each is also divided by its γR,d, where 0 gives "0.00". Nothing for another edition.
std::optional<ResistenzeProgetto> ResistenzeNuovaMuratura(Normativa decreto, double fk, double gammaM,
                                                          double gammaTensioni, double gammaRdTensioni, double gammaRdSlu);

}  // namespace materials
