// A crash at a chosen point: an action run in a child process that ends there at once, with no
// clean-up of any kind, as a power cut or a kill would leave its files.
#pragma once

#include <cstdint>
#include <functional>
#include <sys/types.h>

// Runs `azione` in a child process that ends just before its n-th file operation (writes,
// flushes, renames and removals counted together, from 1). True when the child ended there,
// false when it ended on its own before.
bool ArrestaAllOperazione(int32_t n, const std::function<void()>& azione);

// A child process that keeps the model `prepara` builds and, at each call, runs `azione` in a
// child of its own, from that model as it was built: the caller's model may change meanwhile.
class Custode {
public:
    Custode(const std::function<void()>& prepara, const std::function<void()>& azione);
    ~Custode();
    Custode(const Custode&) = delete;
    Custode& operator=(const Custode&) = delete;

    // `azione` killed with SIGKILL `microsecondi` after it started; true when the kill came
    // before its end.
    bool UccidiDopo(int64_t microsecondi);
    // How long `azione` takes, from the fork to its end, in microseconds.
    int64_t Durata();

private:
    pid_t custode_ = -1;
    int comandi_ = -1;  // to the keeper
    int risposte_ = -1;  // from the keeper
};
