// Where the material archives live: Files/Materiale beside the program while that folder
// can be written, else Materiale in the user's data folder, seeded from the shipped archives.
#pragma once

#include <filesystem>
#include <optional>

namespace materials {

// The file names of the archives, all in the one archive folder.
inline constexpr const char* NomeArchivioProgetto = "MatArch2008.txt";
inline constexpr const char* NomeArchivioGenerale = "MatArchGen2008.txt";
inline constexpr const char* NomeArchivioProgettoPrecedente = "MatArch.txt";
inline constexpr const char* NomeArchivioGeneralePrecedente = "MatArchGen.txt";
inline constexpr const char* NomeFileAppoggio = "Temp.txt";  // scratch file of every rewrite

// The archive folder found, and the shipped folder when it is the user's one, seeded from it.
struct PostoArchivi {
    std::filesystem::path cartella;
    std::optional<std::filesystem::path> spedita;
};

// The archive folder, the user's one prepared when taken; nullopt when neither the program's
// folder nor a user data folder can be found.
std::optional<PostoArchivi> TrovaCartellaArchivi();
// Its path alone.
std::optional<std::filesystem::path> CartellaArchivi();

// In the user's folder, copies again each shipped archive it lacks, as finding it once more
// would; nothing in the program's folder.
void RipreparaCartella(const PostoArchivi& posto);

// True when a new file can be created in the folder.
bool CartellaScrivibile(const std::filesystem::path& cartella);

// Creates the user's archive folder when missing and copies into it each shipped archive
// it lacks; archives already there are kept.
void PreparaCartellaUtente(const std::filesystem::path& spedita, const std::filesystem::path& utente);

}  // namespace materials
