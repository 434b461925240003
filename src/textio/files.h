// Whole-file reading, safe rewriting and removal, shared by every reader and writer of the program.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace textio {

class RecordWriter;

// A file that cannot be read or written. what() is the user's message, the Italian text
// followed by the path ("Impossibile leggere il File <path>" or "Impossibile scrivere il
// File <path>"); Path() lets a caller word its own.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path);
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The error of a file that could not be written: "Impossibile scrivere il File <path>".
FileError WriteError(const std::filesystem::path& path);

// `path` made absolute against the working folder, without "." and ".." steps; an empty path
// stays empty.
std::string AbsolutePath(const std::string& path);

// The file's bytes as they are on disk. Throws FileError (reading) when the file is
// missing, is a folder or cannot be read to its end.
std::string ReadFileBytes(const std::filesystem::path& path);

// Replaces the file's content with `bytes`, or creates it: the bytes go to a temporary file
// in the same folder, which takes the target's name only once it is complete, so a failed
// write leaves the old file whole. Throws FileError (writing) when the folder is not
// writable, the target is a folder or a read-only file, or any step fails.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// The same for the records `records` makes, handed to the file as they come (FileSet::Write).
void WriteFileAtomic(const std::filesystem::path& path, const std::function<void(RecordWriter&)>& records);

// Gives the file `from` the name `to`, replacing a file there; false when it cannot.
bool TryRenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// True when something bears the name: a file, a folder or a link, even a broken one.
bool PathExists(const std::filesystem::path& path) noexcept;

// Deletes the file (or an empty folder); a missing one is nothing to delete. False when it
// stays.
bool TryRemoveFile(const std::filesystem::path& path);
// The same, throwing FileError (writing) when the file stays.
void RemoveFile(const std::filesystem::path& path);

// A new file under `path`, open for writing (a descriptor the caller closes); -1 when it cannot
// be made or the name is taken: never takes over a file that already exists.
int CreateNewFile(const std::filesystem::path& path);

// True when a new file can be made in `folder` and removed again: a probe under a name no file
// bears, written and removed through the file layer as every file of the program is.
bool FolderWritable(const std::filesystem::path& folder);
// Removes the probes of FolderWritable that a process ended before it removed them left in
// `folder`: empty files under a probe's name. One that stays is no failure.
void RemoveProbesLeft(const std::filesystem::path& folder);

// True when the file cannot be opened for reading: missing, unreadable, a folder or an
// empty path. False for a readable file, even an empty one. Never throws.
bool FileMancante(const std::filesystem::path& path) noexcept;

}  // namespace textio
