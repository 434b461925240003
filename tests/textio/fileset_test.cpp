// Files written together: a write, rename or removal that fails at any point of the commit
// leaves every target as it was and no temporary behind.
#include "tempfolder.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/journal.h"
#include "textio/recordwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using textio::FileOperation;

// Every file of the folder and its bytes.
std::map<std::string, std::string> Content(const fs::path& folder)
{
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(folder))
        content[entry.path().filename().string()] = textio::ReadFileBytes(entry.path());
    return content;
}

class FileSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        textio::ResetFileFaults();
        std::ofstream(folder / "a.mur", std::ios::binary) << "old a";
        std::ofstream(folder / "c.quo", std::ios::binary) << "old c";
    }
    void TearDown() override { textio::ResetFileFaults(); }

    // Three files, the middle one new.
    void Commit()
    {
        textio::FileSet set;
        set.Add(folder / "a.mur", "new a");
        set.Add(folder / "b.sis", "new b");
        set.Add(folder / "c.quo", "new c");
        set.Commit();
    }

    TempFolder folder;
};

TEST_F(FileSetTest, ACommitReplacesEveryFile)
{
    Commit();
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{
                                          {"a.mur", "new a"}, {"b.sis", "new b"}, {"c.quo", "new c"}}));
    // Three temporaries and the journal's; its rename, two old files set aside, three placed,
    // the journal marked done.
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Write), 4);
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Rename), 7);
}

TEST_F(FileSetTest, AFailureAtAnyStepLeavesTheOldSet)
{
    const auto before = Content(folder.Path());
    Commit();
    std::map<FileOperation, int32_t> counts;
    for (FileOperation operation : {FileOperation::Write, FileOperation::Rename, FileOperation::Flush})
        counts[operation] = textio::FileOperationCount(operation);
    EXPECT_EQ(counts[FileOperation::Flush], 2);  // the bytes, then the folder with the journal
    // The last rename marks the journal done once every file is in place: no failure then.
    --counts[FileOperation::Rename];
    for (const auto& [operation, count] : counts) {
        for (int32_t n = 1; n <= count; ++n) {
            for (const auto& [name, bytes] : before)
                std::ofstream(folder / name, std::ios::binary) << bytes;
            fs::remove(folder / "b.sis");
            textio::FailFileOperation(operation, n);
            try {
                Commit();
                ADD_FAILURE() << "no error at operation " << n;
            } catch (const textio::FileError& e) {
                const std::string name = e.Path().filename().string();
                EXPECT_TRUE(name == "a.mur" || name == "b.sis" || name == "c.quo") << name;
                EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il File " + e.Path().string());
            }
            EXPECT_EQ(Content(folder.Path()), before) << "operation " << n;
        }
    }
}

// Files written at once from a buffer the caller then reuses, before one kept in memory.
void CommitWritingTwo(const fs::path& folder)
{
    textio::FileSet set;
    std::string buffer = "new a";
    set.Write(folder / "a.mur", buffer);
    buffer = "new b";
    set.Write(folder / "b.sis", buffer);
    buffer.clear();
    set.Add(folder / "c.quo", "new c");
    set.Commit();
}

TEST_F(FileSetTest, FilesWrittenAtOnceArePlacedWithTheOthers)
{
    CommitWritingTwo(folder.Path());
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{
                                          {"a.mur", "new a"}, {"b.sis", "new b"}, {"c.quo", "new c"}}));
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Write), 4);
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Rename), 7);
}

TEST_F(FileSetTest, AFailureAtAnyStepAfterFilesWrittenAtOnceLeavesTheOldSet)
{
    const auto before = Content(folder.Path());
    for (FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        for (int32_t n = 1; n <= (operation == FileOperation::Write ? 4 : 6); ++n) {
            textio::FailFileOperation(operation, n);
            try {
                CommitWritingTwo(folder.Path());
                ADD_FAILURE() << "no error at operation " << n;
            } catch (const textio::FileError& e) {
                EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il File " + e.Path().string());
            }
            EXPECT_EQ(Content(folder.Path()), before) << static_cast<int>(operation) << " " << n;
        }
    }
}

TEST_F(FileSetTest, ASetDroppedBeforeItsCommitLeavesNoTemporary)
{
    const auto before = Content(folder.Path());
    {
        textio::FileSet set;
        set.Write(folder / "a.mur", "new a");
        set.Write(folder / "b.sis", "new b");
        EXPECT_EQ(Content(folder.Path()).size(), 4u);
    }
    EXPECT_EQ(Content(folder.Path()), before);
}

// Records enough for several hand-overs of a writing writer.
void ManyRecords(textio::RecordWriter& w)
{
    for (int32_t i = 0; i < 20000; ++i)
        w.Integer(i).Single(static_cast<float>(i) / 7).Text("muro").EndRecord();
}

