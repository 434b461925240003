// Whole-file reading and the atomic rewrite: a failed write leaves the old file as it was.
#include "tempfolder.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "textio/fileset.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes with a plain stream, past the textio layer, so a test's starting files depend neither on
// the code under test nor on armed faults. The stream is a temporary: it closes at the end of the
// statement, and the bytes can be read once Put returns.
void Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Names in the folder, so a test can see that no temporary file was left behind.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before tests compare them with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// The write must throw a FileError that carries the target's own path, in the message and in
// Path(). FAIL returns from this helper only, so the calling test goes on, and any cleanup it does
// after the call still runs.
void ExpectWriteError(const fs::path& target, const std::string& bytes)
{
    try {
        textio::WriteFileAtomic(target, bytes);
        FAIL() << "no error writing " << target;
    } catch (const textio::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Impossibile scrivere il File " + target.string());
        EXPECT_EQ(e.Path(), target);
    }
}

TEST(Files, ReadsEveryByte)
{
    TempFolder folder;
    std::string bytes;
    // The cast keeps the low eight bits, so i = 37 gives 259 and hence byte 3. As 7 is odd, each
    // 256 steps pass through every byte value, zero and line ends included, and a text-mode or
    // zero-terminated read would show.
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    Put(folder / "b.bin", bytes);
    EXPECT_EQ(textio::ReadFileBytes(folder / "b.bin"), bytes);
    // An empty file is a valid read, not a failure.
    Put(folder / "empty", "");
    EXPECT_EQ(textio::ReadFileBytes(folder / "empty"), "");
}

TEST(Files, ReadingAMissingFileOrAFolderFails)
{
    TempFolder folder;
    // On Linux a folder can be opened for reading and fails only when its bytes are read, so the
    // two paths fail at different steps but must give the same kind of message.
    for (const fs::path& path : {folder / "none.mur", folder.Path()}) {
        try {
            textio::ReadFileBytes(path);
            FAIL() << "no error reading " << path;
        } catch (const textio::FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Impossibile leggere il File " + path.string());
        }
    }
}

TEST(Files, WriteCreatesAndReplacesWithoutLeftovers)
{
    TempFolder folder;
    const auto target = folder / "p.mur";
    // The first content is the longer one: if the second were written over it in place, its tail
    // would remain.
    textio::WriteFileAtomic(target, "first, longer content\r\n");
    textio::WriteFileAtomic(target, "second\r\n");
    EXPECT_EQ(textio::ReadFileBytes(target), "second\r\n");
    textio::WriteFileAtomic(target, "");
    EXPECT_EQ(textio::ReadFileBytes(target), "");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"p.mur"});
}

TEST(Files, WriteKeepsTheFilesPermissions)
{
    TempFolder folder;
    const auto target = folder / "p.mur";
    Put(target, "old");
    // This is mode 0640, while a new file usually gets 0644, so a replacement that did not take
    // over the old file's mode would be noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    textio::WriteFileAtomic(target, "new");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(Files, WriteToAFolderOrAMissingFolderFails)
{
    TempFolder folder;
    fs::create_directory(folder / "sub.mur");
    Put(folder / "plain", "x");
    ExpectWriteError(folder / "sub.mur", "data");
    ExpectWriteError(folder / "missing" / "p.mur", "data");
    ExpectWriteError(folder / "plain" / "p.mur", "data");  // a file where a folder should be
    EXPECT_TRUE(fs::is_directory(folder / "sub.mur"));
    // The list also shows that the folder "missing" was not created on the way.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"plain", "sub.mur"}));
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFile)
{
    // The file-size limit makes the write of the temporary file fail after 4 KiB.
    TempFolder folder;
    const auto target = folder / "p.mur";
    Put(target, "old content\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead, so this must come before the limit is lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down; with the hard one untouched, a process without privileges can
    // raise it again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectWriteError(target, std::string(100000, 'x'));
    // The limit holds for the whole process, so it goes back up before the signal gets its old
    // handling and before any other file is written.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(textio::ReadFileBytes(target), "old content\r\n");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"p.mur"});
}

// Permissions do not stop every user (root); the part of a test that relies on them runs only
// where they do.
bool PermissionsBind(const TempFolder& folder)
{
    // Tries the rule on a real subfolder without write permission: if a file can still be created
    // there, permissions do not bind this user. Write permission is given back before remove_all,
    // which could not delete a probe otherwise, and the subfolder is gone before the test lists
    // its names.
    const auto locked = folder / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const bool bind = !std::ofstream(locked / "probe").is_open();
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove_all(locked);
    return bind;
}

// A folder that refuses whatever would change it, through the file layer's seam: every user,
// root included, meets it.
class RefusingFolder {
public:
    RefusingFolder()
    {
        // Clears earlier faults first, then arms the four operations from the first call on, with
        // a count too high to run out during a test.
        textio::ResetFileFaults();
        for (auto operation : {textio::FileOperation::Write, textio::FileOperation::Rename,
                               textio::FileOperation::Remove, textio::FileOperation::Flush})
            textio::AlsoFailFileOperation(operation, 1, std::numeric_limits<int32_t>::max());
    }
    ~RefusingFolder() { textio::ResetFileFaults(); }
};

TEST(Files, AReadOnlyFolderOrFileKeepsItsOldContent)
{
    TempFolder folder;
    const auto target = folder / "p.mur";
    Put(target, "old");
    Put(folder / "p.sis", "old sis");
    {
        // Lives only in this block: were the faults still armed below, the errors there would not
        // prove that permissions cause them.
        RefusingFolder refusing;
        ExpectWriteError(target, "new");
        textio::FileSet set;
        set.Add(target, "new");
        set.Add(folder / "p.sis", "new sis");
        set.Add(folder / "p.quo", "new quo");
        // The set mixes two existing files with a new one. The checks at the end want both old
        // contents and no p.quo.
        EXPECT_THROW(set.Commit(), textio::FileError);
    }
    if (PermissionsBind(folder)) {
        // On POSIX a rename needs write permission on the folder, not on the file it replaces, so
        // a bare rename would succeed here. The test demands that the read-only file be respected
        // all the same.
        fs::permissions(target, fs::perms::owner_read);
        ExpectWriteError(target, "new");  // read-only file in a writable folder
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        ExpectWriteError(target, "new");  // writable file in a read-only folder
        // Without write permission on the folder its files could not be deleted afterwards.
        fs::permissions(folder.Path(), fs::perms::owner_all);
    }
    EXPECT_EQ(textio::ReadFileBytes(target), "old");
    EXPECT_EQ(textio::ReadFileBytes(folder / "p.sis"), "old sis");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"p.mur", "p.sis"}));
}

}  // namespace
