// The file test behind every marker check.
#include "textio/files.h"
#include "freshmodel.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileMancanteTest : public FreshModel {
protected:
    void SetUp() override
    {
        // This override hides the fixture's own SetUp, which must be called by hand or the global
        // model is not created.
        FreshModel::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep apart the folders of tests running at the same
        // time.
        folder = fs::temp_directory_path() /
                 ("lapidara-filemancante-" + std::to_string(::getpid()) + "-" + test->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(FileMancanteTest, MissingEmptyPathAndFolderCountAsMissing)
{
    EXPECT_TRUE(textio::FileMancante(""));
    EXPECT_TRUE(textio::FileMancante(folder / "casa.cal"));
    // The folder does exist, so existence alone does not count as present.
    EXPECT_TRUE(textio::FileMancante(folder));
}

TEST_F(FileMancanteTest, ReadableFileIsPresentEvenWhenEmpty)
{
    std::ofstream(folder / "casa.cal").close();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the check.
    std::ofstream(folder / "casa.Tipocal") << "1,0,0\n";
    EXPECT_FALSE(textio::FileMancante(folder / "casa.cal"));
    EXPECT_FALSE(textio::FileMancante((folder / "casa.Tipocal").string()));
}

}  // namespace