TEST_F(FileSetTest, RecordsWrittenAsTheyAreMadeAreTheRecordsInMemory)
{
    textio::RecordWriter inMemory;
    ManyRecords(inMemory);
    ASSERT_GT(inMemory.Bytes().size(), 4u * 64 * 1024);
    textio::FileSet set;
    set.Write(folder / "a.mur", ManyRecords);
    set.Add(folder / "b.sis", "new b");
    set.Commit();
    EXPECT_EQ(textio::ReadFileBytes(folder / "a.mur"), inMemory.Bytes());
    EXPECT_EQ(textio::ReadFileBytes(folder / "b.sis"), "new b");
    EXPECT_EQ(Content(folder.Path()).size(), 3u);
}

TEST_F(FileSetTest, RecordsThatFailHalfwayLeaveTheOldFile)
{
    const auto before = Content(folder.Path());
    // A write refused by the disk.
    textio::FailFileOperation(FileOperation::Write, 2);
    {
        textio::FileSet set;
        set.Write(folder / "c.quo", ManyRecords);
        EXPECT_THROW(set.Write(folder / "a.mur", ManyRecords), textio::FileError);
    }
    EXPECT_EQ(Content(folder.Path()), before);
    // The maker of the records stops.
    textio::ResetFileFaults();
    {
        textio::FileSet set;
        const auto stopping = [](textio::RecordWriter& w) {
            ManyRecords(w);
            throw std::runtime_error("stop");
        };
        EXPECT_THROW(set.Write(folder / "a.mur", stopping), std::runtime_error);
    }
    EXPECT_EQ(Content(folder.Path()), before);
}

TEST_F(FileSetTest, FilesWhoseRecordsAreMadeTogetherGetTheirOwn)
{
    textio::RecordWriter first, second;
    ManyRecords(first);
    for (int32_t i = 0; i < 3; ++i)
        second.Integer(i).EndRecord();
    const fs::path paths[] = {folder / "a.mur", folder / "b.sis"};
    const auto both = [](std::span<textio::RecordWriter> w) {
        ManyRecords(w[0]);
        for (int32_t i = 0; i < 3; ++i)
            w[1].Integer(i).EndRecord();
    };
    const auto before = Content(folder.Path());
    for (int32_t n = 1; n <= 2; ++n) {
        textio::FailFileOperation(FileOperation::Write, n);
        textio::FileSet set;
        EXPECT_THROW(set.Write(paths, both), textio::FileError);
        EXPECT_EQ(Content(folder.Path()), before) << n;
    }
    textio::ResetFileFaults();
    textio::FileSet set;
    set.Write(paths, both);
    set.Commit();
    EXPECT_EQ(textio::ReadFileBytes(paths[0]), first.Bytes());
    EXPECT_EQ(textio::ReadFileBytes(paths[1]), second.Bytes());
}

// Records made at the commit, between files given whole.
void CommitMakingRecords(const fs::path& folder, bool& made)
{
    textio::FileSet set;
    set.Add(folder / "a.mur", "new a");
    set.Add(folder / "b.sis", [&made](textio::RecordWriter& w) {
        made = true;
        ManyRecords(w);
    });
    set.Add(folder / "c.quo", "new c");
    EXPECT_FALSE(made);
    set.Commit();
}

TEST_F(FileSetTest, RecordsMadeAtTheCommitArePlacedWithTheOthers)
{
    textio::RecordWriter inMemory;
    ManyRecords(inMemory);
    bool made = false;
    CommitMakingRecords(folder.Path(), made);
    EXPECT_TRUE(made);
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{
                                          {"a.mur", "new a"}, {"b.sis", std::string(inMemory.Bytes())}, {"c.quo", "new c"}}));
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Write), 4);
    EXPECT_EQ(textio::FileOperationCount(FileOperation::Rename), 7);
}

TEST_F(FileSetTest, AFailureAtAnyStepWithRecordsMadeAtTheCommitLeavesTheOldSet)
{
    const auto before = Content(folder.Path());
    for (FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        for (int32_t n = 1; n <= (operation == FileOperation::Write ? 4 : 6); ++n) {
            textio::FailFileOperation(operation, n);
            try {
                bool made = false;
                CommitMakingRecords(folder.Path(), made);
                ADD_FAILURE() << "no error at operation " << n;
            } catch (const textio::FileError& e) {
                EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il File " + e.Path().string());
            }
            EXPECT_EQ(Content(folder.Path()), before) << static_cast<int>(operation) << " " << n;
        }
    }
}

// A target another hand removes between the write of its temporary and the commit.
TEST_F(FileSetTest, ATargetGoneBeforeTheCommitIsPlacedAnew)
{
    textio::FileSet set;
    set.Write(folder / "a.mur", "new a");
    set.Add(folder / "c.quo", "new c");
    fs::remove(folder / "a.mur");
    set.Commit();
    EXPECT_EQ(Content(folder.Path()),
              (std::map<std::string, std::string>{{"a.mur", "new a"}, {"c.quo", "new c"}}));
}

