// The ultimate-limit-state seismic report, <base>.VerSismicaSLU.rtf, as the equivalent static
// and the modal analysis both write it: eight chapters, four of which the analysis fills.
#pragma once

#include "reports/rtf.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace reports {

struct CapitoliSismicaSLU {
    std::string titolo;      // the progress caption
    std::string rigaTitolo;  // the cover's title line
    std::string analisi;     // the right side of the verification banner
    // Each writes its chapter after the step (the seismic action) or the banner (the others),
    // blank paragraphs after it included.
    std::function<void(Rtf&)> azioneSismica;
    std::function<void(Rtf&)> spostamentiRelativi;
    std::function<void(Rtf&)> spostamentiSetti;
    std::function<void(Rtf&)> verifica;
};

std::optional<std::filesystem::path> StampaSismicaSLU(const CapitoliSismicaSLU& capitoli);

}  // namespace reports
