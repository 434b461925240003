// Fixture of the main-window tests: a fresh model, the scripted platform, a scratch folder and a
// main window double that records what the commands asked of it.
#pragma once

#include "mainwindow/finestraprincipale.h"
#include "model/globals.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FinestraFinta : public FinestraPrincipale {
public:
    void AggiornaComboQuoteMateriali() override { ++aggiornamentiListe; }
    void VerificaSeparatoreDecimale() override {}
    void ImpostaTitolo(const std::string& t) override { titolo = t; }
    void ApriFinestraCalcolo() override { ++finestreCalcolo; }
    void ApriMappaColori(const std::string& tipoRes) override { mappe.push_back(tipoRes); }
    void ApriSceltaRisultati() override { ++scelteRisultati; }
    void MostraNota(const std::string& testo) override { note.push_back(testo); }
    void ApriCarpenterie() override { ++carpenterie; }

    int aggiornamentiListe = 0;
    std::string titolo = "Lapidara";
    int finestreCalcolo = 0;
    std::vector<std::string> mappe;
    int scelteRisultati = 0;
    std::vector<std::string> note;
    int carpenterie = 0;
};

class Ambiente : public ::testing::Test {
protected:
    Ambiente()
    {
        globals::InizializzaModello();
        globals::FileAperto.clear();
        globals::QuotaAttiva = 0;
        globals::MaterialeAttivo.clear();
        globals::SpessoreAttivo = 0;
        globals::TipoOperazione = globals::ModoStrumento::Nessuno;
        // A parameterised test's name holds a "/" before its row's.
        std::string prova = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(prova.begin(), prova.end(), '/', '-');
        cartella_ = std::filesystem::temp_directory_path() /
                    ("lapidara-mainwindow-" + std::to_string(::getpid()) + "-" + prova);
        std::filesystem::remove_all(cartella_);
        std::filesystem::create_directories(cartella_ / "Files" / "Materiale");
        piattaforma.folders.programFolder = cartella_;
        piattaforma.folders.userDataFolder = cartella_ / "utente";
    }
    ~Ambiente() override { std::filesystem::remove_all(cartella_); }

    std::filesystem::path Cartella() const { return cartella_; }
    // The example project's set copied to the scratch folder, so no test writes into the
    // source tree; its .mur path.
    std::string Esempio() const
    {
        const std::filesystem::path esempi = std::filesystem::path(LAPIDARA_SOURCE_DIR) / "examples";
        for (const auto& voce : std::filesystem::directory_iterator(esempi))
            if (voce.path().stem() == "casa-due-piani")
                std::filesystem::copy_file(voce.path(), cartella_ / voce.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        return (cartella_ / "casa-due-piani.mur").string();
    }
    // Creates an empty file.
    static void Tocca(const std::filesystem::path& file) { std::ofstream(file).put('\n'); }

    platform::ScriptedPlatform piattaforma;
    FinestraFinta finestra;

private:
    std::filesystem::path cartella_;
};
