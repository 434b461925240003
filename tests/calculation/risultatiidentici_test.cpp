// Every file a whole run leaves in the project folder (results, markers and the saved project)
// is, byte for byte, the file kept under riferimento/ from the run of the engines the last
// time their results were meant to change (genera_riferimento writes them).
#include "cartellarisultati.h"
#include "casiriferimento.h"

#include "textio/files.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const CasoRiferimento& caso, std::ostream* os) { *os << caso.nome; }

namespace {

namespace fs = std::filesystem;

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> FileDi(const fs::path& cartella)
{
    std::map<std::string, std::string> file;
    for (const auto& voce : fs::directory_iterator(cartella))
        file.emplace(voce.path().filename().string(), textio::ReadFileBytes(voce.path()));
    return file;
}

std::vector<std::string> Nomi(const std::map<std::string, std::string>& file)
{
    std::vector<std::string> nomi;
    for (const auto& [nome, byte] : file)
        nomi.push_back(nome);
    return nomi;
}

// The first line (1-based) where two texts differ.
std::size_t PrimaRigaDiversa(const std::string& a, const std::string& b)
{
    const auto [fineA, fineB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(std::count(a.begin(), fineA, '\n')) + 1;
}

class RisultatiIdentici : public CartellaRisultati, public ::testing::WithParamInterface<CasoRiferimento> {};

TEST_P(RisultatiIdentici, OgniFileComeQuelloConservato)
{
    const CasoRiferimento& caso = GetParam();
    const fs::path calcolati = cartella / caso.nome;
    ASSERT_TRUE(CalcolaRiferimento(caso, calcolati));
    // No box, not even for the varied building's panel 57 of storey 3, drawn the other way round.
    EXPECT_TRUE(NuoviMessaggi().empty());

    const auto attesi = FileDi(fs::path(LAPIDARA_SOURCE_DIR) / "tests" / "calculation" / "riferimento" / caso.nome);
    const auto ottenuti = FileDi(calcolati);
    ASSERT_GT(attesi.size(), 30u);
    ASSERT_EQ(Nomi(ottenuti), Nomi(attesi));
    for (const auto& [nome, byte] : attesi) {
        const std::string& scritto = ottenuti.at(nome);
        EXPECT_TRUE(scritto == byte) << nome << " differisce alla riga " << PrimaRigaDiversa(scritto, byte);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, RisultatiIdentici, ::testing::ValuesIn(CasiRiferimento()),
                         PerNome());

}  // namespace
