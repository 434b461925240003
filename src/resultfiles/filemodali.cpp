// Per-mode result files.
#include "resultfiles/filemodali.h"

#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace Analisi {
namespace {

// A name the writer gives: the prefix and a mode number of digits without leading zero.
bool NomeDiModo(const std::string& nome, const std::string& prefisso)
{
    // The <= also refuses a name equal to the prefix, so numero below has at least one character
    // and numero[0] exists.
    if (nome.size() <= prefisso.size() || nome.compare(0, prefisso.size(), prefisso) != 0)
        return false;
    const std::string numero = nome.substr(prefisso.size());
    // After the prefix, "12" passes while "0", "012" and "1a" do not, so a longer suffix with the
    // same beginning is left alone.
    return numero[0] != '0' && std::all_of(numero.begin(), numero.end(),
                                           [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::filesystem::path FileModo(std::string_view suffisso, int32_t k)
{
    std::filesystem::path percorso = FileRisultati(suffisso);
    // += joins the digits to the name itself; /= would make them a file inside a folder.
    percorso += std::to_string(k);
    return percorso;
}

void EliminaFileModi(std::string_view suffisso)
{
    const std::filesystem::path base = FileRisultati(suffisso);
    const std::string prefisso = base.filename().string();
    std::filesystem::path cartella = base.parent_path();
    // A project opened by bare name has no parent path, and an empty path cannot be listed.
    if (cartella.empty())
        cartella = ".";
    // Paths are gathered first, so the folder does not change while it is being walked.
    std::vector<std::filesystem::path> daEliminare;
    std::error_code errore;
    for (const auto& voce : std::filesystem::directory_iterator(cartella, errore))
        if (NomeDiModo(voce.path().filename().string(), prefisso))
            daEliminare.push_back(voce.path());
    for (const auto& percorso : daEliminare)
        textio::RemoveFile(percorso);
}

}  // namespace Analisi
