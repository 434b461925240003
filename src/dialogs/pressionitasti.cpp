/*
 * Keeps one record per key, made at its first event, from which each press is judged.
 */
#include "dialogs/pressionitasti.h"

namespace dialogs {

bool PressioniTasti::Premuto(int tasto, uint64_t istante, bool segnataRipetuta)
{
    Stato& stato = tasti_[tasto];
    const bool ripetuta = segnataRipetuta || stato.giu || (istante != 0 && istante == stato.rilascio);
    stato.giu = true;
    return !ripetuta;
}

void PressioniTasti::Rilasciato(int tasto, uint64_t istante)
{
    Stato& stato = tasti_[tasto];
    stato.giu = false;
    stato.rilascio = istante;
}

void PressioniTasti::TuttiSu()
{
    // Release instants stay: a press at that same instant still counts as a repeat.
    for (auto& [tasto, stato] : tasti_)
        stato.giu = false;
}

}  // namespace dialogs
