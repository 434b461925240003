// What the window tests read beside the built program, brought up to date by the build of their
// program: each file of the checkout's Files/ is there, one of Materiale/ as the program left it,
// any other no older than the checkout's; the manual's PDF no older than the manual.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path CartellaCostruita = fs::path(LAPIDARA_BINARY_DIR) / "src" / "app";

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
        else if (*nome.begin() != "Materiale" && fs::last_write_time(copia) < file.last_write_time())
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
