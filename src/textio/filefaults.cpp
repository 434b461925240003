/*
 * Keeps one process-wide record of counts and failing ranges per kind of operation, and a separate
 * watcher. Tests set the ranges; the file layer then asks before each operation and gets its
 * answer by comparing the new count with the range.
 */
#include "textio/filefaults.h"

#include <array>
#include <utility>

namespace textio {
namespace {

// Must match the number of FileOperation values, which index the arrays below.
constexpr std::size_t Kinds = 4;

// Per kind of operation: how many ran, and the range of those that fail (none when empty).
struct Faults {
    std::array<int32_t, Kinds> counts{};
    // Counts start at 1, so a first of 0 means no range is set.
    std::array<int64_t, Kinds> first{};
    std::array<int64_t, Kinds> last{};
};

Faults& State()
{
    static Faults faults;
    return faults;
}

std::function<void(FileOperation)>& Watcher()
{
    static std::function<void(FileOperation)> watcher;
    return watcher;
}

std::size_t Index(FileOperation operation) { return static_cast<std::size_t>(operation); }

}  // namespace

void FailFileOperation(FileOperation operation, int32_t n)
{
    State() = Faults{};
    AlsoFailFileOperation(operation, n);
}

void AlsoFailFileOperation(FileOperation operation, int32_t n, int32_t times)
{
    Faults& faults = State();
    faults.first[Index(operation)] = n;
    // Widened before adding: n = 2 with the largest int32_t as `times` ends at 2147483648, beyond
    // int32_t.
    faults.last[Index(operation)] = int64_t{n} + times - 1;
}

void ResetFileFaults() { State() = Faults{}; }

int32_t FileOperationCount(FileOperation operation) { return State().counts[Index(operation)]; }

void WatchFileOperations(std::function<void(FileOperation)> watcher) { Watcher() = std::move(watcher); }

bool FileOperationFails(FileOperation operation)
{
    // The watcher runs before the count rises, so a count it reads leaves out the current
    // operation.
    if (Watcher())
        Watcher()(operation);
    Faults& faults = State();
    const std::size_t i = Index(operation);
    const int32_t count = ++faults.counts[i];
    return faults.first[i] > 0 && count >= faults.first[i] && count <= faults.last[i];
}

}  // namespace textio
