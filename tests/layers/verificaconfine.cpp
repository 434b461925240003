#include "verificaconfine.h"

#include <regex>

namespace confine {

namespace fs = std::filesystem;

std::vector<livelli::Violazione> ConnessioniFuoriConfine(const fs::path& radice)
{
    const std::regex connessione("(^|[^A-Za-z0-9_])(QObject::)?connect\\s*\\(");
    const std::regex timer("singleShot\\s*\\(");
    const std::regex alConfine("AlConfine\\s*\\(");
    const fs::path connetti = fs::path("platform") / "qt" / "connetti.h";
    std::vector<livelli::Violazione> violazioni;
    for (const auto& file : livelli::FileSorgente(radice)) {
        const fs::path relativo = fs::relative(file, radice);
        if (relativo == connetti)
            continue;
        const auto righe = livelli::Righe(file);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const int riga = static_cast<int>(i + 1);
            if (std::regex_search(righe[i], connessione))
                violazioni.push_back({relativo, riga, "a signal connected without Connetti"});
            if (std::regex_search(righe[i], timer) && !std::regex_search(righe[i], alConfine))
                violazioni.push_back({relativo, riga, "a timer's slot not made with AlConfine"});
        }
    }
    return violazioni;
}

}  // namespace confine
