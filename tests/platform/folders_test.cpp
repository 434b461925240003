// The program and user data folders.
#include "platform/folders.h"
#include "platform/platformerror.h"
#include "platform/scriptedplatform.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <optional>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Checks where the program finds its folders: beside the running executable, and under the user's
// data directory. UserDataFolderFor works out the latter from two strings passed in, so the rules
// are tested without touching the environment; a single test then goes through the real variable,
// and another through the scripted platform.
TEST(SystemFolders, ProgramFolderIsTheFolderOfTheRunningExecutable)
{
    // Compares the directories themselves and not their spelling, so a symbolic link in either
    // path does no harm.
    EXPECT_TRUE(fs::equivalent(SystemFolders().ProgramFolder(), PLATFORM_TESTS_BINARY_DIR));
}

struct DataFolderCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
    const char* nome = "";
    // The quotes make an empty value visible in a failure message.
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

// A relative XDG_DATA_HOME is treated like an empty one, and the folder falls back to .local/share
// under the home.
INSTANTIATE_TEST_SUITE_P(
    Environment, UserDataFolder,
    ::testing::Values(DataFolderCase{"/data/anna", "/home/anna", "/data/anna/Lapidara", "XdgDataHomeSet"},
                      DataFolderCase{"", "/home/anna", "/home/anna/.local/share/Lapidara", "XdgDataHomeEmpty"},
                      DataFolderCase{"relativa/dati", "/home/anna", "/home/anna/.local/share/Lapidara",
                                     "XdgDataHomeRelative"}),
    PerNome());

TEST(UserDataFolderFor, NoUsableFolderThrows)
{
    EXPECT_THROW(UserDataFolderFor("", ""), PlatformError);
    // A relative home is no base either, so with both relative nothing is left to use.
    EXPECT_THROW(UserDataFolderFor("dati", "anna"), PlatformError);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        // A variable that was not set leaves old_ empty.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        // A variable that did not exist is removed again, since one set to an empty string would
        // not be the same state.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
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

}  // namespace
}  // namespace platform
