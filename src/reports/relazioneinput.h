// The input data report <base>.Input.rtf: seismic parameters, storeys, materials, nodes,
// panels and loads, from the model alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Cpannello;

namespace reports {

class Rtf;

// Writes the report; the path when it was written whole, nullopt after its error box.
std::optional<std::filesystem::path> StampaInput();

// The sections, for the writer of the report.
void ParametriSismici(Rtf& rtf);
void TabellaQuote(Rtf& rtf);
void TabelleMateriali(Rtf& rtf);
void TabellaNodi(Rtf& rtf);
void TabellaPannelli(Rtf& rtf);
void SezioneCarichi(Rtf& rtf);

// The largest item count of the panel's eight load-case lists; 0 when all are empty.
int16_t NumMaxCasoCarico(const Cpannello& pannello);

}  // namespace reports
