// Fixture of the calculation tests: a fresh model, the scripted platform, a program folder of
// its own (copies of the shipped archives and the table of Phi, since opening a project
// rewrites the project archive) and a project folder, both temporary.
#pragma once

#include "finestradoppia.h"
#include "platform/scriptedplatform.h"
#include "resultfiles/marcatoricalcolo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class AmbienteCalcolo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the example's file set into the project folder; the copy's .mur path.
    std::string CopiaEsempio() const;
    // Copies the example and opens the copy as the main window does.
    void ApriEsempio();
    // Saves the model in memory as <folder>/<nome>.mur and makes it the open project.
    void SalvaProgetto(const std::string& nome = "prova");
    // Opens a project of the folder through Capri into a fresh model.
    bool Riapri(const std::string& percorso);

    std::filesystem::path File(std::string_view suffisso) const;
    bool Esiste(std::string_view suffisso) const;
    // The records of a file, each split into its fields (texts without quotes). Every field
    // must be a quoted text or a number: a field that is neither fails the test.
    std::vector<std::vector<std::string>> Record(std::string_view suffisso) const;
    // <base>.Tipocal as the main window reads it.
    Analisi::AnalisiEseguite TipoCalcolo() const;
    // The texts of the boxes shown since the last call.
    std::vector<std::string> NuoviMessaggi();
    // Every box shown since the last call, whole.
    std::vector<platform::MessageBox> NuoveFinestre();
    // The static run and the sequence each stop with `fermata` as the first box they show, and
    // neither leaves a `.cal`.
    void OgniEsecuzioneSiFermaCon(const platform::MessageBox& fermata);

    // A file of the set written with stale content, as an earlier run would have left it.
    void FileVecchio(std::string_view suffisso) const;

    platform::ScriptedPlatform piattaforma;
    std::filesystem::path cartella;
    std::filesystem::path progetto;  // the project folder

private:
    FinestraDoppia finestra_;
    std::size_t letti_ = 0;
};
