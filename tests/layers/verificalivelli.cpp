#include "verificalivelli.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace livelli {
namespace fs = std::filesystem;
namespace {

const std::string MarcatoreTabella = "<!-- layer table";

bool Sorgente(const fs::path& file)
{
    const auto ext = file.extension();
    return ext == ".h" || ext == ".cpp";
}

// The first folder of a path relative to the root: platform/qt/x.cpp belongs to platform.
std::string Cartella(const fs::path& relativo) { return relativo.begin()->string(); }

}  // namespace

std::vector<std::string> Righe(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> righe;
    for (std::string riga; std::getline(in, riga);)
        righe.push_back(riga);
    return righe;
}

std::vector<fs::path> FileSorgente(const fs::path& radice)
{
    std::vector<fs::path> file;
    for (const auto& voce : fs::recursive_directory_iterator(radice))
        if (voce.is_regular_file() && Sorgente(voce.path()))
            file.push_back(voce.path());
    return file;
}

namespace {

// The files a CMake file adds to `libreria` with target_sources, as absolute paths.
std::set<fs::path> FileDellaLibreria(const fs::path& radice, const std::string& libreria)
{
    std::set<fs::path> file;
    const std::regex blocco("target_sources\\(\\s*" + libreria + "\\s+PRIVATE([^)]*)\\)");
    for (const auto& voce : fs::recursive_directory_iterator(radice)) {
        const auto nome = voce.path().filename().string();
        if (!voce.is_regular_file() || (nome != "CMakeLists.txt" && voce.path().extension() != ".cmake"))
            continue;
        std::ifstream in(voce.path());
        const std::string testo((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator b(testo.begin(), testo.end(), blocco), e; b != e; ++b) {
            std::istringstream parole((*b)[1].str());
            for (std::string parola; parole >> parola;) {
                const std::string prefisso = "${CMAKE_CURRENT_LIST_DIR}/";
                if (parola.rfind(prefisso, 0) == 0)
                    parola.erase(0, prefisso.size());
                file.insert(fs::weakly_canonical(voce.path().parent_path() / parola));
            }
        }
    }
    return file;
}

// A .cpp belongs to the core when a CMake file adds it there; a header goes with its .cpp, and
// a header without one with the files of its folder (a folder of forms only: not the core).
bool DelCore(const fs::path& file, const std::set<fs::path>& core, const std::set<fs::path>& ui)
{
    if (file.extension() == ".cpp")
        return core.count(file) > 0;
    auto cpp = file;
    cpp.replace_extension(".cpp");
    if (fs::exists(cpp))
        return ui.count(cpp) == 0;
    bool cartellaUi = false;
    for (const auto& voce : fs::directory_iterator(file.parent_path())) {
        if (core.count(voce.path()) > 0)
            return true;
        cartellaUi = cartellaUi || ui.count(voce.path()) > 0;
    }
    return !cartellaUi;
}

}  // namespace

TabellaLivelli LeggiTabella(const fs::path& architettura)
{
    const std::regex riga("^\\|\\s*(\\d+)\\s*\\|([^|]*)\\|");
    const std::regex cartella("`([^`]+)`");
    TabellaLivelli tabella;
    bool dentro = false;
    for (const auto& testo : Righe(architettura)) {
        if (testo.find(MarcatoreTabella) != std::string::npos) {
            dentro = true;
            continue;
        }
        std::smatch m;
        if (!dentro || !std::regex_search(testo, m, riga))
            continue;
        const int livello = std::stoi(m[1].str());
        const std::string celle = m[2].str();
        for (std::sregex_iterator c(celle.begin(), celle.end(), cartella), e; c != e; ++c)
            tabella[(*c)[1].str()] = livello;
    }
    if (tabella.empty())
        throw std::runtime_error("no layer table in " + architettura.string());
    return tabella;
}

std::vector<Violazione> VerificaInclude(const fs::path& radice, const TabellaLivelli& tabella)
{
    const std::regex include("^\\s*#\\s*include\\s*\"([^/\"]+)/[^\"]*\"");
    std::vector<Violazione> violazioni;
    for (const auto& file : FileSorgente(radice)) {
        const fs::path relativo = fs::relative(file, radice);
        const std::string propria = Cartella(relativo);
        const auto livelloProprio = tabella.find(propria);
        const auto righe = Righe(file);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(righe[i], m, include))
                continue;
            const std::string inclusa = m[1].str();
            if (inclusa == propria)
                continue;
            const int riga = static_cast<int>(i + 1);
            const auto livelloIncluso = tabella.find(inclusa);
            if (livelloProprio == tabella.end())
                violazioni.push_back({relativo, riga, "folder " + propria + " is not in the layer table"});
            else if (livelloIncluso == tabella.end())
                violazioni.push_back({relativo, riga, "folder " + inclusa + " is not in the layer table"});
            else if (livelloIncluso->second <= livelloProprio->second)
                violazioni.push_back({relativo, riga, propria + " (layer " +
                                      std::to_string(livelloProprio->second) + ") includes " +
                                      inclusa + " (layer " + std::to_string(livelloIncluso->second) + ")"});
        }
    }
    return violazioni;
}

std::vector<Violazione> VerificaQtNelCore(const fs::path& radice)
{
    const auto core = FileDellaLibreria(radice, "lapidara_core");
    const auto ui = FileDellaLibreria(radice, "lapidara_ui");
    const std::regex qt("^\\s*#\\s*include\\s*<(Q[A-Za-z]|Qt[A-Za-z]*/)");
    std::vector<Violazione> violazioni;
    for (const auto& file : FileSorgente(radice)) {
        if (!DelCore(fs::weakly_canonical(file), core, ui))
            continue;
        const auto righe = Righe(file);
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (std::regex_search(righe[i], qt))
                violazioni.push_back({fs::relative(file, radice), static_cast<int>(i + 1),
                                      "Qt header in a file of lapidara_core"});
    }
    return violazioni;
}

std::string Descrivi(const std::vector<Violazione>& violazioni)
{
    std::string testo;
    for (const auto& v : violazioni)
        testo += v.file.generic_string() + ":" + std::to_string(v.riga) + ": " + v.motivo + "\n";
    return testo;
}

}  // namespace livelli
