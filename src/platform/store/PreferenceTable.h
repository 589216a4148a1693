#pragma once

#include <stdexcept>

#include "platform/store/PreferenceFile.h"

struct sqlite3;

namespace nextstop {

/// The file's content is wrong, as opposed to the disk under it failing.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a save holds. Each row carries a check of its own, since damage inside a row can leave SQLite content.
struct PreferenceRows {
    PreferenceValues values;
    /// Left out of `values`: their rows no longer match their checks.
    std::vector<std::string> failing;
    /// In `values`, but written before rows carried checks.
    std::vector<std::string> unchecked;
};

/// The SQLite database under PreferenceFile. Every operation throws when it fails.
class PreferenceTable {
public:
    /// Writes nothing: a save that cannot be written can still be read. Throws DamagedSave on a file that is not a
    /// database, before SQLite could take it for an empty one.
    explicit PreferenceTable(const std::filesystem::path& file);

    /// Rows that hold neither an int, a float nor a text are left out.
    PreferenceRows Read();
    /// In one transaction, stores those of `keys` that `values` has, with their checks, and deletes the others.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);

    /// The check of one row: a CRC-32 of its key, its kind and its value.
    static int64_t CheckOf(std::string_view key, const PreferenceValue& value);

private:
    /// False for a save from before the checks, until it is first written.
    bool HasChecks();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace nextstop
