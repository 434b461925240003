// The controls of the material editor as its model holds them: the text boxes and the lists,
// with their texts, entries, selection, enabling and red marking.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace materials {

// The text boxes, by the names of the window.
enum class Casella {
    TxtM2, TxtM3, TxtM4, TxtM5, TxtM6, TxtM7, TxtM8, TxtM9, TxtM10, TxtM11, TxtM12,
    TxtM13, TxtM14, TxtM15, TxtM16, TxtM17, TxtM18, TxtGammaTens
};
inline constexpr int NumeroCaselle = 18;

// The lists; CmbM6 and CmbM1 also take typed text.
enum class Elenco { CmbM1, CmbM2, CmbM3, CmbM4, CmbM5, CmbCategoria, CmbMalta, CmbEsecuzione, CmbM6 };
inline constexpr int NumeroElenchi = 9;

using Controllo = std::variant<Casella, Elenco>;

// The name a box holds when the window is created, before its first reset ("TxtM13").
std::string NomeCasella(Casella c);

struct StatoCasella {
    std::string testo;
    bool abilitata = true;
    bool rossa = false;
};

struct StatoElenco {
    std::vector<std::string> voci;
    int scelta = -1;    // 0-based; -1 none
    std::string testo;  // the chosen entry, or what was typed in a list that takes text
    bool abilitato = true;
    bool rosso = false;
};

}  // namespace materials
