/*
 * Maps a window identifier to the function that builds its table. CreaTabella keeps no state: each
 * call runs the builder again instead of reusing an earlier table. An identifier shared by several
 * chooser options, such as SpostSLU, gets the same builder for all of them.
 */
#include "results/tabelle.h"

#include "results/regolarita.h"
#include "results/tabellemodali.h"
#include "results/tabellesismiche.h"
#include "results/tabellespostamenti.h"
#include "results/tabellestatiche.h"
#include "results/verificasetti.h"

namespace risultati {

Tabella CreaTabella(FinestraTabella finestra)
{
    using F = FinestraTabella;
    // There is no default, so a compiler can point out an enumerator added without a case.
    switch (finestra) {
    case F::DatiMuratura: return TabellaDatiMuratura();
    case F::RegElevazione: return TabellaRegolarita();
    case F::FStaticaTesta: return TabellaForzaStaticaTesta();
    case F::FStaticaMezzeria: return TabellaForzaStaticaMezzeria();
    case F::FStaticaPiede: return TabellaForzaStaticaPiede();
    case F::VerFlessione: return TabellaVerificaFlessione();
    case F::VerPressoFlessione: return TabellaVerificaPressoFlessione();
    case F::TensFonStatica: return TabellaTensioneFondazioneStatica();
    case F::ForzeDiPiano: return TabellaForzeDiPiano();
    case F::Baricentri: return TabellaBaricentri();
    case F::VerSismaOrto: return TabellaVerificaSismaOrtogonale();
    case F::VerSismaStatico: return TabellaVerificaSismaStatico();
    case F::TensFonSismica: return TabellaTensioneFondazioneSismica();
    case F::VerSLD: return TabellaVerificaSLD();
    case F::SpostSLU: return TabellaSpostamentiSLU();
    case F::SpostSettiSLU: return TabellaSpostamentiSettiSLU();
    case F::DeformataSLU: return TabellaDeformataSLU();
    case F::ParModale: return TabellaParametriModali();
    case F::VerSismaModale: return TabellaVerificaSismaModale();
    }
    // Reached only by a value outside the enumerators; the table is then empty, without caption or
    // grids.
    return {};
}

}  // namespace risultati
