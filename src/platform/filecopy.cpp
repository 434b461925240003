#include "platform/filecopy.h"

#include <system_error>

namespace platform {

bool CopyFileIfAbsent(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::error_code error;
    // Without options copy_file refuses an existing target.
    return std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, error);
}

}  // namespace platform
