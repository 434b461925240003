// The journal of the earlier build ("giornale 1"), its commit or its undo stopped at any file
// operation, laid out as that build left the folder: the completion ends in the old set or the
// new one, as that build's would, with no copy left, even when it is stopped in turn; where no
// journal tells of the copies, every one is told and no commit removes them.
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
#include "textio/keptjournal.h"
#include "textio/leftovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using foldercontent::Files;
using foldercontent::InFolder;
using foldercontent::OperationsOf;
using foldercontent::Restore;
using salvataggioprecedente::Esegui;
using salvataggioprecedente::Operazione;

class EarlierJournal : public ::testing::Test {
protected:
    void Complete() const { textio::CompleteJournal(journal); }

    // The copies the earlier build left that the folder holds.
    Files Copies() const
    {
        Files copies = InFolder(folder.Path());
        std::erase_if(copies, [](const auto& file) { return !file.first.ends_with(".tmp"); });
        return copies;
    }

    // The folder once `operations` went as far as `n` from `start`, then completed, also when the
    // completion was stopped at any of its operations first: the old set or the new one, alone.
    void EndsWhole(const Files& start, const std::vector<Operazione>& operations, std::size_t n,
                   const std::vector<Files>& ends) const
    {
        Restore(folder.Path(), start);
        Esegui(operations, n);
        const Files stopped = InFolder(folder.Path());
        const int32_t completion = OperationsOf([this] { Complete(); });
        for (int32_t m = 1; m <= completion + 1; ++m) {
            SCOPED_TRACE("completion stopped before operation " + std::to_string(m));
            Restore(folder.Path(), stopped);
            ArrestaAllOperazione(m, [this] { Complete(); });
            Complete();
            EXPECT_TRUE(std::find(ends.begin(), ends.end(), InFolder(folder.Path())) != ends.end())
                << ::testing::PrintToString(InFolder(folder.Path()));
        }
    }

    // The commit stopped at each operation after its journal was named, then each copy it left
    // deleted in turn (a new file not in place, or an old file aside), and `alsoDeleted` run: the
    // folder handed to `check`.
    void EachCopyDeleted(const std::function<void()>& alsoDeleted, const std::function<void(const Files&)>& check) const
    {
        const std::vector<Operazione>& commit = save.Commit();
        for (std::size_t n = save.GiornaleScritto(); n < commit.size(); ++n) {
            Restore(folder.Path(), save.Vecchio());
            Esegui(commit, n);
            const Files stopped = InFolder(folder.Path());
            for (const auto& [name, bytes] : Copies()) {
                if (name.starts_with("casa.giornale"))
                    continue;
                SCOPED_TRACE("commit stopped before operation " + std::to_string(n + 1) + ", " + name + " deleted");
                Restore(folder.Path(), stopped);
                fs::remove(folder / name);
                alsoDeleted();
                check(InFolder(folder.Path()));
            }
        }
    }

    // The commit stopped once the old c went aside, then the new c lost (another hand removed
    // it): the folder that build undid.
    void LoseTheNewC() const
    {
        Restore(folder.Path(), save.Vecchio());
        Esegui(save.Commit(), save.MessoDaParte(3));
        for (const auto& [name, bytes] : Copies())
            if (bytes == "new, longer c")
                fs::remove(folder / name);
    }

    // The files the commit writes or removes, in its order.
    std::vector<fs::path> Targets() const
    {
        return {folder / "casa.mur", folder / "casa.sis", folder / "casa.quo", folder / "casa.muc"};
    }

    TempFolder folder;
    const salvataggioprecedente::Salvataggio save{folder.Path(),
                                                  "casa.giornale",
                                                  {{"casa.mur", "old a", "new a"},
                                                   {"casa.sis", std::nullopt, "new b"},
                                                   {"casa.quo", "old c", "new, longer c"}},
                                                  {{"casa.muc", "old x"}}};
    const fs::path journal = save.Giornale();
};

