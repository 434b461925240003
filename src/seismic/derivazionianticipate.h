// The derivations the seismic-parameters dialog writes into the record before any confirmation:
// the behaviour factor at opening and at a building choice, the spectrum when an SLU hazard box
// changes. Closing without confirming puts back what the record held after the opening.
#pragma once

#include <array>

struct Csisma;

namespace Analisi {

struct ValoriDialogoSismico;

class DerivazioniAnticipate {
public:
    // Every value the early derivations write: soil, topography and corner periods of both
    // limit states, and the behaviour factor.
    using Derivati = std::array<float, 15>;

    // At opening: the behaviour factor derived from the choices the dialog shows.
    void Apri(Csisma& sisma, const ValoriDialogoSismico& valori);
    // A change of Txtag, TxtFo or TxtTcAsterisco; nothing while a site box holds a value the
    // confirmation refuses (negative, beyond a Single).
    void Spettro(Csisma& sisma, const ValoriDialogoSismico& valori);
    // A choice in CmbEdificio, CmbRegolaritaPianta, CmbRegolaritaAltezza or CmbAlfa.
    void Fattore(Csisma& sisma, const ValoriDialogoSismico& valori);
    // Closed without confirmation: the derived values as they were after the opening, unless
    // something else (another dialog's confirmation, another project) has written them since.
    void Annulla(Csisma& sisma) const;

    static Derivati Leggi(const Csisma& sisma);

private:
    Derivati apertura_{}, scritti_{};
};

}  // namespace Analisi
