/*
 * Finds the folder the material archives are kept in, testing by experiment whether the program's
 * own one accepts new files. When it does not, the user's folder is created and seeded, and the
 * result carries the shipped folder as well. That second path is what later tells
 * RipreparaCartella that there is something to seed again.
 */
#include "projectfiles/cartellaarchivi.h"

#include "platform/folders.h"
#include "platform/platformerror.h"
#include "platform/services.h"
#include "textio/filecopy.h"

#include <atomic>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace materials {

namespace fs = std::filesystem;

namespace {

// A probe name no other probe of this process takes; the counter starts at random so that two
// processes rarely meet.
std::string NomeDiProva()
{
    static std::atomic<unsigned long long> contatore{std::random_device{}()};
    return ".prova-scrittura-" + std::to_string(contatore.fetch_add(1));
}

}  // namespace

bool CartellaScrivibile(const fs::path& cartella)
{
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return false;
    const fs::path prova = cartella / NomeDiProva();
    // "x": never take over a file of that name.
    std::FILE* file = std::fopen(prova.c_str(), "wbx");
    // A name already taken also ends here, and the folder then counts as not writable.
    if (file == nullptr)
        return false;
    std::fclose(file);
    fs::remove(prova, ec);
    return true;
}

void PreparaCartellaUtente(const fs::path& spedita, const fs::path& utente)
{
    std::error_code ec;
    // A failure is not reported here; the copies are tried all the same.
    fs::create_directories(utente, ec);
    for (const char* nome : {NomeArchivioProgetto, NomeArchivioGenerale, NomeArchivioProgettoPrecedente,
                             NomeArchivioGeneralePrecedente})
        textio::CopyFileIfAbsent(spedita / nome, utente / nome);
}

std::optional<PostoArchivi> TrovaCartellaArchivi()
{
    try {
        const fs::path spedita = platform::FilesFolder() / "Materiale";
        // An empty `spedita` marks the program's own folder, which is never seeded.
        if (CartellaScrivibile(spedita))
            return PostoArchivi{spedita, std::nullopt};
        const fs::path utente = platform::FoldersService().UserDataFolder() / "Materiale";
        PreparaCartellaUtente(spedita, utente);
        return PostoArchivi{utente, spedita};
    } catch (const platform::PlatformError&) {
        // Callers take this as no archive folder at all and leave the archives alone.
        return std::nullopt;
    }
}

std::optional<fs::path> CartellaArchivi()
{
    const auto posto = TrovaCartellaArchivi();
    return posto ? std::optional(posto->cartella) : std::nullopt;
}

void RipreparaCartella(const PostoArchivi& posto)
{
    if (posto.spedita)
        PreparaCartellaUtente(*posto.spedita, posto.cartella);
}

}  // namespace materials