TEST_F(EarlierJournal, ItsBytesAreReadAndAnyCutOfThemIsNoJournal)
{
    const std::string bytes = save.ByteDelGiornale();
    textio::WriteFileAtomic(journal, bytes);
    const auto read = textio::ReadJournal(journal);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->earlier);
    ASSERT_EQ(read->entries.size(), 3u);
    EXPECT_EQ(read->entries[2].target, folder / "casa.quo");
    EXPECT_TRUE(read->entries[1].aside.empty());
    EXPECT_TRUE(read->entries[2].aside.string().ends_with(".tmp"));
    EXPECT_EQ(read->removals, std::vector{folder / "casa.muc"});
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        textio::WriteFileAtomic(journal, bytes.substr(0, cut));
        EXPECT_FALSE(textio::ReadJournal(journal)) << cut;
    }
}

// Named, the journal tells how to finish; before it is named and once it is gone, the copies
// are told as the earlier build's, which no commit removes.
TEST_F(EarlierJournal, ACommitStoppedAtAnyOperationEndsInTheOldSetOrTheNew)
{
    const std::vector<Operazione>& commit = save.Commit();
    for (std::size_t n = 0; n <= commit.size(); ++n) {
        SCOPED_TRACE("commit stopped before operation " + std::to_string(n + 1));
        if (n >= save.GiornaleScritto() && n < commit.size()) {
            EndsWhole(save.Vecchio(), commit, n, {save.Vecchio(), save.Nuovo()});
            continue;
        }
        Restore(folder.Path(), save.Vecchio());
        Esegui(commit, n);
        Complete();
        Files copies = Copies();
        Files set = InFolder(folder.Path());
        std::erase_if(set, [&copies](const auto& file) { return copies.count(file.first) > 0; });
        EXPECT_EQ(set, n == commit.size() ? save.Nuovo() : save.Vecchio());
        // The journal's own temporary holds no file of the set: the next commit sweeps it.
        std::erase_if(copies, [](const auto& file) { return file.first.starts_with("casa.giornale"); });
        std::vector<fs::path> told;
        for (const auto& [name, bytes] : copies)
            told.push_back(folder / name);
        EXPECT_EQ(textio::CommitWithoutJournal(journal, Targets()).earlierFiles, told);
        textio::FileSet next(journal);
        next.Add(folder / "casa.mur", "newer a");
        next.Add(folder / "casa.quo", "newer c");
        next.Commit();
        EXPECT_EQ(Copies(), copies);
    }
}

// A new file lost meanwhile (another hand removed it): that build renamed the journal before
// it put back the old files, so that one put back was never taken for new.
TEST_F(EarlierJournal, AnUndoStoppedAtAnyOperationEndsInTheOldSet)
{
    LoseTheNewC();
    const Files lost = InFolder(folder.Path());
    const std::vector<Operazione> undo = save.Annullamento();
    ASSERT_EQ(undo.size(), 5u);  // the journal renamed, c put back, b removed, a put back, the journal removed
    for (std::size_t n = 0; n <= undo.size(); ++n) {
        SCOPED_TRACE("undo stopped before operation " + std::to_string(n + 1));
        EndsWhole(lost, undo, n, {save.Vecchio()});
    }
}

// The folder once completed from `start`: with the journal kept, every file as it was but the
// journal's name, and one of the two sets can still be put together from it; else the old set
// or the new one, alone.
void ExpectKeptOrWhole(const fs::path& folder, const fs::path& journal, const Files& start,
                       const salvataggioprecedente::Salvataggio& save)
{
    if (textio::PathExists(textio::KeptJournalName(journal))) {
        Files expected = start;
        expected[textio::KeptJournalName(journal).filename().string()] = start.at(journal.filename().string());
        expected.erase(journal.filename().string());
        EXPECT_EQ(InFolder(folder), expected);
        EXPECT_TRUE(NessunFilePerso(save.Vecchio(), start) || NessunFilePerso(save.Nuovo(), start));
        return;
    }
    const Files end = InFolder(folder);
    EXPECT_TRUE(end == save.Vecchio() || end == save.Nuovo()) << ::testing::PrintToString(end);
}

