// Whole-file reading, atomic rewriting and removal.
#include "textio/files.h"

#include "textio/filefaults.h"
#include "textio/fileset.h"
#include "textio/leftovers.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace textio {
namespace {

namespace fs = std::filesystem;

// Closes the file on every way out of a reader, a throw included; unique_ptr does not call it for
// a null handle.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle Open(const fs::path& path, const char* mode)
{
    return FileHandle(std::fopen(path.c_str(), mode));
}

FileError ReadError(const fs::path& path) { return FileError("Impossibile leggere il File ", path); }

// The name FolderWritable's probes stand beside: "prova-scrittura.~1234.nuovo".
constexpr const char* ProbeName = "prova-scrittura";

}  // namespace

FileError WriteError(const fs::path& path) { return FileError("Impossibile scrivere il File ", path); }

// The base is built before path_, so the message reads the path before it is moved from.
FileError::FileError(const std::string& message, std::filesystem::path path)
    : std::runtime_error(message + path.string()), path_(std::move(path))
{
}

std::string ReadFileBytes(const fs::path& path)
{
    const FileHandle file = Open(path, "rb");
    if (!file)
        throw ReadError(path);
    // Read straight into the string, sized to the file and one byte more to meet its end.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    // The size is only a starting guess: if it cannot be had, reading starts with 65536 bytes, and
    // the loop copes with a file longer than expected.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    std::string bytes(ec ? 65536 : static_cast<std::size_t>(size) + 1, '\0');
    std::size_t used = 0;
    // A 10-byte file gets an 11-byte buffer: the first read brings 10, the next brings 0 and ends
    // the loop without growing it. A full buffer is doubled at once, because a request for 0 bytes
    // would return 0 and pass for the end of the file.
    while (const std::size_t n = std::fread(bytes.data() + used, 1, bytes.size() - used, file.get())) {
        used += n;
        if (used == bytes.size())
            bytes.resize(2 * bytes.size());
    }
    // fread returns 0 both at the end and on an error, so the two are told apart here. A folder,
    // which fopen can open for reading on Linux, is caught at this point.
    if (std::ferror(file.get()))
        throw ReadError(path);
    bytes.resize(used);
    return bytes;
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes)
{
    // A set of one file: nothing takes the target's name until Commit.
    FileSet set;
    set.Write(path, bytes);
    set.Commit();
}

void WriteFileAtomic(const fs::path& path, const std::function<void(RecordWriter&)>& records)
{
    FileSet set;
    set.Write(path, records);
    set.Commit();
}

std::string AbsolutePath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code ec;
    const fs::path assoluto = fs::absolute(path, ec);
    // The "." and ".." steps are removed from the text alone, without following links. If no
    // absolute path can be made, the path comes back as given.
    return ec ? path : assoluto.lexically_normal().string();
}

bool TryRenameFile(const fs::path& from, const fs::path& to)
{
    if (FileOperationFails(FileOperation::Rename))
        return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool PathExists(const fs::path& path) noexcept
{
    std::error_code ec;
    // symlink_status looks at the link itself, not at what it points to, so a broken link still
    // exists.
    return fs::exists(fs::symlink_status(path, ec));
}

bool TryRemoveFile(const fs::path& path)
{
    std::error_code ec;
    // A missing file returns before the fault check, so it is not counted as a removal.
    if (!PathExists(path))
        return true;
    if (FileOperationFails(FileOperation::Remove))
        return false;
    return fs::remove(path, ec) && !ec;
}

void RemoveFile(const fs::path& path)
{
    if (!TryRemoveFile(path))
        throw WriteError(path);
}

int CreateNewFile(const fs::path& path)
{
    if (FileOperationFails(FileOperation::Write))
        return -1;
    // O_EXCL makes the check for an existing name and the creation one step, so two processes
    // cannot both create the file.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

bool FolderWritable(const fs::path& folder)
{
    const fs::path probe = TemporaryName(folder / ProbeName);
    const int descriptor = CreateNewFile(probe);
    if (descriptor < 0)
        return false;
    close(descriptor);
    // A probe that cannot be removed also makes the folder count as not writable.
    return TryRemoveFile(probe);
}

void RemoveProbesLeft(const fs::path& folder)
{
    for (const Leftover& leftover : UnjournaledLeftovers(folder)) {
        std::error_code ec;
        // All three conditions are needed: a file with content, or one whose size cannot be read,
        // is kept even under the probe's name.
        if (leftover.kind == Leftover::Kind::New && leftover.target == ProbeName
            && fs::file_size(leftover.path, ec) == 0 && !ec)
            TryRemoveFile(leftover.path);
    }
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
        // Anything thrown on the way, such as a failed allocation, counts as a missing file.
        return true;
    }
}

}  // namespace textio
