// The journal of a commit of several files: a crash at any operation of the commit, or of the
// completion of its journal, ends in the old set or the new one once the journal is completed.
#include "ambienteprogetto.h"
#include "arresto.h"
#include "foldercontent.h"
#include "nomicasi.h"
#include "salvataggioprecedente.h"
#include "tempfolder.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/journal.h"
#include "textio/recordwriter.h"
#include "textio/keptjournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using textio::FileOperation;
using foldercontent::Files;
using foldercontent::InFolder;
using foldercontent::OperationsOf;
using foldercontent::Restore;
using foldercontent::SetFiles;

class JournalTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(folder.Path(), before); }
    void TearDown() override { textio::ResetFileFaults(); }

    // A file replaced, one new, one replaced, one removed.
    void Commit() const
    {
        textio::FileSet set(journal);
        set.Add(folder / "a.mur", "new a");
        set.Add(folder / "b.sis", "new b");
        set.Add(folder / "c.quo", "new, longer c");
        set.RemoveOnCommit(folder / "x.muc");
        set.Commit();
    }

    // Two files replaced, one removed: no file new to the folder.
    void CommitReplacing() const
    {
        textio::FileSet set(journal);
        set.Add(folder / "a.mur", "new a");
        set.Add(folder / "c.quo", "new, longer c");
        set.RemoveOnCommit(folder / "x.muc");
        set.Commit();
    }

    // The commit stopped at each operation in turn, `prepare` run on what it left; then, for each
    // copy it left (an old file set aside or a new file not in place), what it left with that
    // copy deleted, handed to `check` with whether the copy was an old file. Answers how many
    // deletions were checked.
    int32_t EachCopyDeleted(const std::function<void()>& prepare,
                            const std::function<void(bool old, const Files& deleted)>& check)
    {
        const int32_t operations = OperationsOf([this] { Commit(); });
        int32_t deletions = 0;
        for (int32_t n = 1; n <= operations; ++n) {
            Restore(folder.Path(), before);
            EXPECT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
            prepare();
            const Files crashed = InFolder(folder.Path());
            for (const auto& [name, bytes] : crashed) {
                const bool old = name.ends_with(".vecchio");
                if (!(old || name.ends_with(".nuovo")) || name.starts_with("casa.giornale"))
                    continue;
                SCOPED_TRACE("operation " + std::to_string(n) + ", " + name + " deleted");
                Restore(folder.Path(), crashed);
                fs::remove(folder / name);
                check(old, InFolder(folder.Path()));
                ++deletions;
            }
        }
        return deletions;
    }

    // The journal, when it bears its name, written again as the build before the contents were
    // told wrote it; false when there is none.
    bool WithoutContents() const
    {
        auto read = textio::ReadJournal(journal);
        if (!read)
            return false;
        for (textio::Journal::Entry& entry : read->entries)
            entry.content.reset();
        textio::WriteFileAtomic(journal, textio::JournalBytes(*read, folder.Path()));
        return textio::ReadJournal(journal).has_value();
    }

    // A commit stopped with every file in place and both old files aside: the journal is marked
    // done fourth from the end, then the two old files, x.muc and the journal go.
    void StopBeforeTheJournalIsDone() const
    {
        const int32_t operations = OperationsOf([this] { Commit(); });
        ASSERT_TRUE(ArrestaAllOperazione(operations - 4, [this] { Commit(); }));
    }

    TempFolder folder;
    const fs::path journal = folder / "casa.giornale";
    const Files before{{"a.mur", "old a"}, {"c.quo", "old c"}, {"x.muc", "old x"}};
    const Files after{{"a.mur", "new a"}, {"b.sis", "new b"}, {"c.quo", "new, longer c"}};
};

