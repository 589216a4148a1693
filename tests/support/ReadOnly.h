#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace nextstop {

/// Takes the write permission away from a file or folder, for root as well: this thread's power to pass over
/// permissions is dropped while it lasts. The game saves on the thread that runs it.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::remove);
        syscall(SYS_capget, &header_, held_);
        __user_cap_data_struct without[2] = {held_[0], held_[1]};
        without[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, without);
    }
    ReadOnly(const ReadOnly&) = delete;
    ~ReadOnly() { Lift(); }

    void Lift() {
        if (std::exchange(lifted_, true)) return;
        syscall(SYS_capset, &header_, held_);
        std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::add);
    }

private:
    static constexpr auto kWrite = std::filesystem::perms::owner_write;

    std::filesystem::path path_;
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct held_[2]{};
    bool lifted_ = false;
};

}  // namespace nextstop
