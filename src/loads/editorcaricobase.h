// The base-load editor "Inserimento Nuovo Carico" / "Edita carico esistente" without its
// window: the chosen type with its parameter boxes, the use category with its coefficients
// psi, the load case, the load set, and what "Ok" writes into the base-load list.
#pragma once

#include "loads/cambiotipo.h"
#include "loads/elencocarichibase.h"
#include "loads/tabellecarichi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace carichi {

// Which of the boxes p1..p5 a type shows, their labels and their initial texts.
struct CasellaParametro {
    bool presente = false;
    const char* etichetta = "";
    const char* iniziale = "";
};
const std::array<CasellaParametro, 5>& CaselleTipo(int16_t tipo);

class EditorCaricoBase {
public:
    // New mode without `riga`; otherwise the edit of that row of `elenco`.
    EditorCaricoBase(ElencoCarichiBase& elenco, std::optional<int64_t> riga);

    bool Nuova() const { return !riga_; }
    std::string Titolo() const;

    // The opening steps. In edit mode, a stored case that differs from its category's default
    // is returned: the window asks before keeping it (ScegliCaso), else the default stays.
    // Throws textio::FileError when the coefficient table cannot be read.
    std::optional<int16_t> Apri();

    // The tree: no type is the root node "Scegli il carico:".
    void ScegliTipo(std::optional<int16_t> tipo);
    // Takes the category's psi from the table and its default case. The case is set even
    // when the table cannot be read, which then throws textio::FileError.
    void ScegliCategoria(int16_t categoria);
    // Whether choosing `caso` must ask "Il caso di carico scelto non è congruente ...": a case
    // A..G that is not the category's default.
    bool CasoIncongruente(int16_t caso) const;
    void ScegliCaso(int16_t caso) { caso_ = caso; }

    // Load sets of the working copy; the chosen entry, 0-based, none after a refill.
    void NuovoSet(const std::string& descr);
    void RinominaSetScelto(const std::string& descr);
    // Asks first; removes the chosen set and the rows of the list it leaves without a set.
    void EliminaSetScelto();

    // Checks and writes the load into the list (a new row, or the edited row). A refusal shows
    // its box; a box that holds no number is returned so that the window marks it, and a change
    // of type that panels forbid is returned for the window to explain; the row stays as it was.
    struct Esito {
        bool accettato = false;
        std::optional<int> casellaErrata;  // 0..4 = p1..p5 of the chosen type
        std::optional<TipoBloccato> tipoBloccato;
    };
    Esito Ok();

    // What the window shows and edits.
    std::optional<int16_t> tipo;
    std::string descrizione;
    std::array<std::array<std::string, 5>, 4> parametri;  // box texts by type
    std::optional<CoefficientiPsi> psi;                    // none: the boxes read "1"
    std::optional<int32_t> setScelto;
    bool descrizioneAbilitata = false;
    bool categoriaAbilitata = false;  // the category list and the psi boxes

    int16_t Categoria() const { return categoria_; }
    int16_t Caso() const { return caso_; }
    const ElencoCarichiBase& Elenco() const { return elenco_; }

private:
    std::array<float, 5> ParametriMemorizzati(const std::array<float, 5>& letti) const;

    ElencoCarichiBase& elenco_;
    std::optional<int64_t> riga_;
    int16_t categoria_ = 0;
    int16_t caso_ = 0;
};

}  // namespace carichi