TEST_F(JournalTest, BeforeTheFirstRenameTheJournalAndEveryNewFileAreFlushed)
{
    std::vector<FileOperation> operations;
    std::vector<bool> journalThere;
    textio::WatchFileOperations([&](FileOperation operation) {
        operations.push_back(operation);
        journalThere.push_back(textio::PathExists(journal));
    });
    Commit();
    textio::WatchFileOperations({});
    using enum FileOperation;
    // Three temporaries and the journal's, their bytes flushed, the journal named, the folder
    // flushed; then an old file set aside, a new one placed, and so on.
    const std::vector<FileOperation> start{Write, Write, Write, Write, Flush, Rename, Flush, Rename, Rename};
    ASSERT_GE(operations.size(), start.size());
    EXPECT_EQ(std::vector(operations.begin(), operations.begin() + start.size()), start);
    EXPECT_FALSE(journalThere[5]);
    EXPECT_TRUE(journalThere[6]);
    EXPECT_EQ(InFolder(folder.Path()), after);
}

TEST_F(JournalTest, ACrashAtAnyOperationEndsInTheOldSetOrTheNew)
{
    const int32_t operations = OperationsOf([this] { Commit(); });
    int32_t old = 0, fresh = 0;
    for (int32_t n = 1; n <= operations; ++n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        Restore(folder.Path(), before);
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
        textio::CompleteJournal(journal);
        const Files set = SetFiles(folder.Path());
        EXPECT_TRUE(set == before || set == after) << ::testing::PrintToString(InFolder(folder.Path()));
        (set == before ? old : fresh) += 1;
        // The next commit sweeps what the crash left.
        Commit();
        EXPECT_EQ(InFolder(folder.Path()), after);
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(fresh, 0);
    Restore(folder.Path(), before);
    EXPECT_FALSE(ArrestaAllOperazione(operations + 1, [this] { Commit(); }));
}

// A journal whose new file is lost (another hand removed it) puts the old files back; a crash
// while it does so ends in the old set all the same, x.muc kept: an undo stopped before it
// removes the journal, every old file back and every temporary gone, is undone again, never
// taken for a commit whose old files went.
struct LostFile {
    const char* name;
    bool replacing;     // the commit of two files replaced, else of three
    std::size_t entry;  // in its journal
};

std::ostream& operator<<(std::ostream& out, const LostFile& lost) { return out << lost.name; }

class JournalLostFile : public JournalTest, public ::testing::WithParamInterface<LostFile> {};

TEST_P(JournalLostFile, BringsBackTheOldSetThroughAnyCrash)
{
    const std::size_t lost = GetParam().entry;
    const auto commit = [this] { GetParam().replacing ? CommitReplacing() : Commit(); };
    const int32_t operations = OperationsOf(commit);
    int32_t undone = 0;
    for (int32_t n = 1; n <= operations; ++n) {
        Restore(folder.Path(), before);
        ASSERT_TRUE(ArrestaAllOperazione(n, commit));
        const auto read = textio::ReadJournal(journal);
        if (!read || !textio::PathExists(read->entries[lost].temporary))
            continue;
        fs::remove(read->entries[lost].temporary);
        const Files crashed = InFolder(folder.Path());
        const int32_t completion = OperationsOf([this] { textio::CompleteJournal(journal); });
        for (int32_t m = 1; m <= completion + 1; ++m) {
            SCOPED_TRACE("operation " + std::to_string(n) + ", then " + std::to_string(m));
            Restore(folder.Path(), crashed);
            ArrestaAllOperazione(m, [this] { textio::CompleteJournal(journal); });
            textio::CompleteJournal(journal);
            EXPECT_EQ(SetFiles(folder.Path()), before);
        }
        ++undone;
    }
    EXPECT_GT(undone, 1);
}

INSTANTIATE_TEST_SUITE_P(Lost, JournalLostFile,
                         ::testing::Values(LostFile{"b.sis, which had no old file", false, 1},
                                           LostFile{"a.mur, in a set that replaces every file", true, 0},
                                           LostFile{"c.quo, in a set that replaces every file", true, 1}),
                         NomeDa([](const LostFile& lost) { return lost.name; }));

// A commit stopped at any operation, then one copy it left deleted by another hand (an old file
// set aside, or a new file not in place): the journal tells what each target holds, so that the
// completion ends in the set whose files are all there, never in a mix: the new set once an old
// file is lost, the old one once a new file is.
TEST_F(JournalTest, OneCopyDeletedAtAnyOperationEndsInTheSetItLeavesWhole)
{
    const int32_t deletions = EachCopyDeleted([] {}, [this](bool old, const Files&) {
        textio::CompleteJournal(journal);
        EXPECT_EQ(SetFiles(folder.Path()), old ? after : before);
        EXPECT_FALSE(textio::PathExists(textio::KeptJournalName(journal)));
    });
    EXPECT_GT(deletions, 10);
}

// The same with the journal in the format written before it told each new file's content: where
// the order of the renames tells what a target holds, the completion ends in a whole set; where
// it cannot (an old file gone, its temporary too), no file is renamed or removed, the journal is
// kept, and the set the deletion left whole can still be put together from the folder.
TEST_F(JournalTest, OneCopyDeletedBesideAJournalWithoutContentsEndsWholeOrTouchesNothing)
{
    int32_t kept = 0, whole = 0;
    EachCopyDeleted([this] { WithoutContents(); }, [&](bool old, Files deleted) {
        textio::CompleteJournal(journal);
        if (textio::PathExists(textio::KeptJournalName(journal))) {
            deleted[textio::KeptJournalName(journal).filename().string()] = deleted.at("casa.giornale");
            deleted.erase("casa.giornale");
            EXPECT_EQ(InFolder(folder.Path()), deleted);
            EXPECT_TRUE(NessunFilePerso(old ? after : before, deleted));
            ++kept;
        } else {
            EXPECT_EQ(SetFiles(folder.Path()), old ? after : before);
            ++whole;
        }
    });
    EXPECT_GT(kept, 0);
    EXPECT_GT(whole, 0);
}

// The same journal, nothing deleted: stopped at any operation after the journal was named, the
// commit ends in the new set.
TEST_F(JournalTest, WithoutContentsACommitStoppedAfterItsJournalEndsInTheNewSet)
{
    const int32_t operations = OperationsOf([this] { Commit(); });
    int32_t stripped = 0;
    for (int32_t n = 1; n <= operations; ++n) {
        SCOPED_TRACE("operation " + std::to_string(n));
        Restore(folder.Path(), before);
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
        if (!WithoutContents())
            continue;
        ++stripped;
        textio::CompleteJournal(journal);
        EXPECT_EQ(SetFiles(folder.Path()), after);
    }
    EXPECT_GT(stripped, 5);
}

// Stopped with a.mur in place and b.sis under its temporary, then the new c.quo lost: c.quo,
// which follows a temporary still there, holds its old file, and the old set comes back.
TEST_F(JournalTest, WithoutContentsANewFileLostAfterOneStillUnderItsTemporaryEndsInTheOldSet)
{
    const auto placed = [this] {
        return textio::PathExists(folder / "a.mur") && textio::ReadFileBytes(folder / "a.mur") == "new a";
    };
    const int32_t n = foldercontent::FirstOperationWhen(placed, [this] { Commit(); });
    ASSERT_GT(n, 0);
    Restore(folder.Path(), before);
    ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
    ASSERT_TRUE(WithoutContents());
    const auto read = textio::ReadJournal(journal);
    ASSERT_TRUE(textio::PathExists(read->entries[1].temporary));
    ASSERT_TRUE(fs::remove(read->entries[2].temporary));
    textio::CompleteJournal(journal);
    EXPECT_EQ(SetFiles(folder.Path()), before);
}

// A file written in several pieces, more than 64 kB: the journal tells the size and the sum of
// all its bytes, so that once it took its name and its old copy was deleted by another hand, the
// completion knows it for the new file and finishes the commit.
struct LongFile {
    const char* name;
    int records;
    bool severalPieces;
};

std::ostream& operator<<(std::ostream& out, const LongFile& file) { return out << file.name; }

class JournalOfALongFile : public ::testing::TestWithParam<LongFile> {
protected:
    void Commit() const
    {
        const int records = GetParam().records;
        textio::FileSet set(journal);
        set.Add(folder / "casa.mur", [records](textio::RecordWriter& writer) {
            for (int r = 1; r <= records; ++r)
                writer.Integer(r).Text("un record di prova, lungo quanto basta").EndRecord();
        });
        set.Add(folder / "casa.sis", "new b");
        set.Commit();
    }

    TempFolder folder;
    const fs::path journal = folder / "casa.giornale";
    const Files before{{"casa.mur", "old a"}, {"casa.sis", "old b"}};
};

TEST_P(JournalOfALongFile, TellsTheContentOfEveryPieceAndFinishesOnceItTookItsName)
{
    Restore(folder.Path(), before);
    Commit();
    const Files after = InFolder(folder.Path());
    const std::string& mur = after.at("casa.mur");
    EXPECT_EQ(mur.size() > 64 * 1024, GetParam().severalPieces);
    Restore(folder.Path(), before);
    const int32_t n = foldercontent::FirstOperationWhen(
        [&] { return textio::PathExists(folder / "casa.mur") && textio::ReadFileBytes(folder / "casa.mur") == mur; },
        [this] { Commit(); });
    ASSERT_GT(n, 0);
    Restore(folder.Path(), before);
    ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
    const auto read = textio::ReadJournal(journal);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->entries[0].content);
    EXPECT_EQ(read->entries[0].content, textio::ContentOf(folder / "casa.mur"));
    EXPECT_EQ(read->entries[0].content->size, mur.size());
    ASSERT_TRUE(fs::remove(read->entries[0].aside));
    textio::CompleteJournal(journal);
    EXPECT_EQ(InFolder(folder.Path()), after);
}

