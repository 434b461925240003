// The storey-level manager in the core: one row per storey as the list shows it, the active
// storey, the deletion of a storey with everything it owns, and the checks and the model update
// of "Chiudi". Rows added or edited reach the model only when "Chiudi" has found them sound.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace editing {

struct RigaQuota {
    std::string descrizione;   // "Quota n° 2", or "Quota Nuova" for a row added here
    std::string quota;         // level, cm
    std::string sismico;       // "SI" or "NO"
    bool vedi = true;
    int32_t colore = 0;        // RGB
    std::string tag;           // slab thickness as the project file keeps it
    std::string solaio;        // slab thickness, cm
    std::string gammaCordolo;  // ring-beam unit weight, kN/m³
};

// The word the list shows for a visibility.
std::string TestoVedi(bool vedi);

class GestioneQuote {
public:
    // Rows from the confirmed storeys; an active storey that names none is taken as none.
    GestioneQuote();

    const std::vector<RigaQuota>& Righe() const { return righe_; }
    // "Quota Attiva n° 2 (600 cm )" or "Nessuna quota attiva".
    const std::string& EtichettaAttiva() const { return etichetta_; }

    // From the storey-level dialog.
    void Aggiungi(RigaQuota riga);
    void Sostituisci(int posizione, const RigaQuota& riga);

    // Positions from 1; a position that names no row does nothing.
    void Attiva(int posizione);
    // Refuses the active storey (clearing it); otherwise asks, then removes the row and its
    // storey with its panels, walls and results; the rows above move down one place, the
    // active one with them.
    void Elimina(int posizione);

    // True when the rows passed every check and are now the model's storeys; a refusal changes
    // nothing in the model. `aggiornaListe` refreshes the toolbar lists of storeys and materials.
    bool Chiudi(const std::function<void()>& aggiornaListe);
    // The window left without "Chiudi": the rows added or edited go with it, and an active
    // storey among the rows the model has not got is none.
    void Annulla();

private:
    // What the storey file keeps of a storey: level, colour, seismic flag, slab as text, ring
    // beam. Not the level below, which follows the levels, nor the visibility: every storey opens
    // visible.
    using Registrazione = std::tuple<int16_t, int32_t, std::string, std::string, float>;
    static std::vector<Registrazione> Registrazioni();

    bool Esiste(int posizione) const { return posizione >= 1 && posizione <= static_cast<int>(righe_.size()); }
    void NessunaAttiva();
    void RimuoviPiano(int posizione);
    // Every way out: the status bar names the active storey as the model holds it, and an active
    // storey or a storey record the project saves other than those found at the opening (a
    // level, a colour...) changes it.
    void Lascia();

    std::vector<RigaQuota> righe_;
    std::string etichetta_;
    int16_t attivaAllApertura_ = 0;
    std::vector<Registrazione> registrateAllApertura_;
};

}  // namespace editing
