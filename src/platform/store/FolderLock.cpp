#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nextstop {

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

FolderLock::Result FolderLock::Take(const std::filesystem::path& folder) {
    std::error_code shownByOpen;
    std::filesystem::create_directories(folder, shownByOpen);
    // Locking the folder itself needs no write, so it works on a full disk too.
    if (descriptor_ < 0) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return Result::Failed;
    // A file system that has no locks is no reason not to save.
    return flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? Result::Busy : Result::Held;
}

}  // namespace nextstop
