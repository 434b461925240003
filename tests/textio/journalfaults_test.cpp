// Faults and crashes in a commit of one, two or three files and in the completion of its journal,
// one row each: a new file lost meanwhile, a write, flush or rename that fails, a crash at a
// chosen state. Whatever the row, the folder ends with the old set or the new one, whole, and a
// failure is reported, never taken for done.
#include "ambienteprogetto.h"
#include "arresto.h"
#include "foldercontent.h"
#include "tempfolder.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/journal.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using foldercontent::Files;
using textio::FileOperation;

// The three files a commit takes, the first `size` of them: "casa.sis" is new to the folder.
struct Target {
    const char* name;
    const char* oldBytes;  // nullptr: none
    const char* newBytes;
};
constexpr Target Targets[] = {{"casa.mur", "old a", "new a"},
                              {"casa.sis", nullptr, "new b"},
                              {"casa.quo", "old c", "new, longer c"}};

// A state of the folder, file by file: its target holds the new bytes, or is absent (the old
// file set aside), or holds the old bytes again.
enum class Holds { New, Nothing, Old };
struct State {
    int file;
    Holds holds;
};

struct Fault {
    FileOperation operation;
    int32_t n;
};

enum class Ends { OldSet, NewSet };

struct Row {
    const char* name;
    int size;
    std::optional<Fault> commitFault;   // the commit fails there
    std::optional<State> commitCrash;   // or stops at the first operation after this state
    int lost = -1;                      // then the new file of this one goes (another hand)
    std::optional<Fault> completionFault;  // the first completion fails there
    std::optional<State> completionCrash;  // or stops at the first operation after this state
    Ends ends = Ends::NewSet;
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.name; }

class JournalFaults : public ::testing::TestWithParam<Row> {
protected:
    void TearDown() override { textio::ResetFileFaults(); }

    Files Set(bool fresh) const
    {
        Files files;
        for (int f = 0; f < GetParam().size; ++f)
            if (const char* bytes = fresh ? Targets[f].newBytes : Targets[f].oldBytes)
                files[Targets[f].name] = bytes;
        return files;
    }

    // One file goes as reports and drawings go; more as a project's set.
    void Commit() const
    {
        if (GetParam().size == 1) {
            textio::WriteFileAtomic(folder / Targets[0].name, Targets[0].newBytes);
            return;
        }
        textio::FileSet set(journal);
        for (int f = 0; f < GetParam().size; ++f)
            set.Add(folder / Targets[f].name, Targets[f].newBytes);
        set.Commit();
    }

    void Complete() const { textio::CompleteJournal(journal); }

    bool Reached(const State& state) const
    {
        const fs::path target = folder / Targets[state.file].name;
        switch (state.holds) {
        case Holds::Nothing: return !textio::PathExists(target);
        case Holds::New: return textio::PathExists(target) && textio::ReadFileBytes(target) == Targets[state.file].newBytes;
        case Holds::Old: return textio::PathExists(target) && textio::ReadFileBytes(target) == Targets[state.file].oldBytes;
        }
        return false;
    }

    // Runs `action` in a child that stops at the first operation after `state`, from the folder
    // as it is now.
    void CrashAfter(const State& state, const std::function<void()>& action) const
    {
        const Files now = foldercontent::InFolder(folder.Path());
        const int32_t n = foldercontent::FirstOperationWhen([&] { return Reached(state); }, action);
        ASSERT_GT(n, 0) << "the state is never reached";
        foldercontent::Restore(folder.Path(), now);
        ASSERT_TRUE(ArrestaAllOperazione(n, action));
    }

    // True when `action` reports a failure, with `fault` in place.
    static bool Fails(const Fault& fault, const std::function<void()>& action)
    {
        textio::FailFileOperation(fault.operation, fault.n);
        bool failed = false;
        try {
            action();
        } catch (const textio::FileError& error) {
            EXPECT_EQ(std::string(error.what()), "Impossibile scrivere il File " + error.Path().string());
            failed = true;
        }
        textio::ResetFileFaults();
        return failed;
    }

    // Every old file's bytes are still in the folder, under its name or aside.
    void OldFilesKept() const
    {
        EXPECT_TRUE(NessunFilePerso(Set(false), foldercontent::InFolder(folder.Path())))
            << ::testing::PrintToString(foldercontent::InFolder(folder.Path()));
    }

    TempFolder folder;
    const fs::path journal = folder / "casa.giornale";
};

