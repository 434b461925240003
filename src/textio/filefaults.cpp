#include "textio/filefaults.h"

#include <array>

namespace textio {
namespace {

struct Faults {
    std::array<int32_t, 3> counts{};
    FileOperation operation = FileOperation::Write;
    int32_t n = 0;  // 0: nothing fails
};

Faults& State()
{
    static Faults faults;
    return faults;
}

std::size_t Index(FileOperation operation) { return static_cast<std::size_t>(operation); }

}  // namespace

void FailFileOperation(FileOperation operation, int32_t n)
{
    State() = Faults{{}, operation, n};
}

void ResetFileFaults() { State() = Faults{}; }

int32_t FileOperationCount(FileOperation operation) { return State().counts[Index(operation)]; }

bool FileOperationFails(FileOperation operation)
{
    Faults& faults = State();
    const int32_t count = ++faults.counts[Index(operation)];
    return faults.n != 0 && faults.operation == operation && count == faults.n;
}

}  // namespace textio
