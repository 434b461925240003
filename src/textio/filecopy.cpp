/*
 * Copies pass through memory: the source is read whole before the target is touched, so an
 * unreadable source leaves the target alone.
 */
#include "textio/filecopy.h"

#include "textio/files.h"

namespace textio {

void ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target)
{
    WriteFileAtomic(target, ReadFileBytes(source));
}

bool CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target) noexcept
{
    try {
        // A broken link counts as present too.
        if (PathExists(target))
            return false;
        ReplaceWithCopy(source, target);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace textio
