// Whole-word, case-blind placeholder replacement over Windows-1252 bytes.
#include "reports/segnaposto.h"

#include <cctype>

namespace reports {
namespace {

// Letters of the code page above 127 (accented letters) count as word characters too.
bool CarattereDiParola(char c)
{
    // isalnum is undefined for negative arguments, and bytes above 127 are negative where char is
    // signed, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0xC0;
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b)
{
    // Walks the length of a, so b must be at least as long; TrovaSegnaposto passes two texts of
    // equal length.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::size_t TrovaSegnaposto(std::string_view testo, std::string_view segnaposto)
{
    if (segnaposto.empty() || segnaposto.size() > testo.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + segnaposto.size() <= testo.size(); ++i) {
        if (!UgualiSenzaMaiuscole(testo.substr(i, segnaposto.size()), segnaposto))
            continue;
        const std::size_t fine = i + segnaposto.size();
        // An edge of the placeholder needs a boundary only where its own character is a word
        // character: "Ca" is not found in "CarA", while "#3#" is found even between letters.
        const bool iniziaParola = i == 0 || !CarattereDiParola(testo[i - 1]) || !CarattereDiParola(segnaposto.front());
        const bool finisceParola = fine == testo.size() || !CarattereDiParola(testo[fine]) || !CarattereDiParola(segnaposto.back());
        if (iniziaParola && finisceParola)
            return i;
    }
    return std::string_view::npos;
}

bool SostituisciSegnaposto(std::string& testo, std::string_view segnaposto, std::string_view valore)
{
    const std::size_t i = TrovaSegnaposto(testo, segnaposto);
    if (i == std::string_view::npos)
        return false;
    // One occurrence per call; a placeholder standing twice in the text needs two calls.
    testo.replace(i, segnaposto.size(), valore);
    return true;
}

}  // namespace reports
