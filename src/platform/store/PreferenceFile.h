#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/store/FolderLock.h"

namespace nextstop {

class PreferenceTable;
struct PreferenceRows;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The saved values of one data folder. Reads and writes touch memory only; Commit() puts all the writes since the
/// last one on disk, or none of them.
class PreferenceFile {
public:
    using Reporter = std::function<void(const std::string& error)>;
    static constexpr const char* kName = "preferences.db";

    /// Throws only when another game holds the folder. Any other trouble is reported, and play can go on.
    PreferenceFile(const std::filesystem::path& folder, Reporter report);
    ~PreferenceFile();

    const std::filesystem::path& Path() const { return file_; }
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Remove(std::string_view key);
    void RemoveAll();

    /// False when the disk failed; the writes are then kept for the next call, which tries again even with none.
    bool Commit();
    /// False from a failure to read or write the save until a later Commit() succeeds.
    bool Saving() const { return lastFailure_.empty(); }

private:
    void Open();
    void Load();
    /// After some values failed their checks: the file goes aside, and the others into a new one.
    void KeepSound(PreferenceRows saved);
    bool Attempt(const std::function<void()>& work);
    void MoveAside(const std::string& reason);
    std::filesystem::path UnusedName(std::string_view label) const;

    std::filesystem::path file_;
    Reporter report_;
    FolderLock lock_;
    std::unique_ptr<PreferenceTable> table_;
    PreferenceValues values_;
    std::set<std::string> changed_;
    bool loaded_ = false;
    std::string lastFailure_;
};

}  // namespace nextstop
