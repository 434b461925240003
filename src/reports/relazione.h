// The frame of every hand-written report: the progress display, the output file
// <base><suffix>, header and cover, the sections with their step labels and pauses, the
// closing block, and the report error box when anything fails.
#pragma once

#include "reports/rtf.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace reports {

inline constexpr std::string_view ErroreStampa = "Non è possibile salvare il file in formato rtf.";
inline constexpr std::string_view TitoloErroreStampa = "ERRORE NEL MODULO STAMPA INPUT";

struct Relazione {
    std::string_view suffisso;     // ".Input.rtf"
    std::string titolo;            // the progress caption
    int32_t sezioni = 0;           // the bar's maximum
    std::string rigaTitolo;        // the cover's title line
};

// The sections of a report being written: each step shows its label and number and, when
// asked, pauses 200 ms first.
class Sezioni {
public:
    void Avvia(const std::string& titolo, int32_t massimo);
    void Sezione(int32_t numero, const std::string& etichetta, bool pausa);
};

// Writes the report: progress start, file path, header and cover, the body, the closing
// block, then the file replaced whole. On any failure the file stays as it was, the report
// error box names the cause, and nullopt is returned; otherwise the path.
std::optional<std::filesystem::path> ScriviRelazione(const Relazione& relazione,
                                                     const std::function<void(Rtf&, Sezioni&)>& corpo);

// The report error box with the cause on its second line.
void MostraErroreStampa(const std::string& causa);

}  // namespace reports
