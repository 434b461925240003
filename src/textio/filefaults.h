// Test seam of the file layer: every write, flush to disk, rename and removal of the program's
// files passes here, is counted, and the one a test chose fails as a full disk or a read-only
// folder would.
#pragma once

#include <cstdint>
#include <functional>

namespace textio {

enum class FileOperation { Write, Rename, Remove, Flush };

// From now on the n-th operation of the kind (1-based) fails; the counts restart at 0 and
// any earlier choice is dropped.
void FailFileOperation(FileOperation operation, int32_t n);
// Besides the choices made, `times` operations of the kind from the n-th on fail (a folder
// that stays read-only: the largest int32_t); the counts go on.
void AlsoFailFileOperation(FileOperation operation, int32_t n, int32_t times = 1);
// No operation fails; the counts restart at 0. The watcher stays.
void ResetFileFaults();
// Operations of the kind since the last choice or reset.
int32_t FileOperationCount(FileOperation operation);
// Called before every operation, whatever its kind, until another watcher (or none) is set: a
// test that ends its process there sees the files as a crash at that point leaves them.
void WatchFileOperations(std::function<void(FileOperation)> watcher);

// Called by the file layer before each operation: counts it; true when it must fail.
bool FileOperationFails(FileOperation operation);

}  // namespace textio
