// Fixture of the file-set tests: a fresh model, the scripted platform, a temporary folder
// for the project and a program folder whose Files/Materiale holds a copy of the shipped
// archives, so the archive upkeep never touches the source tree.
#pragma once

#include "finestradoppia.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class AmbienteProgetto : public ::testing::Test {
protected:
    void SetUp() override;
    // Removes the folders; no file operation is left to fail.
    void TearDown() override;

    // A path in the project folder ("casa.mur" by default) and a companion of it.
    std::string Percorso(const std::string& nome = "casa.mur") const;
    std::filesystem::path Compagno(const std::string& suffisso, const std::string& nome = "casa.mur") const;

    // A file of the set of casa.mur by its suffix (".mur" for the main file), as bytes.
    void Scrivi(const std::string& suffisso, const std::string& byte) const;
    std::string Leggi(const std::string& suffisso) const;

    // Open and save through Capri and Csalva as the main window does.
    bool Apri(const std::string& percorso);
    bool Salva(const std::string& percorso);
    // Opens as the main window does, which marks the model damaged as the opening tells; true
    // when it opened.
    bool ApriComeLaFinestra(const std::string& percorso, bool& danneggiato);

    // The project open at casa.mur with the results of a calculation (casa.cal), which a change
    // that invalidates them removes.
    void ConRisultati();
    bool CalcoloValido() const;

    // The texts of the boxes shown since the last call.
    std::vector<std::string> NuoviMessaggi();

    std::filesystem::path cartella;         // temporary root
    std::filesystem::path cartellaArchivi;  // Files/Materiale of the program folder
    platform::ScriptedPlatform piattaforma;
    FinestraDoppia finestra;

private:
    std::size_t messaggiLetti_ = 0;
};

// Whole-file helpers in bytes (Windows-1252 on disk).
std::string LeggiByte(const std::filesystem::path& file);
void ScriviByte(const std::filesystem::path& file, std::string_view byte);
// The bytes of a file of CRLF lines with its `riga`-th line (from 1) there `volte` times: 0
// removes it, 2 doubles it.
std::string ConRigaRipetuta(const std::string& byte, int riga, int volte);

// The files of the set whose main file is `principale`, bytes by file name.
std::map<std::string, std::string> FileDelSet(const std::filesystem::path& principale);
// Every file of the folder, bytes by file name: a write that failed leaves it equal.
std::map<std::string, std::string> FileDellaCartella(const std::filesystem::path& cartella);
// True when every file of `insieme` is in `cartella` (bytes by file name), under its name or
// among the copies a commit leaves beside it ("<name>.~<n>...").
bool NessunFilePerso(const std::map<std::string, std::string>& insieme, const std::map<std::string, std::string>& cartella);
// The files of `insieme` that none of `cartelle` holds under its name or a copy's: none when the
// set can be put together again.
std::vector<std::string> FilePersi(const std::map<std::string, std::string>& insieme,
                                   const std::vector<std::map<std::string, std::string>>& cartelle);
// Where a save over an interrupted one keeps files: the project's folder, its copies' folder and
// the folders in that one (those a folder lacks are left out).
std::vector<std::map<std::string, std::string>> CartelleConservate(const std::filesystem::path& progetto,
                                                                   const std::filesystem::path& copie);
