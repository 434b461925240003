/*
 * Reads a 5 by 5 table from a fixed-column text file and interpolates in it. CalcolaCoefficienteFi
 * first turns lambda and m each into a band, that is a lower index and a fraction, then
 * interpolates along lambda in two columns and along m between the two results. The table is
 * passed in by the caller, so one reading can serve many calls.
 */
#include "verticalloads/coefficientefi.h"

#include "platform/folders.h"
#include "resultfiles/passorifiutato.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/fixedcolumns.h"
#include "textio/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Analisi {
namespace {

constexpr std::array<int, 5> ColonneFi{4, 10, 16, 22, 28};
constexpr int LarghezzaCampo = 4;
constexpr std::size_t RigheFile = 6;  // heading and five rows

// The step of the table below x and how far x lies towards the next step (0 to 1).
struct Banda {
    std::size_t inferiore;
    double frazione;
};

// lambda 5 and 10 open a band, 15 closes one; m 0.5, 1 and 1.5 close one.
std::optional<Banda> BandaSnellezza(float lambda)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(lambda >= 0 && lambda <= 20))
        return std::nullopt;
    const std::size_t banda = lambda < 5 ? 0 : lambda < 10 ? 1 : lambda <= 15 ? 2 : 3;
    // lambda 12 is band 2 with fraction (12 - 10) / 5 = 0.4. The top band is 3, so inferiore + 1
    // never passes row 4.
    return Banda{banda, (double(lambda) - 5.0 * double(banda)) / 5};
}

std::optional<Banda> BandaEccentricita(float m)
{
    if (!(m >= 0 && m <= 2))
        return std::nullopt;
    const std::size_t banda = m <= 0.5f ? 0 : m <= 1 ? 1 : m <= 1.5f ? 2 : 3;
    // m = 0.5 gives band 0 with fraction 1, so the column for m = 1 has no part in the result.
    return Banda{banda, (double(m) - 0.5 * double(banda)) / 0.5};
}

}  // namespace

std::filesystem::path PercorsoTabellaFi()
{
    return platform::FilesFolder() / "Coefficienti" / "CoefficienteFi.txt";
}

TabellaFi LeggiTabellaFi(const std::filesystem::path& percorso)
{
    const std::string testo = textio::Cp1252ToUtf8(textio::ReadFileBytes(percorso));
    const auto righe = textio::FirstLines(testo, RigheFile);
    if (righe.size() < RigheFile)
        throw textio::FileError("Impossibile leggere il File ", percorso);
    TabellaFi tabella;
    // The r + 1 skips the heading line.
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t c = 0; c < 5; ++c)
            tabella.Valori[r][c] = static_cast<float>(textio::LeadingNumber(
                textio::FixedField(righe[r + 1], ColonneFi[c], LarghezzaCampo)));
    return tabella;
}

float CalcolaCoefficienteFi(const TabellaFi& tabella, float lambda, float m)
{
    const auto righe = BandaSnellezza(lambda);
    const auto colonne = BandaEccentricita(m);
    if (!righe || !colonne)
        throw PassoRifiutato("Snellezza o eccentricità fuori della tabella del coefficiente Fi");
    const auto& basso = tabella.Valori[righe->inferiore];
    const auto& alto = tabella.Valori[righe->inferiore + 1];
    const std::size_t c = colonne->inferiore;
    const double t = righe->frazione;
    // With 0.8 in the lower row, 0.6 in the next and t = 0.4 this gives 0.8 - 0.4 * 0.2 = 0.72.
    const float P0 = static_cast<float>(basso[c] - t * (double(basso[c]) - alto[c]));
    const float P1 = static_cast<float>(basso[c + 1] - t * (double(basso[c + 1]) - alto[c + 1]));
    const double s = colonne->frazione;
    return static_cast<float>(P0 - s * (double(P0) - P1));
}

}  // namespace Analisi
