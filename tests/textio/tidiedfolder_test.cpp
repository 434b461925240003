// A folder tidied by hand after a crash: the journal of a commit deleted, with a copy it left or
// not. The new files left tell by their order, never by their times, whether the commit had begun
// its renames: a commit cut before its journal leaves the new files of its first targets, one cut
// among its renames those of its last. Where they tell of renames, or an old file lies aside,
// every copy is told and no commit removes one; else the files in place are one set.
#include "ambienteprogetto.h"
#include "arresto.h"
#include "foldercontent.h"
#include "nomicasi.h"
#include "tempfolder.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/journal.h"
#include "textio/leftovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using foldercontent::Files;
using foldercontent::InFolder;
using foldercontent::OperationsOf;
using foldercontent::Restore;

class TidiedFolder : public ::testing::Test {
protected:
    // A file replaced, one new, one replaced, one removed, as a project's save does.
    void Commit() const
    {
        textio::FileSet set(journal);
        set.Add(folder / "casa.mur", "new a");
        set.Add(folder / "casa.sis", "new b");
        set.Add(folder / "casa.quo", "new, longer c");
        set.RemoveOnCommit(folder / "casa.muc");
        set.Commit();
    }

    // The files the commit writes or removes, in its order.
    std::vector<fs::path> Targets() const
    {
        return {folder / "casa.mur", folder / "casa.sis", folder / "casa.quo", folder / "casa.muc"};
    }

    // Of `files`, those the commit writes, under their names.
    static Files Written(const Files& files)
    {
        Files written;
        for (const char* name : {"casa.mur", "casa.sis", "casa.quo"})
            if (files.count(name))
                written[name] = files.at(name);
        return written;
    }

    // The copies the commit leaves beside the set that the folder holds.
    static Files Copies(const Files& files)
    {
        Files copies = files;
        std::erase_if(copies, [](const auto& file) {
            return file.first.starts_with("casa.giornale") || file.first.find(".~") == std::string::npos;
        });
        return copies;
    }

    TempFolder folder;
    const fs::path journal = folder / "casa.giornale";
    const Files before{{"casa.mur", "old a"}, {"casa.quo", "old c"}, {"casa.muc", "old x"}};
    const Files after{{"casa.mur", "new a"}, {"casa.sis", "new b"}, {"casa.quo", "new, longer c"}};
};

// The commit stopped at each operation, then one copy it left deleted and the journal with it,
// whatever its state: told, every copy stays through the next commit, and the set the deletion
// left whole can be put together from the folder; or else the files in place are one set's.
TEST_F(TidiedFolder, OneCopyAndTheJournalDeletedAtAnyStopLeaveOneSetInPlaceOrEveryCopyTold)
{
    const int32_t operations = OperationsOf([this] { Commit(); });
    int32_t told = 0, untold = 0;
    for (int32_t n = 1; n <= operations; ++n) {
        Restore(folder.Path(), before);
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Commit(); }));
        const Files stopped = InFolder(folder.Path());
        for (const auto& copied : Copies(stopped)) {
            const std::string& copy = copied.first;
            SCOPED_TRACE("operation " + std::to_string(n) + ", " + copy + " deleted with the journal");
            Files tidied = stopped;
            std::erase_if(tidied, [&copy](const auto& file) {
                return file.first == copy || file.first.starts_with("casa.giornale");
            });
            Restore(folder.Path(), tidied);
            textio::CompleteJournal(journal);
            const textio::InterruptedCommit left = textio::CommitWithoutJournal(journal, Targets());
            if (!textio::MayBeMixed(left, false)) {
                const Files written = Written(InFolder(folder.Path()));
                EXPECT_TRUE(written == Written(before) || written == after) << ::testing::PrintToString(tidied);
                ++untold;
                continue;
            }
            EXPECT_EQ(InFolder(folder.Path()), tidied);
            std::vector<fs::path> copies;
            for (const auto& [name, copyBytes] : Copies(tidied))
                copies.push_back(folder / name);
            std::vector<fs::path> all = left.AllFiles();
            std::sort(all.begin(), all.end());
            EXPECT_EQ(all, copies);
            EXPECT_TRUE(NessunFilePerso(copy.ends_with(".vecchio") ? after : before, tidied));
            Commit();
            for (const auto& [name, copyBytes] : Copies(tidied))
                EXPECT_TRUE(textio::PathExists(folder / name)) << name;
            ++told;
        }
    }
    EXPECT_GT(told, 0);
    EXPECT_GT(untold, 0);
}

// Leftovers of a commit of casa.mur, casa.sis and casa.quo, the new ones ("N") and the old ones
// ("V") of each target, and which targets are in place.
struct Left {
    const char* name;
    const char* mur;  // "", "N", "V", "NV"; "T" for the earlier build's copy
    const char* sis;
    const char* quo;
    const char* inPlace;  // of "msq"
    bool begun;
};

std::ostream& operator<<(std::ostream& out, const Left& left) { return out << left.name; }

class RenamesBegunRow : public TidiedFolder, public ::testing::WithParamInterface<Left> {
protected:
    std::vector<textio::Leftover> Leftovers() const
    {
        const Left& row = GetParam();
        std::vector<textio::Leftover> leftovers;
        int n = 1;
        const std::pair<const char*, const char*> targets[] = {
            {"casa.mur", row.mur}, {"casa.sis", row.sis}, {"casa.quo", row.quo}};
        for (const auto& [target, kinds] : targets)
            for (const char* kind = kinds; *kind; ++kind) {
                using enum textio::Leftover::Kind;
                const auto [end, type] = *kind == 'N'   ? std::pair{".nuovo", New}
                                         : *kind == 'V' ? std::pair{".vecchio", Old}
                                                        : std::pair{".tmp", Earlier};
                leftovers.push_back({folder / (std::string(target) + ".~" + std::to_string(n++) + end), target, type});
            }
        return leftovers;
    }
};