// A new file lost before its old one went aside, the last one too: by its names alone, the
// folder is that of an old file removed by another hand once its new file took its name, and the
// target may hold either. No file is renamed or removed, and the journal is kept. The new file of
// a target new to the folder leaves no doubt: the old set comes back.
TEST_F(EarlierJournal, ANewFileLostBeforeItsOldOneWentAsideRenamesNothing)
{
    for (std::size_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE("new file " + std::to_string(k) + " lost");
        Restore(folder.Path(), save.Vecchio());
        Esegui(save.Commit(), save.MessoDaParte(k) - 1);
        fs::remove(save.Temporaneo(k));
        const Files lost = InFolder(folder.Path());
        Complete();
        const bool newToTheFolder = k == 2;
        EXPECT_EQ(textio::PathExists(textio::KeptJournalName(journal)), !newToTheFolder);
        ExpectKeptOrWhole(folder.Path(), journal, lost, save);
        if (newToTheFolder) {
            EXPECT_EQ(InFolder(folder.Path()), save.Vecchio());
        }
        EXPECT_TRUE(NessunFilePerso(save.Vecchio(), lost));
    }
}

// The commit stopped at any operation after its journal was named, then one copy it left deleted
// by another hand (a new file not in place, or an old file aside): the completion renames or
// removes files only into a whole set, the old one or the new; where the names cannot tell which
// set a target holds, it touches nothing and keeps the journal, and a set can still be put
// together.
TEST_F(EarlierJournal, OneCopyDeletedAtAnyOperationEndsWholeOrTouchesNothing)
{
    int32_t kept = 0;
    EachCopyDeleted([] {}, [&](const Files& deleted) {
        Complete();
        kept += textio::PathExists(textio::KeptJournalName(journal));
        ExpectKeptOrWhole(folder.Path(), journal, deleted, save);
    });
    EXPECT_GT(kept, 0);
}

// The same with the journal deleted too: every copy left is told, and no commit removes one; or
// else one set is in place, whole: the old one, the copies being new files that never took their
// names, or the new one, no copy being left.
TEST_F(EarlierJournal, OneCopyAndTheJournalDeletedAtAnyOperationLeaveTheOldSetOrEveryCopyTold)
{
    int32_t told = 0;
    EachCopyDeleted([this] { fs::remove(journal); }, [&](const Files& deleted) {
        Complete();
        const textio::InterruptedCommit left = textio::CommitWithoutJournal(journal, Targets());
        if (!textio::MayBeMixed(left, false)) {
            // The removal of casa.muc follows those of the old files.
            Files set = InFolder(folder.Path());
            std::erase_if(set, [](const auto& file) { return file.first.ends_with(".tmp"); });
            Files written = set;
            written.erase("casa.muc");
            EXPECT_TRUE(set == save.Vecchio() || written == save.Nuovo()) << ::testing::PrintToString(deleted);
            return;
        }
        EXPECT_EQ(InFolder(folder.Path()), deleted);
        EXPECT_TRUE(NessunFilePerso(save.Vecchio(), deleted) || NessunFilePerso(save.Nuovo(), deleted));
        textio::FileSet next(journal);
        next.Add(folder / "casa.mur", "newer a");
        next.Add(folder / "casa.quo", "newer c");
        next.Commit();
        Files copies = deleted;
        std::erase_if(copies, [](const auto& file) { return !file.first.ends_with(".tmp"); });
        EXPECT_EQ(Copies(), copies);
        ++told;
    });
    EXPECT_GT(told, 0);
}

// A result file's temporary a run left beside the set ("casa.FTest.~77.nuovo") is no copy of the
// save's: the commit stopped at any operation after its journal was named ends as without it.
TEST_F(EarlierJournal, AResultFilesTemporaryBesideTheSetChangesNoEnd)
{
    const std::vector<Operazione>& commit = save.Commit();
    const fs::path result = folder / "casa.FTest.~77.nuovo";
    for (std::size_t n = save.GiornaleScritto(); n < commit.size(); ++n) {
        SCOPED_TRACE("commit stopped before operation " + std::to_string(n + 1));
        Restore(folder.Path(), save.Vecchio());
        Esegui(commit, n);
        const Files stopped = InFolder(folder.Path());
        Complete();
        Files withoutIt = InFolder(folder.Path());
        Restore(folder.Path(), stopped);
        textio::WriteFileAtomic(result, "forze");
        Complete();
        withoutIt[result.filename().string()] = "forze";
        EXPECT_EQ(InFolder(folder.Path()), withoutIt);
    }
}

