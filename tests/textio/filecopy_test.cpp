// Whole-file copies: onto a missing target only, or replacing the target, which keeps its old
// bytes when the copy fails at its write or its rename.
#include "textio/filecopy.h"

#include "tempfolder.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace textio {
namespace {

namespace fs = std::filesystem;

class FileCopy : public ::testing::Test {
protected:
    // Faults are armed through free functions and not held by the fixture, so one left unspent by
    // a test that ends early would hit the next test's writes.
    void TearDown() override { ResetFileFaults(); }

    fs::path Write(const char* name, const std::string& content)
    {
        WriteFileAtomic(folder_ / name, content);
        return folder_ / name;
    }
    // Every entry of the folder is counted, so a temporary forgotten under any name raises the
    // number.
    std::size_t Files() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()));
    }

    TempFolder folder_;
};

TEST_F(FileCopy, CopiesOntoAMissingTarget)
{
    const fs::path source = Write("MatArchGen.txt", "\"Muratura\",1.5\r\n");
    EXPECT_TRUE(CopyFileIfAbsent(source, folder_ / "MatArch.txt"));
    EXPECT_EQ(ReadFileBytes(folder_ / "MatArch.txt"), "\"Muratura\",1.5\r\n");
}

TEST_F(FileCopy, NeverOverwritesAnExistingTarget)
{
    // The two contents differ, so the final read tells a kept target from an overwritten one.
    const fs::path source = Write("MatArchGen.txt", "nuovo");
    const fs::path target = Write("MatArch.txt", "vecchio");
    EXPECT_FALSE(CopyFileIfAbsent(source, target));
    EXPECT_EQ(ReadFileBytes(target), "vecchio");
}

TEST_F(FileCopy, AMissingSourceOrFolderIsReportedNotThrown)
{
    EXPECT_FALSE(CopyFileIfAbsent(folder_ / "assente.txt", folder_ / "MatArch.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "MatArch.txt"));
    // The source exists this time, which leaves the missing folder as the only cause of the
    // failure.
    const fs::path source = Write("MatArchGen.txt", "x");
    EXPECT_FALSE(CopyFileIfAbsent(source, folder_ / "manca" / "MatArch.txt"));
}

TEST_F(FileCopy, AFailedWriteOrRenameLeavesNoHalfCopyAndTheOldTargetByteForByte)
{
    const fs::path source = Write("MatArchGen.txt", std::string(100000, 'g'));
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        // Armed only after the source is written, because Write goes through the same file layer
        // and would spend the fault itself.
        FailFileOperation(operation, 1);
        EXPECT_FALSE(CopyFileIfAbsent(source, folder_ / "MatArch.txt"));
        EXPECT_FALSE(fs::exists(folder_ / "MatArch.txt"));

        // This write succeeds only if the copy above has already spent its fault. The fault is
        // then armed again for the replacement.
        const fs::path target = Write("MatArch2008.txt", "vecchio");
        FailFileOperation(operation, 1);
        try {
            ReplaceWithCopy(source, target);
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            // The error must name the target the caller asked for, not a temporary or the source.
            EXPECT_EQ(error.Path(), target);
            EXPECT_EQ(std::string(error.what()), "Impossibile scrivere il File " + target.string());
        }
        EXPECT_EQ(ReadFileBytes(target), "vecchio");
        // The two are the source and the old target; MatArch.txt was never created.
        EXPECT_EQ(Files(), 2u);  // no temporary left beside them
        fs::remove(target);
    }
    ResetFileFaults();
    // A missing source throws here, where CopyFileIfAbsent only returns false.
    EXPECT_THROW(ReplaceWithCopy(folder_ / "assente.txt", folder_ / "MatArch2008.txt"), FileError);
    // The loop removed its target each time, so this copy also shows that ReplaceWithCopy can
    // create a file that is not there yet.
    ReplaceWithCopy(source, folder_ / "MatArch2008.txt");
    EXPECT_EQ(ReadFileBytes(folder_ / "MatArch2008.txt"), ReadFileBytes(source));
}

}  // namespace
}  // namespace textio
