// Pieces the result reports share: a result file's records read whole, the head of a table,
// the rows that show panel and storey only when they change, and the tables the seismic
// reports have alike.
#pragma once

#include "reports/rtf.h"
#include "resultfiles/letturarecord.h"
#include "resultfiles/recordsismici.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reports {

// <base><suffisso>.
std::filesystem::path File(std::string_view suffisso);

// Why a result file cannot be reported: missing, or damaged or short.
std::string FileNonLetto(const std::filesystem::path& file);

// The records of a file read whole; otherwise the report stops, naming the file.
template <class R>
std::vector<R> Interi(Analisi::FileLetto<R> letto)
{
    if (!letto.completo)
        throw std::runtime_error(FileNonLetto(letto.file));
    return std::move(letto.record);
}

// Writes the lines of a table head in order.
void Testa(Rtf& rtf, const std::vector<std::string>& righe);

// Panel and storey of a row, written only when the pair differs from the row before: a row of
// another storey always shows both, whatever its panel.
class Gruppo {
public:
    // "\par ", panel, " \tab ", storey; or "\par \tab" when the pair repeats.
    std::string Apertura(int32_t pannello, int32_t quota);
    // True, and the pair remembered, when it differs from the row before.
    bool Nuovo(int32_t pannello, int32_t quota);

private:
    std::optional<std::pair<int32_t, int32_t>> ultimo_;
};

// Tables of both ultimate-limit-state seismic reports.
void TabellaSetti(Rtf& rtf);
void TabellaBaricentri(Rtf& rtf);
void TabellaSismaOrtogonale(Rtf& rtf);
void TabellaFondazioneSismica(Rtf& rtf);
// The wall check at the ultimate limit state from `suffisso` (the equivalent static check or
// the modal envelope); the wall number blank-led where the report writes it so.
void TabellaVerificaSLU(Rtf& rtf, std::string_view suffisso, bool settoConBianco);
// The head of the wall displacements (mm).
void TestaSpostamentiSetti(Rtf& rtf);
// The head of the storey displacements with the two rotations of each direction.
void TestaSpostamentiPiano(Rtf& rtf);
// A row of storey displacements.
std::string RigaSpostamentiPiano(const Analisi::RecordSpostamentiPiano& r);

}  // namespace reports