INSTANTIATE_TEST_SUITE_P(Records, JournalOfALongFile,
                         ::testing::Values(LongFile{"OneRecord", 1, false}, LongFile{"AHundredRecords", 100, false},
                                           LongFile{"TwentyThousandRecords", 20000, true}),
                         NomeDa([](const LongFile& file) { return file.name; }));

// Before it puts an old file back, the completion marks its journal as being undone on the disk:
// an undo stopped after an old file took its name back is never taken for a commit whose old file
// is gone.
TEST_F(JournalTest, AnUndoMarksItsJournalOnTheDiskBeforeAnOldFileGoesBack)
{
    // Stopped before c.quo's old file goes aside: a.mur and b.sis in place.
    const int32_t operations = OperationsOf([this] { Commit(); });
    Restore(folder.Path(), before);
    ASSERT_TRUE(ArrestaAllOperazione(operations - 6, [this] { Commit(); }));
    const auto read = textio::ReadJournal(journal);
    ASSERT_TRUE(read);
    ASSERT_TRUE(textio::PathExists(read->entries[2].temporary));
    fs::remove(read->entries[2].temporary);
    std::vector<FileOperation> operationsDone;
    std::vector<bool> undoing;
    textio::WatchFileOperations([&](FileOperation operation) {
        operationsDone.push_back(operation);
        undoing.push_back(textio::PathExists(folder / "casa.giornale.annullo"));
    });
    textio::CompleteJournal(journal);
    textio::WatchFileOperations({});
    using enum FileOperation;
    // The journal renamed and flushed; then b.sis, new to the folder, goes, and a.mur comes back.
    const std::vector start{Rename, Flush, Remove, Rename};
    ASSERT_GE(operationsDone.size(), start.size());
    EXPECT_EQ(std::vector(operationsDone.begin(), operationsDone.begin() + start.size()), start);
    EXPECT_TRUE(undoing[1]);
    EXPECT_TRUE(undoing[2]);
    EXPECT_EQ(SetFiles(folder.Path()), before);
}

