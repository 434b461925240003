// The X server of the window tests (serverx.sh): commands started together each get a server
// of their own, with the window manager where asked, and the server ends with its command.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string Script = LAPIDARA_SOURCE_DIR "/tests/support/serverx.sh";

// Each command writes its display and its server's process (the Xvfb its parent started), waits
// until every command of the round has written, then asks the server and, with the manager, the
// manager's mark on the root window.
const std::string Prova = R"sh(
    for figlio in $(cat /proc/$PPID/task/$PPID/children); do
      [ "$(cat /proc/$figlio/comm)" = Xvfb ] && server=$figlio
    done
    echo "$DISPLAY ${server-}" > "$1/$2"
    tentativi=0
    while [ "$(ls "$1" | wc -l)" -lt "$3" ]; do
      tentativi=$((tentativi + 1)); [ $tentativi -gt 2400 ] && exit 3; sleep 0.05
    done
    xdpyinfo >/dev/null 2>&1 || exit 4
    [ "$4" = no ] || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || exit 5
    exit 7)sh";

pid_t Avvia(std::vector<std::string> argomenti)
{
    std::vector<char*> argv;
    for (auto& a : argomenti)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t figlio = -1;
    return posix_spawn(&figlio, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? figlio : -1;
}

// The child's exit status, or -1 when it did not exit by itself.
int Esito(pid_t figlio)
{
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

class ServerX : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        cartella_ = std::filesystem::temp_directory_path() /
                    ("serverx_test." + std::to_string(getpid()) + (GetParam() ? ".gestore" : ""));
        std::filesystem::remove_all(cartella_);
        std::filesystem::create_directories(cartella_);
    }
    void TearDown() override { std::filesystem::remove_all(cartella_); }

    std::filesystem::path cartella_;
};

TEST_P(ServerX, CommandsStartedTogetherEachGetAServerOfTheirOwnThatEndsWithThem)
{
    constexpr int Insieme = 8;
    std::vector<pid_t> figli;
    for (int i = 0; i < Insieme; ++i) {
        std::vector<std::string> argomenti{Script};
        if (GetParam())
            argomenti.push_back("--gestore");
        argomenti.insert(argomenti.end(), {"/bin/sh", "-c", Prova, "prova", cartella_.string(), std::to_string(i),
                                           std::to_string(Insieme), GetParam() ? "si" : "no"});
        figli.push_back(Avvia(argomenti));
        ASSERT_GT(figli.back(), 0);
    }
    for (pid_t figlio : figli)
        EXPECT_EQ(Esito(figlio), 7) << "the command's own exit status";

    std::set<std::string> display;
    for (int i = 0; i < Insieme; ++i) {
        std::ifstream scritto(cartella_ / std::to_string(i));
        std::string nome;
        pid_t server = 0;
        ASSERT_TRUE(scritto >> nome >> server) << "command " << i;
        display.insert(nome);
        EXPECT_EQ(kill(server, 0), -1) << nome << ": the server outlived its command";
    }
    EXPECT_EQ(display.size(), std::size_t(Insieme));
}

INSTANTIATE_TEST_SUITE_P(, ServerX, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ConGestore" : "SenzaGestore"; });

}  // namespace
