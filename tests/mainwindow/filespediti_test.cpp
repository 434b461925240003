// What the window tests read beside the built program, brought up to date by the build of their
// program: each file of the checkout's Files/ is there, a material archive as the program left
// it, any other, the strength tables too, no older than the checkout's; the manual's PDF no
// older than the manual.
#include "projectfiles/statoarchivi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path CartellaCostruita = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app";

// A file the program writes: one of its material archives in Materiale/.
bool ArchivioMateriale(const fs::path& nome)
{
    using materials::NomiArchivi;
    return nome.parent_path() == "Materiale" &&
           std::any_of(NomiArchivi.begin(), NomiArchivi.end(),
                       [&](materials::NomeArchivio archivio) { return nome.filename() == materials::NomeFile(archivio); });
}

TEST(AccantoAlProgramma, EachShippedFileIsThereNoOlderThanTheCheckoutsButTheMaterialArchives)
{
    const fs::path spediti = fs::path(LAPIDARA_SOURCE_DIR) / "Files";
    std::vector<std::string> mancanti, vecchi;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(spediti)) {
        if (!file.is_regular_file())
            continue;
        const fs::path nome = fs::relative(file.path(), spediti);
        const fs::path copia = CartellaCostruita / "Files" / nome;
        if (!fs::exists(copia))
            mancanti.push_back(nome.string());
        else if (!ArchivioMateriale(nome) && fs::last_write_time(copia) < file.last_write_time())
            vecchi.push_back(nome.string());
    }
    EXPECT_THAT(mancanti, ::testing::IsEmpty());
    EXPECT_THAT(vecchi, ::testing::IsEmpty());
}

TEST(AccantoAlProgramma, TheManualsPdfIsNoOlderThanTheManual)
{
    const fs::path pdf = CartellaCostruita / "Lapidara.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const fs::path manuale = fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Manuale" / "Lapidara.html";
    EXPECT_GE(fs::last_write_time(pdf), fs::last_write_time(manuale)) << pdf << " è più vecchio di " << manuale;
}

}  // namespace