TEST_F(JournalTest, ACommitFirstCompletesTheJournalItFinds)
{
    StopBeforeTheJournalIsDone();
    ASSERT_TRUE(textio::PathExists(journal));
    textio::FileSet set(journal);
    set.Add(folder / "a.mur", "newer a");
    set.Add(folder / "d.nod", "new d");
    set.Commit();
    Files expected = after;
    expected["a.mur"] = "newer a";
    expected["d.nod"] = "new d";
    EXPECT_EQ(InFolder(folder.Path()), expected);
}

// A commit stopped once its journal is marked done, before an old file goes; then its first
// target deleted, or changed, by another hand. The journal as this build writes it, or as the
// build before the sums wrote it ("giornale 2", no new file's size and sum).
struct AfterTheCommit {
    const char* nome;
    std::optional<std::string> firstTarget;  // none: deleted
    bool withoutSums = false;
};

std::ostream& operator<<(std::ostream& out, const AfterTheCommit& row) { return out << row.nome; }

class FinishedJournal : public JournalTest, public ::testing::WithParamInterface<AfterTheCommit> {};

// The new set is no longer whole: the old files stay, the removal too, and the journal is kept.
TEST_P(FinishedJournal, WhoseFirstTargetIsGoneOrChangedKeepsTheOldFiles)
{
    const fs::path done = fs::path(journal) += ".fatto";
    const int32_t n = foldercontent::FirstOperationWhen([&done] { return textio::PathExists(done); },
                                                        [this] { Commit(); });
    ASSERT_GT(n, 0);
    Restore(folder.Path(), before);
    ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
    ASSERT_TRUE(textio::PathExists(done));
    if (GetParam().withoutSums) {
        auto read = textio::ReadJournal(done);
        ASSERT_TRUE(read);
        for (textio::Journal::Entry& entry : read->entries)
            entry.content.reset();
        textio::WriteFileAtomic(done, textio::JournalBytes(*read, folder.Path()));
    }
    if (GetParam().firstTarget)
        textio::WriteFileAtomic(folder / "a.mur", *GetParam().firstTarget);
    else
        fs::remove(folder / "a.mur");
    const Files left = InFolder(folder.Path());
    textio::CompleteJournal(journal);
    Files expected = left;
    expected.erase(done.filename().string());
    expected["casa.giornale.sospeso"] = left.at(done.filename().string());
    EXPECT_EQ(InFolder(folder.Path()), expected);
    for (const std::string old : {"old a", "old c"})
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                                [&old](const auto& file) { return file.second == old; }))
            << old;
}

