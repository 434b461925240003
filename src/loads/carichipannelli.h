// The loads applied to the selected panels: the rows of "Modifica o Elimina Carico" and what
// its "Chiudi" writes back, and the rows of "Lista Pannelli Caricati". (The reset of several
// panels is editing::ModificaCarichiPannelli.)
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace carichi {

// The description of an applied load whose base load no longer exists.
inline constexpr const char* CaricoBaseInesistente = "(carico base inesistente)";

// One applied load of the selected panels as the editing window shows it.
struct RigaCaricoPannello {
    std::string descr;       // the base load's, or CaricoBaseInesistente
    int32_t chiave = 0;
    std::string segno;       // "Positiva", "Negativa" or empty
    std::string larghezza;   // a floor load's width as text, whatever it is; empty for any other load
    int16_t casoOrigine = 0; // 1..8: the list the load came from
    bool baseEsiste = true;
};

// Rows of every selected panel: storeys in order, panels from the last to the first, the
// lists A..H, each in its order.
std::vector<RigaCaricoPannello> RighePannelliSelezionati();

// Whether a row's width can be changed: it shows one.
bool LarghezzaModificabile(const RigaCaricoPannello& riga);

// Gives every selected panel eight lists rebuilt from the rows: each load in the list of its
// base load's case (a load without base load stays in its own), sign from the text, width 1
// when empty. Every row is converted before any panel changes: a width the assigning window
// refuses (no number, or not above 0) leaves every panel as it was and answers the position of
// its row.
std::optional<int32_t> ScriviCarichiPannelli(const std::vector<RigaCaricoPannello>& righe);


// One applied load of the building, as the list of loaded panels shows it.
struct RigaListaCarichi {
    std::string pannello;              // panel key
    int32_t chiave = 0;                // base-load key
    std::string descr;                 // or CaricoBaseInesistente
    std::string caso;                  // "A".."H" from the list that holds it
    std::array<std::string, 5> p;      // the base load's p1..p5; empty without base load
};
struct ListaCarichi {
    std::vector<RigaListaCarichi> righe;
    int32_t pannelli = 0;  // panels with at least one applied load
};
ListaCarichi ListaCarichiPannelli();
// "I Pannelli caricati all'interno della struttura sono: " and the count.
std::string TestoConteggio(int32_t pannelli);
// Selects the panels of the rows; selected panels stay selected.
void SelezionaPannelliElencati(const ListaCarichi& lista);

}  // namespace carichi