TEST_P(RenamesBegunRow, TellsWhetherTheCommitHadBegunItsRenames)
{
    const std::pair<char, const char*> targets[] = {{'m', "casa.mur"}, {'s', "casa.sis"}, {'q', "casa.quo"}};
    for (const auto& [letter, name] : targets)
        if (std::string(GetParam().inPlace).find(letter) != std::string::npos)
            textio::WriteFileAtomic(folder / name, "x");
    const std::vector<fs::path> written{folder / "casa.mur", folder / "casa.sis", folder / "casa.quo"};
    EXPECT_EQ(textio::RenamesBegun(Leftovers(), written), GetParam().begun);
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, RenamesBegunRow,
    ::testing::Values(Left{"NoCopy", "", "", "", "msq", false},
                      Left{"EveryNewFileBeforeTheJournal", "N", "N", "N", "msq", false},
                      Left{"TheFirstNewFilesBeforeTheJournal", "N", "N", "", "msq", false},
                      Left{"TheFirstNewFileOfAFreshFolder", "N", "", "", "", false},
                      Left{"TheFirstPlaced", "V", "N", "N", "msq", true},
                      Left{"TheFirstPlacedItsOldFileDeleted", "", "N", "N", "msq", true},
                      Left{"TheFirstAsideItsOldFileDeleted", "N", "N", "N", "sq", true},
                      Left{"EveryNewFileOfAFreshFolder", "N", "N", "N", "", false},
                      Left{"TheLastPlacedAlone", "", "", "V", "msq", false},
                      Left{"OldFilesAloneAfterTheFirst", "", "V", "V", "msq", false},
                      Left{"TheEarlierBuildsNewFilesAfterTheFirst", "", "T", "T", "msq", true},
                      Left{"TheEarlierBuildsFirstNewFiles", "T", "T", "", "msq", false}),
    NomeDa([](const Left& left) { return left.name; }));

// A result file's temporary left by a run is no copy of the commit's.
TEST_F(TidiedFolder, AResultFilesTemporaryTellsNothing)
{
    const std::vector<textio::Leftover> leftovers{
        {folder / "casa.FTest.~4.nuovo", "casa.FTest", textio::Leftover::Kind::New}};
    EXPECT_FALSE(textio::RenamesBegun(leftovers, Targets()));
    Restore(folder.Path(), before);
    textio::WriteFileAtomic(folder / "casa.FTest.~4.nuovo", "forze");
    EXPECT_FALSE(textio::MayBeMixed(textio::CommitWithoutJournal(journal, Targets()), false));
}

// A pass that removes leftovers takes the last targets' first, so that one cut short never leaves
// the new files of the last targets without the first's.
TEST_F(TidiedFolder, LeftoversGoTheLastTargetsFirst)
{
    const std::vector<fs::path> copies{folder / "casa.mur.~1.nuovo", folder / "casa.quo.~3.nuovo",
                                       folder / "casa.FTest.~9.nuovo", folder / "casa.sis.~2.nuovo"};
    const std::vector<fs::path> expected{folder / "casa.FTest.~9.nuovo", folder / "casa.quo.~3.nuovo",
                                         folder / "casa.sis.~2.nuovo", folder / "casa.mur.~1.nuovo"};
    EXPECT_EQ(textio::LastTargetsFirst(copies, Targets()), expected);
}

// The next commit's sweep of a commit cut before its journal, stopped at each of its removals:
// what it leaves tells of no renames, and the commit after it sweeps the rest.
TEST_F(TidiedFolder, ASweepStoppedAnywhereLeavesNoStateOfACommitAmongItsRenames)
{
    Restore(folder.Path(), before);
    int32_t written = 0;
    textio::WatchFileOperations([&written](textio::FileOperation operation) {
        written += operation == textio::FileOperation::Write;
    });
    Commit();
    textio::WatchFileOperations({});
    const auto cutBeforeTheJournal = [&] {
        Restore(folder.Path(), before);
        ASSERT_TRUE(ArrestaAllOperazione(written, [this] { Commit(); }));
        ASSERT_EQ(Copies(InFolder(folder.Path())).size(), 3u);
    };
    cutBeforeTheJournal();
    const Files cut = InFolder(folder.Path());
    for (int32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE("sweep stopped before removal " + std::to_string(n));
        Restore(folder.Path(), cut);
        int32_t removals = 0, stop = 0, operation = 0;
        textio::WatchFileOperations([&](textio::FileOperation o) {
            ++operation;
            if (o == textio::FileOperation::Remove && ++removals == n && stop == 0)
                stop = operation;
        });
        Commit();
        textio::WatchFileOperations({});
        Restore(folder.Path(), cut);
        ASSERT_TRUE(ArrestaAllOperazione(stop, [this] { Commit(); }));
        const textio::InterruptedCommit left = textio::CommitWithoutJournal(journal, Targets());
        EXPECT_FALSE(textio::MayBeMixed(left, false)) << ::testing::PrintToString(InFolder(folder.Path()));
        Commit();
        EXPECT_EQ(InFolder(folder.Path()), after);
    }
}

}  // namespace