INSTANTIATE_TEST_SUITE_P(Rows, FinishedJournal,
                         ::testing::Values(AfterTheCommit{"FirstTargetDeleted", std::nullopt},
                                           AfterTheCommit{"FirstTargetChanged", "by another hand"},
                                           AfterTheCommit{"FirstTargetDeletedBesideAJournalWithoutSums",
                                                          std::nullopt, true}),
                         PerNome());

// The old files a journal needs stay, whatever write of their targets sweeps the folder.
TEST_F(JournalTest, TheFilesAJournalNamesAreNeverSwept)
{
    StopBeforeTheJournalIsDone();
    const Files crashed = InFolder(folder.Path());
    textio::WriteFileAtomic(folder / "a.mur", "by another hand");
    textio::WriteFileAtomic(folder / "c.quo", "by another hand");
    Files expected = crashed;
    expected["a.mur"] = expected["c.quo"] = "by another hand";
    EXPECT_EQ(InFolder(folder.Path()), expected);
    textio::CompleteJournal(journal);
    textio::WriteFileAtomic(folder / "a.mur", "new a");
    textio::WriteFileAtomic(folder / "c.quo", "new, longer c");
    EXPECT_EQ(InFolder(folder.Path()), after);
}

TEST(Journal, ItsBytesGiveItBackAndAnyCutOfThemIsNoJournal)
{
    TempFolder folder;
    textio::Journal journal;
    journal.entries.push_back(
        {folder / "a b.mur", folder / "a b.mur.~1.tmp", folder / "a b.mur.~2.tmp", textio::Content{0, 12}});
    journal.entries.push_back(
        {folder / "12:3\n.sis", folder / "12:3\n.sis.~3.tmp", {}, textio::Content{123456789012ull, 18446744073709551615ull}});
    journal.removals.push_back(folder / "casa.muc");
    const std::string bytes = textio::JournalBytes(journal, folder.Path());
    const fs::path path = folder / "casa.giornale";
    textio::WriteFileAtomic(path, bytes);
    const auto read = textio::ReadJournal(path);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->entries.size(), 2u);
    EXPECT_EQ(read->entries[1].target, journal.entries[1].target);
    EXPECT_EQ(read->entries[1].temporary, journal.entries[1].temporary);
    EXPECT_TRUE(read->entries[1].aside.empty());
    EXPECT_EQ(read->entries[0].aside, journal.entries[0].aside);
    EXPECT_EQ(read->entries[0].content, journal.entries[0].content);
    EXPECT_EQ(read->entries[1].content, journal.entries[1].content);
    EXPECT_EQ(read->removals, journal.removals);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        textio::WriteFileAtomic(path, bytes.substr(0, cut));
        EXPECT_FALSE(textio::ReadJournal(path)) << cut;
    }
    // One that is not whole was being written: nothing was renamed, and it goes.
    textio::WriteFileAtomic(folder / "casa.muc", "old");
    textio::CompleteJournal(path);
    EXPECT_FALSE(textio::PathExists(path));
    EXPECT_EQ(textio::ReadFileBytes(folder / "casa.muc"), "old");
}

