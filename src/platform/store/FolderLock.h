#pragma once

#include <filesystem>

namespace nextstop {

/// Keeps other games out of a folder. The system lets go of it however the process ends, so it is never stale.
class FolderLock {
public:
    enum class Result { Held, Busy, Failed };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Makes the folder if need be. Harmless when the lock is already held.
    Result Take(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
};

}  // namespace nextstop
