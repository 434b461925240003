// The copies an interrupted commit left, once told to the user, kept in a folder of their own
// beside its targets, where no later opening takes them for those of an interrupted commit.
#pragma once

#include <filesystem>
#include <vector>

namespace textio {

// `first`, or else the first of "<first>-2", "<first>-3"... that is a folder or nothing, and
// in which no file bears the name of one of `copies`.
std::filesystem::path FolderForCopies(const std::vector<std::filesystem::path>& copies,
                                      const std::filesystem::path& first);

// `first`, or else the first of "<first>-2", "<first>-3"... that nothing bears.
std::filesystem::path NewFolder(const std::filesystem::path& first);

// Copies each of `files` that exists, under its own name, into `folder`, made when missing, so
// that a commit may replace them; the copies, and the folder's entry in the folder above, are
// on the disk when it returns. Throws FileError: reading when a file cannot be read, writing
// (naming the copy, or the folder) when a copy cannot be made.
void KeepFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder);

// Moves `copies` into `folder`, made when missing, under their own names and in their order. A
// copy that cannot be moved stays where it is, and so do those after it; false then.
bool MoveCopies(const std::vector<std::filesystem::path>& copies, const std::filesystem::path& folder);

// True when a folder FolderForCopies may choose from `first` on holds a copy of the file
// `target` ("<target name>.~<n>..."), as a save that moved them there leaves it.
bool CopiesKept(const std::filesystem::path& target, const std::filesystem::path& first);
// True when such a folder holds a file named as one of `copies`.
bool AnyMovedThere(const std::vector<std::filesystem::path>& copies, const std::filesystem::path& first);

}  // namespace textio
