// The project material list frmmateriali without its window: the rows of the project's
// materials as texts, the active material, and what its buttons do. The rows are a working
// copy; the write-back rebuilds globals::MaterialiEdificio from them.
#pragma once

#include "materials/materialiprogetto.h"
#include "materials/rigamateriale.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace materials {

inline constexpr const char* NessunMaterialeAttivo = "Nessun Materiale Attivo";

class ListaMateriali {
public:
    // The loading: one row per project material; the active material remembered for "Annulla",
    // and the project's materials as found, for every way out.
    void Carica();

    int NumeroRighe() const { return static_cast<int>(righe_.size()); }
    const RigaMateriale& Riga(int indice) const { return righe_.at(static_cast<std::size_t>(indice)).celle; }
    std::optional<int> Selezionata() const { return selezionata_; }
    void Seleziona(std::optional<int> indice);
    // The 0-based row whose description is exactly `nome`, or -1.
    int IndiceDi(const std::string& nome) const;
    // The material of the selected row, when its description without blanks at its ends is
    // `nome`: the one "Modifica" edits.
    std::optional<Cmateriale> MaterialeSelezionato(const std::string& nome) const;
    // Label2: the active material, or "Nessun Materiale Attivo".
    const std::string& Etichetta() const { return etichetta_; }

    // The editor's result: a new row at the end, or the selected row rewritten.
    void AggiungiRiga(const RigaMateriale& riga);
    void RiscriviRiga(int indice, const RigaMateriale& riga);

    // "Materiale Attivo": the selected row becomes the active material.
    void Attiva();
    // "Modifica": the write-back and the project archive brought up to date, as "Chiudi" does,
    // under the hourglass; then the description of the selected row to edit.
    std::optional<std::string> PreparaModifica();
    // "Elimina": the selected row, unless a panel uses it and once confirmed.
    void Elimina();
    // "Chiudi": the write-back, the project archive brought up to date, the toolbar lists
    // refilled by `aggiornaListe`, and the warning when no material is active.
    void Chiudi(const std::function<void()>& aggiornaListe);
    // "Annulla": the rows are dropped and the active material is the one before. What a write-back
    // of "Modifica" gave the project stays.
    void Annulla();

private:
    struct Voce {
        RigaMateriale celle;
        std::string nomeProgetto;  // the description the project knows it by; empty for a new row
    };

    void ScriviIndietro();
    void RinominaNelProgetto();
    void ImpostaAttivo(const std::string& nome);
    // Every way out, against the materials found at the opening: a record a panel uses changed
    // drops the results; any other change the project saves marks it changed.
    void Lascia() const;

    std::vector<Voce> righe_;
    std::optional<int> selezionata_;
    std::string etichetta_ = NessunMaterialeAttivo;
    std::string attivoPrima_;
    MaterialiDelProgetto allApertura_;
};

}  // namespace materials
