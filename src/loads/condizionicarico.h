// The load-condition list "Gestione Condizioni di Carico" and its editor without their
// windows: the rows, the editor's checks, the suggested combinations and what "Chiudi" writes
// into globals::CondizioniCarico.
#pragma once

#include "loads/tabellecarichi.h"
#include "model/carichicasi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace carichi {

struct RigaCondizione {
    std::string etichetta;              // "C.di C. n° 2" when filled, "C.di C. n°3" when added
    std::string descr;
    std::array<std::string, NumeroCasiCarico> coeff;   // A..H as shown
    std::string spettro;
};

class ElencoCondizioni {
public:
    static ElencoCondizioni DaModello();
    const std::vector<RigaCondizione>& Righe() const { return righe_; }

    std::string DomandaElimina(int32_t posizione) const;  // 0-based
    void Elimina(int32_t posizione);                       // invalidates the results
    // The seven suggested combinations appended; the results are invalidated first. The table
    // is read whole before any row is added: throws textio::FileError and adds nothing.
    void AggiungiConsigliate(const CombinazioniConsigliate& combinazioni);
    // A new row, or the text of an existing one.
    void Aggiungi(RigaCondizione riga);
    void Sostituisci(int32_t posizione, RigaCondizione riga);

    // Rebuilds globals::CondizioniCarico from the rows, in their order, each multiplier as the
    // condition file gives it back.
    void Chiudi() const;

private:
    std::vector<RigaCondizione> righe_;
};

// The editor "Inserimento Nuova Condizione di carico" / "Modifica Condizione di carico
// Esistente" of one condition.
class EditorCondizione {
public:
    // New when `posizione` is empty, else the edit of that row of `elenco`.
    EditorCondizione(ElencoCondizioni& elenco, std::optional<int32_t> posizione);
    std::string Titolo() const;
    // An edited condition whose A is 0 is shown with a warning; true when it was.
    bool AvvisoAllApertura() const;

    // Reads the eight boxes before writing anything: a box that is no number is returned to be
    // marked red; A equal to 0 shows "Il coefficiente A deve essere diverso da zero". On success
    // the row is written with kind "STU" and the results are invalidated.
    struct Esito {
        bool accettato = false;
        std::optional<int> casellaErrata;  // 0..7 = A..H
    };
    Esito Ok();

    std::string descrizione = "Inserisci il nome di una combinazione di carico:";
    std::array<std::string, NumeroCasiCarico> valori = {"0", "0", "0", "0", "0", "0", "0", "0"};

private:
    ElencoCondizioni& elenco_;
    std::optional<int32_t> posizione_;
};

// The message shown after the suggested combinations, ten lines joined by CR LF.
std::string AvvertenzaCombinazioni();

}  // namespace carichi
