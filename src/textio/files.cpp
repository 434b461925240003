// Whole-file reading and atomic rewriting through a temporary file beside the target.
#include "textio/files.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

namespace textio {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle Open(const fs::path& path, const char* mode)
{
    return FileHandle(std::fopen(path.c_str(), mode));
}

FileError ReadError(const fs::path& path) { return FileError("Impossibile leggere il File ", path); }
FileError WriteError(const fs::path& path) { return FileError("Impossibile scrivere il File ", path); }

// A name beside the target for its temporary file ("x.mur.~1234.tmp"); the counter starts
// at random so that two processes writing in one folder rarely meet.
fs::path TemporaryName(const fs::path& target)
{
    static std::atomic<unsigned long long> counter{std::random_device{}()};
    fs::path temporary = target;
    temporary += ".~" + std::to_string(counter.fetch_add(1)) + ".tmp";
    return temporary;
}

// An existing target must be a file this process may write, as rewriting it in place would
// require; the rename alone would also replace a read-only file.
bool TargetWritable(const fs::path& target)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec)))
        return true;
    return Open(target, "r+b") != nullptr;
}

// Writes all bytes and closes the file; false when any step fails.
bool WriteAndClose(std::FILE* file, std::string_view bytes)
{
    // fwrite must not be handed the null data of an empty view.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size())
                         && std::fflush(file) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

FileError::FileError(const std::string& message, std::filesystem::path path)
    : std::runtime_error(message + path.string()), path_(std::move(path))
{
}

std::string ReadFileBytes(const fs::path& path)
{
    const FileHandle file = Open(path, "rb");
    if (!file)
        throw ReadError(path);
    std::string bytes;
    std::array<char, 65536> chunk{};
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        bytes.append(chunk.data(), n);
    if (std::ferror(file.get()))
        throw ReadError(path);
    return bytes;
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    if (!TargetWritable(path))
        throw WriteError(path);
    const fs::path temporary = TemporaryName(path);
    // "x": never take over a file that already exists under the temporary name.
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr)
        throw WriteError(path);
    std::error_code ec;
    if (WriteAndClose(file, bytes)) {
        if (fs::exists(path, ec))
            fs::permissions(temporary, fs::status(path, ec).permissions(), ec);
        fs::rename(temporary, path, ec);
        if (!ec)
            return;
    }
    fs::remove(temporary, ec);
    throw WriteError(path);
}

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

}  // namespace textio
