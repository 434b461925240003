// The program and user data folders, and the file copy that never overwrites.
#include "platform/filecopy.h"
#include "platform/folders.h"
#include "platform/platformerror.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <optional>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(SystemFolders, ProgramFolderIsTheFolderOfTheRunningExecutable)
{
    EXPECT_TRUE(fs::equivalent(SystemFolders().ProgramFolder(), PLATFORM_TESTS_BINARY_DIR));
}

struct DataFolderCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& out, const DataFolderCase& c)
    {
        return out << "XDG_DATA_HOME=\"" << c.xdgDataHome << "\" HOME=\"" << c.home << "\"";
    }
};

class UserDataFolder : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(UserDataFolder, FollowsTheXdgRules)
{
    EXPECT_EQ(UserDataFolderFor(GetParam().xdgDataHome, GetParam().home), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, UserDataFolder,
    ::testing::Values(DataFolderCase{"/data/anna", "/home/anna", "/data/anna/Lapidara"},
                      DataFolderCase{"", "/home/anna", "/home/anna/.local/share/Lapidara"},
                      DataFolderCase{"relativa/dati", "/home/anna", "/home/anna/.local/share/Lapidara"}));

TEST(UserDataFolderFor, NoUsableFolderThrows)
{
    EXPECT_THROW(UserDataFolderFor("", ""), PlatformError);
    EXPECT_THROW(UserDataFolderFor("dati", "anna"), PlatformError);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemFolders, UserDataFolderReadsTheEnvironment)
{
    ScopedEnvironment xdg("XDG_DATA_HOME", "/srv/dati");
    EXPECT_EQ(SystemFolders().UserDataFolder(), fs::path("/srv/dati/Lapidara"));
}

TEST(FilesFolder, LiesInTheInstalledProgramFolder)
{
    ScriptedPlatform fake;
    fake.folders.programFolder = "/opt/lapidara";
    EXPECT_EQ(FilesFolder(), fs::path("/opt/lapidara/Files"));
}

class CopyFileIfAbsentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(::testing::TempDir()) / ("platform_copy_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const char* name, const std::string& content)
    {
        std::ofstream(folder_ / name, std::ios::binary) << content;
        return folder_ / name;
    }
    std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

TEST_F(CopyFileIfAbsentTest, CopiesOntoAMissingTarget)
{
    const fs::path source = Write("MatArchGen.txt", "\"Muratura\",1.5\r\n");
    EXPECT_TRUE(CopyFileIfAbsent(source, folder_ / "MatArch.txt"));
    EXPECT_EQ(Read(folder_ / "MatArch.txt"), "\"Muratura\",1.5\r\n");
}

TEST_F(CopyFileIfAbsentTest, NeverOverwritesAnExistingTarget)
{
    const fs::path source = Write("MatArchGen.txt", "nuovo");
    const fs::path target = Write("MatArch.txt", "vecchio");
    EXPECT_FALSE(CopyFileIfAbsent(source, target));
    EXPECT_EQ(Read(target), "vecchio");
}

TEST_F(CopyFileIfAbsentTest, AMissingSourceOrFolderIsReportedNotThrown)
{
    EXPECT_FALSE(CopyFileIfAbsent(folder_ / "assente.txt", folder_ / "MatArch.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "MatArch.txt"));
    const fs::path source = Write("MatArchGen.txt", "x");
    EXPECT_FALSE(CopyFileIfAbsent(source, folder_ / "manca" / "MatArch.txt"));
}

}  // namespace
}  // namespace platform
