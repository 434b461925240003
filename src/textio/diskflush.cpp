// Flushes through the system's calls: Linux starts and waits for the bytes of many files at
// once and pays one cache flush of the disk for all of them; elsewhere each file is synced.
#include "textio/diskflush.h"

#include "textio/filefaults.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace textio {
namespace {

bool WaitForBytes(int descriptor)
{
#ifdef __linux__
    if (sync_file_range(descriptor, 0, 0,
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) == 0)
        return true;
    if (errno != EINVAL && errno != ESPIPE && errno != ENOSYS)
        return false;  // else a file system that cannot: the whole file then
#endif
    return fsync(descriptor) == 0;
}

}  // namespace

DiskFlush::~DiskFlush()
{
    for (const int descriptor : descriptors_)
        close(descriptor);
}

void DiskFlush::Add(int descriptor)
{
#ifdef __linux__
    sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    descriptors_.push_back(descriptor);
}

bool DiskFlush::Bytes()
{
    bool flushed = !FileOperationFails(FileOperation::Flush);
    for (const int descriptor : descriptors_)
        flushed = flushed && WaitForBytes(descriptor);
    for (const int descriptor : descriptors_)
        flushed = close(descriptor) == 0 && flushed;
    descriptors_.clear();
    return flushed;
}

bool FlushFolder(const std::filesystem::path& folder)
{
    if (FileOperationFails(FileOperation::Flush))
        return false;
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

}  // namespace textio
