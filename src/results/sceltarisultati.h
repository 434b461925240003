// The results chooser without its window: its four tabs with their framed options, which tabs
// the analysis kind and the runs recorded in <base>.Tipocal make available, and what "OK"
// does with each option.
#pragma once

#include "results/numeromodo.h"
#include "results/tabelle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace risultati {

enum class Apertura { Tabella, SceltaModo, Combinati };

struct Opzione {
    const char* controllo;  // the option button's name
    const char* testo;
    Apertura apertura;
    FinestraTabella tabella;  // the table opened, or the mode picker's (SceltaModo)
};

struct GruppoOpzioni {
    const char* titolo;
    std::vector<Opzione> opzioni;  // first column top to bottom, then the second
};

struct SchedaRisultati {
    const char* titolo;
    std::vector<GruppoOpzioni> gruppi;  // their options form one group: one chosen at a time
};

// The four tabs, in order.
const std::vector<SchedaRisultati>& SchedeRisultati();

// Which tabs can be chosen: the first two always; "Analisi Statica Lineare" for kind 1 and
// "Analisi Modale" for kind 2 only after both seismic runs recorded in <base>.Tipocal (a file
// that cannot be read records none), else the warning "Analisi Sismica non effettuata.".
// Any other kind leaves every tab available.
std::vector<bool> SchedeDisponibili();

struct Aperture {
    std::function<void(FinestraTabella)> tabella;
    std::function<void(MarcaModo)> sceltaModo;
};

// "OK" on an option: the table; the mode picker with its mark; for the combined modal
// displacements <base>.NumModo written with 0 first, and nothing opened when it cannot be.
void EseguiOpzione(const Opzione& opzione, const Aperture& aperture);

}  // namespace risultati