// The old file stays accounted for by the journal marked done, which the next completion
// retires with it: the folder then holds the new set alone.
TEST_F(FileSetTest, AnOldFileThatCannotBeRemovedLeavesTheNewSet)
{
    textio::FailFileOperation(FileOperation::Remove, 1);
    Commit();
    auto content = Content(folder.Path());
    EXPECT_EQ(content.at("a.mur"), "new a");
    EXPECT_EQ(content.at("c.quo"), "new c");
    EXPECT_EQ(content.count("a.mur.giornale.fatto"), 1u) << ::testing::PrintToString(content);
    std::erase_if(content, [](const auto& file) { return !file.first.ends_with(".vecchio"); });
    EXPECT_EQ(content.size(), 1u) << ::testing::PrintToString(content);

    textio::CompleteJournal(folder / "a.mur.giornale");
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{
                                          {"a.mur", "new a"}, {"b.sis", "new b"}, {"c.quo", "new c"}}));
}

TEST_F(FileSetTest, RemovalPassesTheSeam)
{
    textio::FailFileOperation(FileOperation::Remove, 1);
    EXPECT_THROW(textio::RemoveFile(folder / "a.mur"), textio::FileError);
    EXPECT_TRUE(fs::exists(folder / "a.mur"));
    textio::RemoveFile(folder / "a.mur");
    EXPECT_FALSE(fs::exists(folder / "a.mur"));
    textio::RemoveFile(folder / "a.mur");  // missing: nothing to do
}

// What a read-only folder or a full disk does to a single rewrite, on any user.
TEST_F(FileSetTest, ARewriteThatCannotWriteKeepsTheOldFile)
{
    for (FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        textio::FailFileOperation(operation, 1);
        EXPECT_THROW(textio::WriteFileAtomic(folder / "a.mur", "new"), textio::FileError);
        EXPECT_EQ(Content(folder.Path()),
                  (std::map<std::string, std::string>{{"a.mur", "old a"}, {"c.quo", "old c"}}));
    }
}

// A single rewrite that fails at its write or its rename, and whose first removal of the
// temporary fails too: the old file byte for byte, no temporary, the file named.
TEST_F(FileSetTest, ARewriteWhoseTemporaryResistsARemovalLosesNothing)
{
    const auto before = Content(folder.Path());
    const fs::path target = folder / "a.mur";
    for (FileOperation operation : {FileOperation::Write, FileOperation::Rename}) {
        textio::FailFileOperation(operation, 1);
        textio::AlsoFailFileOperation(FileOperation::Remove, 1);
        try {
            textio::WriteFileAtomic(target, "new, longer content");
            ADD_FAILURE() << "no error";
        } catch (const textio::FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il File " + target.string());
            EXPECT_EQ(e.Path(), target);
        }
        EXPECT_EQ(Content(folder.Path()), before) << static_cast<int>(operation);
    }
}

// A folder that refuses every removal keeps the temporary of a failed rewrite; the next
// rewrite of that file, once the folder lets it, takes it away, and no one else's.
TEST_F(FileSetTest, ATemporaryLeftBehindGoesWithTheNextRewrite)
{
    const fs::path target = folder / "a.mur";
    textio::FailFileOperation(FileOperation::Rename, 1);
    textio::AlsoFailFileOperation(FileOperation::Remove, 1, std::numeric_limits<int32_t>::max());
    EXPECT_THROW(textio::WriteFileAtomic(target, "new"), textio::FileError);
    EXPECT_EQ(Content(folder.Path()).size(), 3u);  // the temporary stays for now
    EXPECT_EQ(Content(folder.Path()).at("a.mur"), "old a");

    textio::ResetFileFaults();
    std::ofstream(folder / "c.quo.~12.nuovo", std::ios::binary) << "another file's";
    std::ofstream(folder / "a.mur.~copia.nuovo", std::ios::binary) << "the user's";
    textio::WriteFileAtomic(target, "new");
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{{"a.mur", "new"},
                                                                          {"a.mur.~copia.nuovo", "the user's"},
                                                                          {"c.quo", "old c"},
                                                                          {"c.quo.~12.nuovo", "another file's"}}));
}

// A commit that wrote an empty x.muc and stopped before its journal left its temporary; the next
// commit no longer writes x.muc but removes it, and takes the temporary away with it.
TEST_F(FileSetTest, ATemporaryOfAFileTheSetRemovesGoesWithIt)
{
    std::ofstream(folder / "x.muc.~5.nuovo", std::ios::binary) << "";
    std::ofstream(folder / "d.nod.~6.nuovo", std::ios::binary) << "another file's";
    textio::FileSet set;
    set.Add(folder / "a.mur", "new a");
    set.Add(folder / "c.quo", "new c");
    set.RemoveOnCommit(folder / "x.muc");
    set.Commit();
    EXPECT_EQ(Content(folder.Path()), (std::map<std::string, std::string>{{"a.mur", "new a"},
                                                                          {"c.quo", "new c"},
                                                                          {"d.nod.~6.nuovo", "another file's"}}));
}

}  // namespace
