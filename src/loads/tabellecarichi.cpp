/*
 * Reads the psi coefficients and the suggested combinations from fixed-column text tables. Both
 * readers take the same path: Testo loads and converts the file, Righe insists on enough lines,
 * and Campo cuts one number out of a line. A missing file and a short one therefore reach the
 * caller as the same kind of error, with the same message and the table's path.
 */
#include "loads/tabellecarichi.h"

#include "platform/folders.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/fixedcolumns.h"
#include "textio/numbers.h"

#include <string>

namespace carichi {
namespace {

const char* const Illeggibile = "Impossibile leggere il File ";

// The table's first `quante` lines; fewer throw.
std::vector<std::string> Righe(const std::string& testo, const std::filesystem::path& tabella,
                               std::size_t quante)
{
    auto righe = textio::FirstLines(testo, quante);
    if (righe.size() < quante)
        throw textio::FileError(Illeggibile, tabella);
    return righe;
}

std::string Testo(const std::filesystem::path& tabella)
{
    try {
        return textio::Cp1252ToUtf8(textio::ReadFileBytes(tabella));
    } catch (const textio::FileError&) {
        // Thrown again so that the message is the one Righe uses for a table that is too short.
        throw textio::FileError(Illeggibile, tabella);
    }
}

float Campo(std::string_view riga, int inizio, int larghezza)
{
    return static_cast<float>(textio::LeadingNumber(textio::FixedField(riga, inizio, larghezza)));
}

}  // namespace

std::filesystem::path TabellaCoefficientiComb()
{
    return platform::FilesFolder() / "Coefficienti" / "CoefficienteComb.txt";
}

std::filesystem::path TabellaCombinazioniConsigliate()
{
    return platform::FilesFolder() / "Coefficienti" / "CombConsigliata.txt";
}

CoefficientiPsi LeggiCoefficientiCategoria(const std::filesystem::path& tabella, int categoria)
{
    const std::string testo = Testo(tabella);
    // The header and the lines of categories 0 to `categoria` are needed, so the wanted line is
    // the last one read. For category 3 that is 5 lines, and back() is the fifth.
    const auto righe = Righe(testo, tabella, static_cast<std::size_t>(categoria) + 2);
    const std::string_view riga = righe.back();
    return {Campo(riga, 1, 3), Campo(riga, 5, 3), Campo(riga, 10, 3)};
}

CombinazioniConsigliate LeggiCombinazioniConsigliate(const std::filesystem::path& tabella)
{
    // Case A..H at characters 4-7, 10-13, 17-20, 24-27, 31-34, 39-42, 46-49, 52-55.
    constexpr std::array<int, NumeroCasiCarico> Inizi = {4, 10, 17, 24, 31, 39, 46, 52};
    const std::string testo = Testo(tabella);
    // Eight lines are the header and the seven combinations.
    const auto righe = Righe(testo, tabella, 8);
    CombinazioniConsigliate combinazioni{};
    for (std::size_t i = 0; i < combinazioni.size(); ++i)
        for (std::size_t c = 0; c < Inizi.size(); ++c)
            combinazioni[i][c] = Campo(righe[i + 1], Inizi[c], 4);
    return combinazioni;
}

}  // namespace carichi
