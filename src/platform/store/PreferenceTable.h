#pragma once

#include <stdexcept>

#include "platform/store/PreferenceFile.h"

struct sqlite3;

namespace nextstop {

/// The file's content is wrong, as opposed to the disk under it failing.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite database under PreferenceFile. Every operation throws when it fails.
class PreferenceTable {
public:
    explicit PreferenceTable(const std::filesystem::path& file);

    /// Rows that hold neither an int, a float nor a text are left out.
    PreferenceValues Read();
    /// In one transaction, stores those of `keys` that `values` has and deletes the others.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace nextstop
