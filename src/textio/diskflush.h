// Bytes written to files made durable, so that a power cut never finds a name placed in a later
// step without the bytes under it.
#pragma once

#include <filesystem>
#include <vector>

namespace textio {

class DiskFlush {
public:
    DiskFlush() = default;
    DiskFlush(const DiskFlush&) = delete;
    DiskFlush& operator=(const DiskFlush&) = delete;
    ~DiskFlush();

    // Takes the open descriptor of a file written whole and starts its bytes towards the disk
    // while the caller goes on; Bytes() closes it, or the flush when it is dropped.
    void Add(int descriptor);
    // The bytes of the files added on the disk, before any name is given to them: the file
    // system records a name after the sizes of the bytes written before it, and FlushFolder
    // makes the names durable. The files are closed then.
    bool Bytes();

private:
    std::vector<int> descriptors_;
};

// The entries of the folder as they are now on the disk (names made, renamed or removed there)
// and, as the file system records its changes in order, whatever they depend on: the sizes of
// files whose bytes reached the disk before the last change of the folder.
bool FlushFolder(const std::filesystem::path& folder);

}  // namespace textio