// The journal's new name is on the disk before any old file takes its name back: a power cut
// meanwhile cannot leave the journal under its own name beside an old file it would take for new.
TEST_F(EarlierJournal, AnUndoFlushesTheRenamedJournalBeforeAnOldFileGoesBack)
{
    LoseTheNewC();
    std::vector<textio::FileOperation> operations;
    textio::WatchFileOperations([&operations](textio::FileOperation operation) { operations.push_back(operation); });
    Complete();
    textio::WatchFileOperations({});
    using enum textio::FileOperation;
    const std::vector start{Rename, Flush, Rename};
    ASSERT_GE(operations.size(), start.size());
    EXPECT_EQ(std::vector(operations.begin(), operations.begin() + start.size()), start);
    EXPECT_EQ(InFolder(folder.Path()), save.Vecchio());
}

// Its lines counted: a line lost or told twice makes it no journal, so that no completion finishes
// or undoes the commit with a file left out; the copies stay, told.
struct LineFault {
    const char* name;
    void (*apply)(std::vector<std::string>& lines);  // header first, "fine" last
};

std::ostream& operator<<(std::ostream& out, const LineFault& fault) { return out << fault.name; }

class EarlierJournalLines : public EarlierJournal, public ::testing::WithParamInterface<LineFault> {};

TEST_P(EarlierJournalLines, ALineLostOrToldTwiceMakesItNoJournal)
{
    Restore(folder.Path(), save.Vecchio());
    Esegui(save.Commit(), save.Collocato(2));
    std::vector<std::string> lines;
    const std::string bytes = save.ByteDelGiornale();
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start) + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    ASSERT_EQ(lines.size(), 6u);
    GetParam().apply(lines);
    std::string damaged;
    for (const std::string& line : lines)
        damaged += line;
    textio::WriteFileAtomic(journal, damaged);
    EXPECT_FALSE(textio::ReadJournal(journal));
    Files stopped = InFolder(folder.Path());
    Complete();
    // Damaged beside its copies, the journal is kept, no longer under a journal's name.
    stopped[textio::KeptJournalName(journal).filename().string()] = damaged;
    stopped.erase(journal.filename().string());
    EXPECT_EQ(InFolder(folder.Path()), stopped);
    EXPECT_FALSE(textio::CommitWithoutJournal(journal, Targets()).earlierFiles.empty());
}

const LineFault LineFaults[] = {
    {"FirstFileLost", [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 1); }},
    {"MiddleFileLost", [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 2); }},
    {"RemovalLost", [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 4); }},
    {"LastFileToldTwice",
     [](std::vector<std::string>& lines) {
         const std::string twice = lines[3];
         lines.insert(lines.begin() + 3, twice);
     }},
};

INSTANTIATE_TEST_SUITE_P(Damaged, EarlierJournalLines, ::testing::ValuesIn(LineFaults),
                         NomeDa([](const LineFault& fault) { return fault.name; }));

// The journal counts for its copies whatever its state: named, marked done or being undone.
class EarlierJournalStates : public EarlierJournal, public ::testing::WithParamInterface<const char*> {};

TEST_P(EarlierJournalStates, ItsCopiesAreNoLeftovers)
{
    Restore(folder.Path(), save.Vecchio());
    Esegui(save.Commit(), save.MessoDaParte(3));
    ASSERT_FALSE(Copies().empty());
    fs::rename(journal, folder / (std::string("casa") + GetParam()));
    EXPECT_TRUE(textio::UnjournaledLeftovers(folder.Path()).empty());
    EXPECT_TRUE(textio::CommitWithoutJournal(journal, Targets()).earlierFiles.empty());
}

INSTANTIATE_TEST_SUITE_P(States, EarlierJournalStates, ::testing::Values(".giornale", ".giornale.fatto", ".giornale.annullo"),
                         NomeDa([](const char* name) { return name; }));

}  // namespace
