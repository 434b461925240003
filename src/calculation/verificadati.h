// The checks of the building made by the calculation window when it opens and before every
// run: vertical continuity of the panels, storeys without panels, box bracing.
#pragma once

namespace Analisi {

// True where the condition holds. The window stops its opening, the static run and the
// damage-limit-state run on VerificaFon; the sequence and the ultimate-limit-state run on
// VerificaFon or VerificaQuote. VerificaPan stops nothing.
struct EsitoVerificaDati {
    bool VerificaFon = true;    // every panel above the first storey stands on one below
    bool VerificaPan = true;    // every storey has at least four panels (seismic projects)
    bool VerificaQuote = true;  // every storey has a panel (seismic projects)
};

// Reads the model, changes nothing, shows one box per failed condition. The continuity test
// ends the checks at the first unsupported panel (lowest storey first); a storey without
// panels ends them before the bracing test.
EsitoVerificaDati VerificaDatiStruttura();

}  // namespace Analisi
