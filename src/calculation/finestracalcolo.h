// What the calculation window decides, without the window: its checks at opening and before
// every run, the runs themselves, and the state its controls show (enabled run buttons, their
// state icons, the status text and its colour). One object lives as long as one window.
#pragma once

#include "calculation/sequenzacalcolo.h"
#include "calculation/verificadati.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Analisi {

// The window's buttons; the first four are the runs.
enum class Pulsante { CalcoloStatico, SLU, SLD, Cascata, Esci };

// State icon of a button: none, ready, done.
inline constexpr int16_t IconaNessuna = 0;
inline constexpr int16_t IconaPronto = 1;
inline constexpr int16_t IconaEseguito = 3;

struct StatoPulsante {
    bool abilitato = true;
    int16_t icosem = IconaPronto;
};

// Colours as &HBBGGRR (blue, green and red bytes).
inline constexpr int32_t ColoreRosso = 0x0000FF;
inline constexpr int32_t ColoreVerdeScuro = 0x008000;

struct StatoCalcolo {
    std::string testo;
    int32_t colore = ColoreRosso;
};

inline constexpr const char* CalcoloNonEseguito = "Calcolo non eseguito";
inline constexpr const char* CalcoloGiaEseguito = "Calcolo già eseguito precedentente";
inline constexpr const char* CalcoloTerminato = "Esecuzione Solutore Terminata Regolarmente";

class FinestraCalcolo {
public:
    // Both seismic runs disabled, whatever was calculated before.
    FinestraCalcolo();

    // The opening work: model checks, site check, status from <base>.cal, decimal-separator
    // check. A failed check ends it with the window in its initial state.
    void Apertura();

    // One run. Nothing happens while its button is disabled; a check that fails (a material
    // without a positive design strength, and before a seismic run a value it reads that the
    // windows refuse, included) ends it with no marker, no save and no change to the window.
    // True when the run completed.
    bool Esegui(Esecuzione esecuzione);

    // The model checks with their boxes.
    EsitoVerificaDati VerificaDatiStruttura() const;

    const StatoPulsante& Stato(Pulsante pulsante) const;
    const StatoCalcolo& Label5() const { return label5_; }

private:
    bool Controlli(Esecuzione esecuzione) const;
    void Concludi(Esecuzione esecuzione, AnalisiSismica verifica);
    void Abilita(Pulsante pulsante);
    void DisabilitaSuccessive(Esecuzione esecuzione);
    void Eseguito(Pulsante pulsante);

    std::array<StatoPulsante, 5> pulsanti_;
    // What the modal steps hand on, kept from run to run of this window.
    std::shared_ptr<DatiModali> modale_ = std::make_shared<DatiModali>();
    StatoCalcolo label5_{CalcoloNonEseguito, ColoreRosso};
};

// The button of a run.
Pulsante PulsanteDi(Esecuzione esecuzione);

}  // namespace Analisi
