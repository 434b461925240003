/*
 * Builds the temporary tree a test works in, then lets the test write, open, save and read back a
 * project's files and compare sets of them byte by byte. SetUp must run first, since Percorso and
 * Compagno build on the folder it chooses. The free functions use no state of the fixture: they
 * read folders into maps from file name to content, which FilePersi searches for what is missing.
 */
#include "ambienteprogetto.h"

#include "model/gestione.h"
#include "model/globals.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "textio/filefaults.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

void AmbienteProgetto::SetUp()
{
    globals::InizializzaModello();
    // The random number makes it unlikely that tests running side by side meet in the same folder.
    cartella = fs::temp_directory_path() / ("lapidara-files-" + std::to_string(std::random_device{}()));
    const fs::path programma = cartella / "programma";
    cartellaArchivi = programma / "Files" / "Materiale";
    fs::create_directories(cartellaArchivi);
    fs::create_directories(cartella / "progetto");
    for (const char* nome : {"MatArch2008.txt", "MatArchGen2008.txt"})
        fs::copy_file(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale" / nome, cartellaArchivi / nome);
    piattaforma.folders.programFolder = programma;
    piattaforma.folders.userDataFolder = cartella / "utente";
}

void AmbienteProgetto::TearDown()
{
    textio::ResetFileFaults();
    std::error_code ec;
    // With the error code, a removal that fails is ignored instead of throwing out of the
    // tear-down.
    fs::remove_all(cartella, ec);
}

std::string AmbienteProgetto::Percorso(const std::string& nome) const
{
    return (cartella / "progetto" / nome).string();
}

fs::path AmbienteProgetto::Compagno(const std::string& suffisso, const std::string& nome) const
{
    const std::string principale = Percorso(nome);
    // Drops the last four characters, so the name must end in a dot and three letters: "casa.mur"
    // with ".cal" gives "casa.cal".
    return principale.substr(0, principale.size() - 4) + suffisso;
}

void AmbienteProgetto::Scrivi(const std::string& suffisso, const std::string& byte) const
{
    ScriviByte(Compagno(suffisso), byte);
}

std::string AmbienteProgetto::Leggi(const std::string& suffisso) const { return LeggiByte(Compagno(suffisso)); }

bool AmbienteProgetto::Apri(const std::string& percorso)
{
    projectfiles::Capri apertura(finestra);
    return apertura.Nome(percorso);
}

bool AmbienteProgetto::ApriComeLaFinestra(const std::string& percorso, bool& danneggiato)
{
    projectfiles::Capri apertura(finestra);
    const bool aperto = apertura.Nome(percorso);
    danneggiato = apertura.Danneggiato();
    globals::Required(globals::StatoModello).Danneggiato = danneggiato;
    return aperto;
}

bool AmbienteProgetto::Salva(const std::string& percorso)
{
    projectfiles::Csalva salvataggio;
    return salvataggio.Nome(percorso);
}

void AmbienteProgetto::ConRisultati()
{
    globals::FileAperto = Percorso();
    // The stream lives for this statement only and leaves an empty file, which is enough because
    // CalcoloValido looks at its presence alone.
    std::ofstream(Compagno(".cal"));
}

bool AmbienteProgetto::CalcoloValido() const { return fs::exists(Compagno(".cal")); }

std::vector<std::string> AmbienteProgetto::NuoviMessaggi()
{
    std::vector<std::string> testi;
    const auto& mostrati = piattaforma.messageBoxes.Shown();
    // The member itself is the index, so it ends at the number of boxes shown: with 2 read and 3
    // shown, one text comes back and the next call starts from 3.
    for (; messaggiLetti_ < mostrati.size(); ++messaggiLetti_)
        testi.push_back(mostrati[messaggiLetti_].text);
    return testi;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string LeggiByte(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void ScriviByte(const fs::path& file, std::string_view byte)
{
    std::ofstream(file, std::ios::binary) << byte;
}

std::string ConRigaRipetuta(const std::string& byte, int riga, int volte)
{
    std::size_t inizio = 0;
    for (int i = 1; i < riga; ++i)
        inizio = byte.find("\r\n", inizio) + 2;
    const std::size_t fine = byte.find("\r\n", inizio) + 2;
    std::string ripetuta;
    for (int i = 0; i < volte; ++i)
        ripetuta += byte.substr(inizio, fine - inizio);
    return byte.substr(0, inizio) + ripetuta + byte.substr(fine);
}

std::map<std::string, std::string> FileDelSet(const fs::path& principale)
{
    // The stem decides: "casa.cal" belongs to the set of "casa.mur", while a copy named
    // "casa.mur.~1" has the stem "casa.mur" and stays out.
    const std::string base = principale.stem().string();
    std::map<std::string, std::string> file;
    for (const auto& voce : fs::directory_iterator(principale.parent_path()))
        if (voce.path().stem().string() == base)
            file[voce.path().filename().string()] = LeggiByte(voce.path());
    return file;
}

std::map<std::string, std::string> FileDellaCartella(const fs::path& cartella)
{
    std::map<std::string, std::string> file;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (voce.is_regular_file())
            file[voce.path().filename().string()] = LeggiByte(voce.path());
    return file;
}

bool NessunFilePerso(const std::map<std::string, std::string>& insieme, const std::map<std::string, std::string>& cartella)
{
    return FilePersi(insieme, {cartella}).empty();
}

std::vector<std::string> FilePersi(const std::map<std::string, std::string>& insieme,
                                   const std::vector<std::map<std::string, std::string>>& cartelle)
{
    const auto tenuto = [](const auto& file, const std::map<std::string, std::string>& cartella) {
        return std::any_of(cartella.begin(), cartella.end(), [&file](const auto& trovato) {
            // Content and name must both agree, so a file still under its own name but with other
            // bytes counts as lost unless a copy holds the old ones.
            return trovato.second == file.second
                   && (trovato.first == file.first || trovato.first.starts_with(file.first + ".~"));
        });
    };
    std::vector<std::string> persi;
    for (const auto& file : insieme)
        if (std::none_of(cartelle.begin(), cartelle.end(), [&](const auto& cartella) { return tenuto(file, cartella); }))
            persi.push_back(file.first);
    return persi;
}

std::vector<std::map<std::string, std::string>> CartelleConservate(const fs::path& progetto, const fs::path& copie)
{
    std::vector<std::map<std::string, std::string>> cartelle{FileDellaCartella(progetto)};
    // Checked first because iterating over a folder that does not exist throws; a project without
    // copies gives one map.
    if (fs::is_directory(copie)) {
        cartelle.push_back(FileDellaCartella(copie));
        for (const auto& voce : fs::directory_iterator(copie))
            if (voce.is_directory())
                cartelle.push_back(FileDellaCartella(voce.path()));
    }
    return cartelle;
}
