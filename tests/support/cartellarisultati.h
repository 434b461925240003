// Fixture of the tests that read result files: a temporary copy of a fixture folder of
// tests/resultfiles/dati (the sample house as "casa.mur" with every file a whole run of the
// engines wrote), opened as the open project, and the scripted platform.
#pragma once

#include "finestradoppia.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The sample house of examples/ copied into `cartella` as casa.mur, opened, given the analysis
// kind, changed by `modifica` when given, saved and calculated in full (every run in sequence)
// as the calculation window does; false when a step fails. Needs the program folder's Files.
bool CalcolaEsempio(const std::filesystem::path& cartella, int16_t verifica,
                    const std::function<void()>& modifica = {});

class CartellaRisultati : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies dati/<tipo> ("lineare" or "modale") and opens its casa.mur.
    void Apri(const std::string& tipo);
    // The sample house calculated now in <cartella>/esempio, left open.
    void ApriEsempioCalcolato(int16_t verifica);

    // <base><suffisso> of the copy.
    std::filesystem::path File(std::string_view suffisso) const;
    // Cuts the file in the middle of its last record.
    void Tronca(std::string_view suffisso) const;
    // Keeps the first `righe` lines of the file.
    void TieniRighe(std::string_view suffisso, std::size_t righe) const;
    std::size_t Righe(std::string_view suffisso) const;

    // The texts of the boxes shown since the last call.
    std::vector<std::string> NuoviMessaggi();

    platform::ScriptedPlatform piattaforma;
    std::filesystem::path cartella;

private:
    FinestraDoppia finestra_;
    std::size_t letti_ = 0;
};
