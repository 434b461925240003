// A crash at a chosen point: an action run in a child process that ends there at once, with no
// clean-up of any kind, as a power cut or a kill would leave its files.
#pragma once

#include <cstdint>
#include <functional>

// Runs `azione` in a child process that ends just before its n-th file operation (writes,
// flushes, renames and removals counted together, from 1). True when the child ended there,
// false when it ended on its own before.
bool ArrestaAllOperazione(int32_t n, const std::function<void()>& azione);

// How long `azione` takes in a child process, from the fork to its end, in microseconds.
int64_t DurataNelFiglio(const std::function<void()>& azione);

// Runs `azione` in a child process killed with SIGKILL `microsecondi` after it started. True
// when the kill came before the child's end.
bool UccidiDopo(int64_t microsecondi, const std::function<void()>& azione);
