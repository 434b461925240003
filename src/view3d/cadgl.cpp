#include "view3d/cadgl.h"

#include <fstream>
#include <system_error>

namespace cadgl {

bool FileMancante(const std::filesystem::path& path) noexcept
{
    try {
        // A folder opens as a stream on Linux, so it is refused first.
        std::error_code error;
        if (path.empty() || std::filesystem::is_directory(path, error))
            return true;
        std::ifstream file(path, std::ios::binary);
        return !file.is_open();
    } catch (...) {
        return true;
    }
}

}  // namespace cadgl
