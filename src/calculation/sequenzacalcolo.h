// The runs of the calculation window: for each run and analysis kind, the steps of the
// vertical-load, seismic and modal engines in their fixed order, the step label shown before
// each row, the progress value after it, and the result files each step writes.
#pragma once

#include "modal/datimodali.h"
#include "model/tipisisma.h"
#include "resultfiles/marcatoricalcolo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Analisi {

// The four runs.
enum class Esecuzione { Statica, SLU, SLD, Sequenza };


// A result file of a step: the base name and the suffix, or, per mode, the base name, the
// suffix and a mode number.
struct FileRisultato {
    std::string_view suffisso;
    bool perModo = false;
};

struct Operazione {
    std::string descrizione;       // names the step when it does not complete
    std::function<bool()> esegui;  // true when the step completed
    std::vector<FileRisultato> file{};
    std::string arresto{};  // the message of a step that does not complete; empty: the common one
    bool causaMostrata = false;  // the step has named why it did not complete: no further box
};

struct Riga {
    std::optional<std::string> etichetta;  // none: the previous label stays
    std::vector<Operazione> operazioni;
    std::optional<int32_t> barra;  // none: the bar stays
};

// The rows of a run. The ultimate- and damage-limit-state runs of a static project have none.
// The modal steps hand their data on through `modale`: the damage-limit-state run reads what
// the ultimate-limit-state run or the sequence left there; by default a run has data of its own.
std::vector<Riga> RigheEsecuzione(
    Esecuzione esecuzione, AnalisiSismica verifica,
    const std::shared_ptr<DatiModali>& modale = std::make_shared<DatiModali>());

// The largest progress value of the rows: the bar's maximum.
int32_t PuntiAvanzamento(const std::vector<Riga>& righe);

// The line <base>.Tipocal takes after the run completes.
AnalisiEseguite AnalisiDi(Esecuzione esecuzione, AnalisiSismica verifica);

}  // namespace Analisi
