/*
 * Makes a uniquely named folder in the system's temporary directory and ties its life to one
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace nextstop::playtest {

/// A new, empty folder that is deleted with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "nextstop-XXXXXX";
        // mkdtemp writes the unique ending over the X's in place, hence the writable string.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace nextstop::playtest
