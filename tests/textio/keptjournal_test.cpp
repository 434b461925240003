// Journals kept beside the set: one kept while another is takes a name of its own and leaves the
// first as it was; every kept name counts, so that no commit sweeps a copy while one lies there;
// and each tells why it stays.
#include "ambienteprogetto.h"
#include "nomicasi.h"
#include "tempfolder.h"
#include "textio/files.h"
#include "textio/fileset.h"
#include "textio/journal.h"
#include "textio/keptjournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class KeptJournal : public ::testing::Test {
protected:
    TempFolder folder;
    const fs::path journal = folder / "casa.giornale";
};

TEST_F(KeptJournal, OneKeptWhileAnotherIsTakesANameOfItsOwn)
{
    ScriviByte(folder / "casa.mur", "old a");
    ScriviByte(folder / "casa.mur.~5.vecchio", "older a");
    ScriviByte(textio::KeptJournalName(journal), "giornale 3\nil primo");
    ScriviByte(journal, "giornale 3\nT tagliato");
    textio::CompleteJournal(journal);
    EXPECT_FALSE(textio::PathExists(journal));
    EXPECT_EQ(LeggiByte(textio::KeptJournalName(journal)), "giornale 3\nil primo");
    EXPECT_EQ(LeggiByte(folder / "casa.giornale.sospeso-2"), "giornale 3\nT tagliato");
    EXPECT_EQ(textio::KeptJournals(journal),
              (std::vector<fs::path>{textio::KeptJournalName(journal), folder / "casa.giornale.sospeso-2"}));
}

TEST_F(KeptJournal, OnlyTheFirstNameAndItsNumberedOnesAreKeptJournals)
{
    for (const char* name : {"casa.giornale.sospeso-10", "casa.giornale.sospeso", "casa.giornale.sospeso-2",
                             "casa.giornale.sospeso-", "casa.giornale.sospeso-1", "casa.giornale.sospeso-02",
                             "casa.giornale.sospeso-x", "casa.giornale.sospesox", "altro.giornale.sospeso"})
        ScriviByte(folder / name, "");
    EXPECT_EQ(textio::KeptJournals(journal),
              (std::vector<fs::path>{folder / "casa.giornale.sospeso", folder / "casa.giornale.sospeso-2",
                                     folder / "casa.giornale.sospeso-10"}));
    EXPECT_EQ(textio::FreeKeptJournalName(journal), folder / "casa.giornale.sospeso-3");
}

// A new file a commit cut before its journal left, which the next commit of its target sweeps
// unless a journal is kept, under either name.
class KeptJournalUnderName : public KeptJournal, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeptJournalUnderName, NoCommitSweepsACopyWhileItLies)
{
    ScriviByte(folder / "casa.mur", "old a");
    ScriviByte(folder / "casa.sis", "old b");
    ScriviByte(folder / "casa.mur.~7.nuovo", "new a");
    ScriviByte(folder / GetParam(), "giornale 3\n");
    textio::FileSet set(journal);
    set.Add(folder / "casa.mur", "newer a");
    set.Add(folder / "casa.sis", "newer b");
    set.Commit();
    ASSERT_TRUE(textio::PathExists(folder / "casa.mur.~7.nuovo"));
    EXPECT_EQ(LeggiByte(folder / "casa.mur.~7.nuovo"), "new a");
    EXPECT_TRUE(textio::PathExists(folder / GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Names, KeptJournalUnderName,
                         ::testing::Values("casa.giornale.sospeso", "casa.giornale.sospeso-2"),
                         NomeDa([](const char* name) { return name; }));

// A commit of casa.mur, replaced, and casa.sis, new, journaled as the build before the contents
// were told journaled it, the journal then kept as the row leaves the folder.
struct Why {
    const char* name;
    bool readable;
    bool murPlaced;    // else every new file still under its temporary
    bool copyNotNamed;
    textio::KeptBecause because;
};

std::ostream& operator<<(std::ostream& out, const Why& why) { return out << why.name; }

class WhyAJournalIsKept : public KeptJournal, public ::testing::WithParamInterface<Why> {};

TEST_P(WhyAJournalIsKept, TellsWhatTheFilesBesideItTell)
{
    const Why& row = GetParam();
    textio::Journal written;
    written.entries.push_back({folder / "casa.mur", folder / "casa.mur.~1.nuovo", folder / "casa.mur.~2.vecchio", {}});
    written.entries.push_back({folder / "casa.sis", folder / "casa.sis.~3.nuovo", {}, {}});
    ScriviByte(folder / "casa.sis.~3.nuovo", "new b");
    // Its old copy deleted by another hand once it took its name: the journal cannot tell.
    ScriviByte(folder / "casa.mur", row.murPlaced ? "new a" : "old a");
    if (!row.murPlaced)
        ScriviByte(folder / "casa.mur.~1.nuovo", "new a");
    if (row.copyNotNamed)
        ScriviByte(folder / "casa.sis.~9.nuovo", "other b");
    const std::string bytes = textio::JournalBytes(written, folder.Path());
    ScriviByte(textio::KeptJournalName(journal), row.readable ? bytes : bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(textio::WhyKept(textio::KeptJournalName(journal), journal), row.because);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WhyAJournalIsKept,
    ::testing::Values(Why{"Cut", false, false, false, textio::KeptBecause::Unreadable},
                      Why{"ACopyItNamesGone", true, true, false, textio::KeptBecause::FilesCannotTell},
                      Why{"ACopyItDoesNotName", true, false, true, textio::KeptBecause::CopiesItDoesNotName}),
    NomeDa([](const Why& why) { return why.name; }));

}  // namespace