// Nothing may follow the last line, in either format.
struct Trailing {
    const char* name;
    bool earlier;
    const char* bytes;
};

std::ostream& operator<<(std::ostream& out, const Trailing& trailing) { return out << trailing.name; }

class JournalTrailing : public ::testing::TestWithParam<Trailing> {};

TEST_P(JournalTrailing, BytesAfterTheLastLineMakeItNoJournal)
{
    TempFolder folder;
    const salvataggioprecedente::Salvataggio save{
        folder.Path(), "casa.giornale", {{"casa.mur", "old a", "new a"}, {"casa.sis", std::nullopt, "new b"}}};
    textio::Journal today;
    today.entries.push_back(
        {folder / "casa.mur", folder / "casa.mur.~1.nuovo", folder / "casa.mur.~2.vecchio", textio::Content{5, 7}});
    today.entries.push_back({folder / "casa.sis", folder / "casa.sis.~3.nuovo", {}, textio::Content{5, 9}});
    const std::string whole = GetParam().earlier ? save.ByteDelGiornale() : textio::JournalBytes(today, folder.Path());
    const fs::path path = folder / "casa.giornale";
    textio::WriteFileAtomic(path, whole);
    ASSERT_TRUE(textio::ReadJournal(path));
    textio::WriteFileAtomic(path, whole + GetParam().bytes);
    EXPECT_FALSE(textio::ReadJournal(path));
}

INSTANTIATE_TEST_SUITE_P(Journal, JournalTrailing,
                         ::testing::Values(Trailing{"today's, a byte", false, "x"},
                                           Trailing{"today's, an empty line", false, "\n"},
                                           Trailing{"today's, a second end line", false, "fine 2 0\n"},
                                           Trailing{"the earlier build's, a byte", true, "x"},
                                           Trailing{"the earlier build's, an empty line", true, "\n"},
                                           Trailing{"the earlier build's, a removal", true, "R 8:casa.muc\n"}),
                         NomeDa([](const Trailing& trailing) { return trailing.name; }));

}  // namespace
