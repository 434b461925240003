#include "arresto.h"

#include "textio/filefaults.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Arrestato = 77;  // the child's exit status when it stopped at the operation

// The child's status once it ended.
int Attendi(pid_t figlio)
{
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
    }
    return stato;
}

}  // namespace

bool ArrestaAllOperazione(int32_t n, const std::function<void()>& azione)
{
    const pid_t figlio = fork();
    if (figlio == 0) {
        int32_t contate = 0;
        textio::WatchFileOperations([n, &contate](textio::FileOperation) {
            if (++contate == n)
                _exit(Arrestato);
        });
        azione();
        _exit(0);
    }
    const int stato = Attendi(figlio);
    return WIFEXITED(stato) && WEXITSTATUS(stato) == Arrestato;
}

int64_t DurataNelFiglio(const std::function<void()>& azione)
{
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        azione();
        _exit(0);
    }
    Attendi(figlio);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inizio).count();
}

bool UccidiDopo(int64_t microsecondi, const std::function<void()>& azione)
{
    const pid_t figlio = fork();
    if (figlio == 0) {
        azione();
        _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microsecondi));
    kill(figlio, SIGKILL);
    const int stato = Attendi(figlio);
    return WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
}
