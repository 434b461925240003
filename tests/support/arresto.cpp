/*
 * Runs an action in a forked child that can be cut short and tells from the child's status how it
 * ended. ArrestaAllOperazione stops at a counted file operation, while Custode puts a keeper
 * process in between, driven through two pipes. Each 'k' sent is answered by a pid and then a
 * status, and both must be read before the next command or the replies fall out of step.
 */
#include "arresto.h"

#include "textio/filefaults.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Arrestato = 77;  // the child's exit status when it stopped at the operation

// The child's status once it ended; -1 (neither an exit nor a signal) when there is no such
// child, as after a failed fork.
int Attendi(pid_t figlio)
{
    int stato = 0;
    if (figlio <= 0)
        return -1;
    while (waitpid(figlio, &stato, 0) < 0)
        if (errno != EINTR)
            return -1;
    return stato;
}

template <class T>
void Scrivi(int tubo, const T& valore)
{
    [[maybe_unused]] const ssize_t n = write(tubo, &valore, sizeof valore);
}

template <class T>
T Leggi(int tubo)
{
    T valore{};
    return read(tubo, &valore, sizeof valore) == sizeof valore ? valore : T{};
}

// The keeper's loop: for each command byte, a child runs `azione`; its pid, then its status,
// go back.
[[noreturn]] void Custodisci(int comandi, int risposte, const std::function<void()>& azione)
{
    // At the end of the pipe Leggi gives a zero byte, so the loop also ends when the caller goes
    // without sending 'q'.
    while (Leggi<char>(comandi) == 'k') {
        const pid_t figlio = fork();
        if (figlio == 0) {
            azione();
            _exit(0);
        }
        // The pid goes out before the wait, so that the caller can kill the child while it still
        // runs.
        Scrivi(risposte, figlio);
        Scrivi(risposte, Attendi(figlio));
    }
    _exit(0);
}

}  // namespace

bool ArrestaAllOperazione(int32_t n, const std::function<void()>& azione)
{
    const pid_t figlio = fork();
    if (figlio == 0) {
        // With n = 3 the third operation ends the child with status 77, giving true; an action of
        // two operations reaches _exit(0), giving false.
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

Custode::Custode(const std::function<void()>& prepara, const std::function<void()>& azione)
{
    int verso[2], ritorno[2];
    if (pipe(verso) != 0 || pipe(ritorno) != 0)
        return;
    custode_ = fork();
    if (custode_ == 0) {
        // Left open here, this end would keep the keeper from ever seeing its command pipe close.
        close(verso[1]);
        close(ritorno[0]);
        prepara();
        Custodisci(verso[0], ritorno[1], azione);
    }
    close(verso[0]);
    close(ritorno[1]);
    comandi_ = verso[1];
    risposte_ = ritorno[0];
}

Custode::~Custode()
{
    Scrivi(comandi_, 'q');
    close(comandi_);
    close(risposte_);
    if (custode_ > 0)
        Attendi(custode_);
}

bool Custode::UccidiDopo(int64_t microsecondi)
{
    Scrivi(comandi_, 'k');
    const pid_t figlio = Leggi<pid_t>(risposte_);
    std::this_thread::sleep_for(std::chrono::microseconds(microsecondi));
    // After a failed fork the pid is -1, which kill would take as every process it may signal.
    if (figlio > 0)
        kill(figlio, SIGKILL);
    const int stato = Leggi<int>(risposte_);
    return WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
}

int64_t Custode::Durata()
{
    const auto inizio = std::chrono::steady_clock::now();
    Scrivi(comandi_, 'k');
    Leggi<pid_t>(risposte_);
    Leggi<int>(risposte_);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inizio).count();
}