TEST_P(JournalFaults, EndsWithTheOldSetOrTheNewWholeAndTellsOfEveryFailure)
{
    const Row& row = GetParam();
    foldercontent::Restore(folder.Path(), Set(false));
    // A commit reports a failure when, and only when, it leaves the old set.
    if (row.commitFault) {
        EXPECT_EQ(Fails(*row.commitFault, [this] { Commit(); }), row.ends == Ends::OldSet);
        OldFilesKept();
    }
    if (row.commitCrash) {
        ASSERT_NO_FATAL_FAILURE(CrashAfter(*row.commitCrash, [this] { Commit(); }));
    }
    if (row.lost >= 0) {
        const auto read = textio::ReadJournal(journal);
        ASSERT_TRUE(read);
        ASSERT_TRUE(fs::remove(read->entries.at(static_cast<std::size_t>(row.lost)).temporary));
    }
    if (row.completionFault) {
        EXPECT_TRUE(Fails(*row.completionFault, [this] { Complete(); }));
        OldFilesKept();
        EXPECT_TRUE(textio::JournalInAnyState(journal));
    }
    if (row.completionCrash) {
        ASSERT_NO_FATAL_FAILURE(CrashAfter(*row.completionCrash, [this] { Complete(); }));
    }
    Complete();
    EXPECT_EQ(foldercontent::SetFiles(folder.Path()), Set(row.ends == Ends::NewSet));
}

using enum FileOperation;
constexpr int A = 0, B = 1, C = 2;

INSTANTIATE_TEST_SUITE_P(
    Rows, JournalFaults,
    ::testing::Values(
        // One file: its rename replaces the old one in one go.
        Row{"OneFileWriteFails", 1, Fault{Write, 1}, {}, -1, {}, {}, Ends::OldSet},
        Row{"OneFileFlushFails", 1, Fault{Flush, 1}, {}, -1, {}, {}, Ends::OldSet},
        Row{"OneFileRenameFails", 1, Fault{Rename, 1}, {}, -1, {}, {}, Ends::OldSet},
        // Two files, the pairs of a step: one placed and the other not yet is no set.
        Row{"TwoFilesStoppedBetweenTheirRenames", 2, {}, State{A, Holds::New}, -1, {}, {}, Ends::NewSet},
        Row{"TwoFilesStoppedWithTheFirstAside", 2, {}, State{A, Holds::Nothing}, -1, {}, {}, Ends::NewSet},
        Row{"TwoFilesSecondWriteFails", 2, Fault{Write, 2}, {}, -1, {}, {}, Ends::OldSet},
        Row{"TwoFilesSecondPlacementFails", 2, Fault{Rename, 4}, {}, -1, {}, {}, Ends::OldSet},
        Row{"TwoFilesJournalFlushFails", 2, Fault{Flush, 2}, {}, -1, {}, {}, Ends::OldSet},
        // Three files.
        Row{"ThreeFilesStoppedWithTheLastAside", 3, {}, State{C, Holds::Nothing}, -1, {}, {}, Ends::NewSet},
        Row{"ThreeFilesFlushFails", 3, Fault{Flush, 1}, {}, -1, {}, {}, Ends::OldSet},
        Row{"ThreeFilesLastPlacementFails", 3, Fault{Rename, 6}, {}, -1, {}, {}, Ends::OldSet},
        // Every file in place, the journal not marked done: it stays with the old files.
        Row{"ThreeFilesJournalNotMarkedDone", 3, Fault{Rename, 7}, {}, -1, {}, {}, Ends::NewSet},
        // The completion cannot flush the folder: the old files stay with the journal, the error
        // tells, and the next completion finishes.
        Row{"CompletionFlushFails", 3, {}, State{C, Holds::Nothing}, -1, Fault{Flush, 1}, {}, Ends::NewSet},
        Row{"CompletionRenameFails", 3, {}, State{C, Holds::Nothing}, -1, Fault{Rename, 1}, {}, Ends::NewSet},
        // The completion finishes files whose old ones were not yet aside: a failure or a crash
        // there must not leave them looking lost.
        Row{"CompletionFlushFailsWithOldFilesNotYetAside", 3, {}, State{A, Holds::Nothing}, -1, Fault{Flush, 1}, {},
            Ends::NewSet},
        Row{"CompletionStoppedWithOldFilesNotYetAside", 3, {}, State{A, Holds::Nothing}, -1, {}, State{C, Holds::New},
            Ends::NewSet},
        // A new file lost: the old set comes back, less the file only the commit made.
        Row{"LostBeforeItsOldFileWentAside", 3, {}, State{B, Holds::New}, C, {}, {}, Ends::OldSet},
        Row{"LostAfterItsOldFileWentAside", 3, {}, State{C, Holds::Nothing}, C, {}, {}, Ends::OldSet},
        Row{"LostNewToTheFolder", 3, {}, State{A, Holds::New}, B, {}, {}, Ends::OldSet},
        Row{"LostWhenTheRollBackCannotFlush", 3, {}, State{B, Holds::New}, C, Fault{Flush, 1}, {}, Ends::OldSet},
        // The roll-back stopped in turn, its old file back: the next one rolls back the rest.
        Row{"RollBackStoppedWithAnOldFileBack", 3, {}, State{C, Holds::Nothing}, C, {}, State{C, Holds::Old},
            Ends::OldSet},
        Row{"RollBackStoppedWithTheFirstFileBack", 3, {}, State{C, Holds::Nothing}, C, {}, State{A, Holds::Old},
            Ends::OldSet},
        Row{"RollBackStoppedWithTheNewFileGone", 3, {}, State{C, Holds::Nothing}, C, {}, State{B, Holds::Nothing},
            Ends::OldSet}),
    NomeDa([](const Row& row) { return row.name; }));

}  // namespace
