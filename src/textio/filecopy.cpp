#include "textio/filecopy.h"

#include "textio/files.h"

#include <system_error>

namespace textio {

void ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target)
{
    WriteFileAtomic(target, ReadFileBytes(source));
}

bool CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target) noexcept
{
    try {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
            return false;
        ReplaceWithCopy(source, target);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace textio
