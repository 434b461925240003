// The base-load list "Gestione Carichi base da applicare ai pannelli" without its window: the
// rows it shows, the working copy of the load sets that its editor changes, and what "Chiudi"
// writes back into the model. Nothing reaches the model before "Chiudi".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Ccarico;

namespace carichi {

// One base load as a row of the list. The parameters are those the row's type keeps (a floor
// load: p2 0, p3 = p1, p4 1); a row of a type outside 0..3 keeps its stored values.
struct RigaCaricoBase {
    int64_t id = 0;           // stable while the window is open, whatever rows go
    std::string etichetta;    // "C.C. n° 3" when filled, "Car.n° 4" when added
    std::string descr;
    int16_t tipo = 0;
    std::array<float, 5> p{};
    std::string chiave;       // the base load's key; empty for a row added in the window
    int16_t categoria = 0;
    int32_t set = 0;          // key of the load set
    int16_t caso = 0;         // 0..7 = A..H
};

struct SetLavoro {
    int32_t chiave = 0;
    std::string descr;
};

class ElencoCarichiBase {
public:
    // The rows of globals::CarichiBase and a copy of globals::ElencoSetCarico.
    static ElencoCarichiBase DaModello();

    const std::vector<RigaCaricoBase>& Righe() const { return righe_; }
    const std::vector<SetLavoro>& Set() const { return set_; }
    bool CarichiEliminati() const { return carichiEliminati_; }

    // The 15 texts of a row, columns 0 ("n° Carico") to 14 ("Tipo Caso di carico").
    std::array<std::string, 15> Colonne(const RigaCaricoBase& riga) const;
    // The set's description, empty when no set has the key.
    std::string DescrizioneSet(int32_t chiave) const;
    // The text of a set entry of the editor's combo: "<key> -   <descr>".
    static std::string VoceSet(const SetLavoro& set);

    RigaCaricoBase* Trova(int64_t id);
    // A row added by the editor: labelled "Car.n° " and the new row count, key empty.
    RigaCaricoBase& Aggiungi(RigaCaricoBase riga);
    // The question before "Elimina", and the deletion once answered Yes.
    std::string DomandaElimina(int32_t posizione) const;  // 0-based
    void Elimina(int32_t posizione);

    // Load sets, changed in the working copy only.
    int32_t NuovoSet(const std::string& descr);  // key 1 + the largest, 1 for the first
    void RinominaSet(int32_t posizione, const std::string& descr);  // 0-based
    std::string DomandaEliminaSet(int32_t posizione) const;
    // Removes the set and every row whose set key names no remaining set.
    void EliminaSet(int32_t posizione);

    // True when "Chiudi" would leave no base load while some panel still carries an applied
    // load: every applied load goes, and the user is asked first.
    bool SvuotaApplicazioni() const;

    // Removes from every panel the applied loads whose key is the key of no row left, then
    // rebuilds globals::CarichiBase (new rows take the next keys in list order; each parameter
    // as the base-load file gives it back) and globals::ElencoSetCarico from the window. Any
    // change of loads or applications invalidates the results; a change of set descriptions
    // alone marks the model changed.
    void Chiudi();

private:
    std::vector<RigaCaricoBase> righe_;
    std::vector<SetLavoro> set_;
    bool carichiEliminati_ = false;
    int64_t prossimoId_ = 1;
};

// A row of the base load, with the parameters its type keeps.
RigaCaricoBase RigaDaCarico(const Ccarico& carico);

}  // namespace carichi
