/*
 * Gathers help context numbers by searching text with regular expressions; nothing is compiled or
 * run. For the code, the sources are loaded whole, a table of constants by name is built from all
 * of them, and only then are the help calls searched, so a constant may be defined in a different
 * file from the call that uses it. For the manual, the HTML passed in is searched for anchors at
 * headings. Both results are sets, so a context found twice counts once.
 */
#include "contestiaiuto.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SorgentiDelCodice()
{
    std::vector<std::string> sorgenti;
    // The search goes down into subfolders. A src folder that is not there throws from the
    // iterator instead of giving an empty list.
    for (const auto& voce : fs::recursive_directory_iterator(fs::path(LAPIDARA_SOURCE_DIR) / "src")) {
        const auto estensione = voce.path().extension();
        if (estensione != ".cpp" && estensione != ".h")
            continue;
        std::ifstream file(voce.path());
        std::stringstream testo;
        testo << file.rdbuf();
        sorgenti.push_back(testo.str());
    }
    return sorgenti;
}

std::vector<int> Numeri(const std::string& elenco)
{
    // Only whole words made of digits count: "12, 13" gives 12 and 13, while the digits of "X2" or
    // "12u" are passed over.
    static const std::regex numero(R"(\b\d+\b)");
    std::vector<int> numeri;
    for (std::sregex_iterator i(elenco.begin(), elenco.end(), numero), fine; i != fine; ++i)
        numeri.push_back(std::stoi(i->str()));
    return numeri;
}

// Every integer constant and constant list of the code by name: "constexpr int X = 12;",
// "constexpr std::array<int, 4> X = {12, 13};".
std::map<std::string, std::vector<int>> Costanti(const std::vector<std::string>& sorgenti)
{
    static const std::regex intero(R"(constexpr\s+(?:int|int32_t|int16_t)\s+(\w+)\s*=\s*(\d+)\s*;)");
    static const std::regex elenco(
        R"(constexpr\s+std::array<\s*(?:int|int32_t)\s*,\s*\d+\s*>\s+(\w+)\s*=\s*\{([^}]*)\})");
    std::map<std::string, std::vector<int>> costanti;
    for (const std::string& testo : sorgenti) {
        // Values are appended, so a name defined as 12 in one file and as 15 in another keeps
        // both.
        for (std::sregex_iterator i(testo.begin(), testo.end(), intero), fine; i != fine; ++i)
            costanti[(*i)[1].str()].push_back(std::stoi((*i)[2].str()));
        // A list replaces what the name held until then, unlike the single integers above.
        for (std::sregex_iterator i(testo.begin(), testo.end(), elenco), fine; i != fine; ++i)
            costanti[(*i)[1].str()] = Numeri((*i)[2].str());
    }
    return costanti;
}

}  // namespace

std::set<int> ContestiAiutoDelCodice()
{
    const std::vector<std::string> sorgenti = SorgentiDelCodice();
    const auto costanti = Costanti(sorgenti);
    // The argument that carries the context: the first of PulsanteAiuto, the third of
    // RigaPulsanti, the whole of ShowContext.
    static const std::regex chiamata(
        R"(PulsanteAiuto\(\s*([^,()]+),)"
        R"(|RigaPulsanti\(\s*[^,()]+,\s*[^,()]+,\s*([^,()]+),)"
        R"(|ShowContext\(([^;{]*)\)\s*;)");
    static const std::regex parola(R"([A-Za-z_]\w*|\d+)");
    std::set<int> contesti;
    for (const std::string& testo : sorgenti)
        for (std::sregex_iterator c(testo.begin(), testo.end(), chiamata), fine; c != fine; ++c) {
            // A match fills one of the three groups and leaves the others empty, so joining them
            // gives the argument whichever call was found.
            const std::string argomento = (*c)[1].str() + (*c)[2].str() + (*c)[3].str();
            // The argument is split into words, so "b ? X : 12" gives both the values of X and 12.
            // A word that is neither a number nor a known constant, such as b, adds nothing.
            for (std::sregex_iterator p(argomento.begin(), argomento.end(), parola); p != fine; ++p) {
                const std::string nome = p->str();
                if (std::isdigit(static_cast<unsigned char>(nome[0])))
                    contesti.insert(std::stoi(nome));
                else if (const auto i = costanti.find(nome); i != costanti.end())
                    contesti.insert(i->second.begin(), i->second.end());
            }
        }
    return contesti;
}

std::set<int> ContestiAiSuoiTitoli(const std::string& html)
{
    // Here the anchor is closed before the heading opens, with nothing but white space between
    // them.
    static const std::regex prima(R"re(<a\s+name="contesto-(\d+)"[^>]*>\s*</a>\s*<h[12][\s>])re");
    static const std::regex dentro(R"re(<h[12][^>]*>\s*<a\s+name="contesto-(\d+)")re");
    std::set<int> contesti;
    for (const auto* schema : {&prima, &dentro})
        for (std::sregex_iterator i(html.begin(), html.end(), *schema), fine; i != fine; ++i)
            contesti.insert(std::stoi((*i)[1].str()));
    return contesti;
}
