// The reports of the results: the static verification <base>.VerStatica.rtf, the seismic
// reports at the ultimate limit state <base>.VerSismicaSLU.rtf (equivalent static or modal
// analysis) and at the damage limit state <base>.VerSismicaSLD.rtf. Each copies result files
// into tables; each returns the path when written whole, nullopt after its error box.
#pragma once

#include <filesystem>
#include <optional>

namespace reports {

std::optional<std::filesystem::path> StampaVerificaStatica();
std::optional<std::filesystem::path> StampaSismicaStaticaSLU();
std::optional<std::filesystem::path> StampaSismicaModaleSLU();
std::optional<std::filesystem::path> StampaSismicaStaticaSLD();
std::optional<std::filesystem::path> StampaSismicaModaleSLD();

}  // namespace reports
