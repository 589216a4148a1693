#include "platform/store/PreferenceFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "platform/store/PreferenceTable.h"

namespace nextstop {

namespace fs = std::filesystem;

PreferenceFile::PreferenceFile(const fs::path& folder, Reporter report)
    : file_(folder / kName), report_(std::move(report)) {
    if (lock_.Take(folder) == FolderLock::Result::Busy) {
        throw std::runtime_error(fmt::format("another game is already running on {}", folder.string()));
    }
    Attempt([this] { Open(); });
}

PreferenceFile::~PreferenceFile() = default;

const PreferenceValue* PreferenceFile::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceFile::Set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* old = Find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void PreferenceFile::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void PreferenceFile::RemoveAll() {
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

bool PreferenceFile::Commit() {
    // After a failure the disk is tried again even with nothing new to write, so that the player learns it is back.
    if (changed_.empty() && lastFailure_.empty()) return true;
    return Attempt([this] {
        if (!table_) return Open();
        table_->Write(values_, changed_);
        changed_.clear();
    });
}

void PreferenceFile::Open() {
    if (lock_.Take(file_.parent_path()) != FolderLock::Result::Held) {
        throw std::runtime_error("its folder cannot be used");
    }
    table_ = std::make_unique<PreferenceTable>(file_);
    if (!loaded_) {
        Load();
    } else {
        // After a failure the file may be a new one, so it gets everything.
        for (const auto& [key, value] : values_) changed_.insert(key);
    }
    // At once, and only once the save has been read: the checks that an old save lacks, and whether it can be
    // written at all, which the player is told.
    table_->Write(values_, changed_);
    changed_.clear();
}

void PreferenceFile::Load() {
    PreferenceRows saved = table_->Read();
    if (!saved.failing.empty()) return KeepSound(std::move(saved));
    // A save that could not be read at the start is about to be written over by a game that never saw it.
    if (!saved.values.empty() && !changed_.empty()) {
        const fs::path copy = UnusedName("earlier");
        fs::copy_file(file_, copy);
        report_(
            fmt::format("The save {} can be read again; a copy of it is kept as {}", file_.string(), copy.string()));
    }
    values_.merge(saved.values);
    changed_.insert(saved.unchecked.begin(), saved.unchecked.end());
    loaded_ = true;
}

void PreferenceFile::KeepSound(PreferenceRows saved) {
    // Kept before the file goes aside, so that a folder that refuses the move does not leave the game without them.
    values_.merge(saved.values);
    loaded_ = true;
    for (const auto& [key, value] : values_) changed_.insert(key);
    MoveAside(
        fmt::format("{} {} its check", fmt::join(saved.failing, ", "), saved.failing.size() == 1 ? "fails" : "fail"));
    // The sound values go into a new file as the save is opened, so that a kill now does not lose them.
    table_ = std::make_unique<PreferenceTable>(file_);
}

bool PreferenceFile::Attempt(const std::function<void()>& work) {
    try {
        try {
            work();
        } catch (const DamagedSave& damage) {
            MoveAside(damage.what());
            work();
        }
        lastFailure_.clear();
        return true;
    } catch (const std::exception& error) {
        table_.reset();
        if (std::exchange(lastFailure_, error.what()) != error.what()) {
            report_(fmt::format("Cannot use the save {}: {}. It will be tried again", file_.string(), error.what()));
        }
        return false;
    }
}

void PreferenceFile::MoveAside(const std::string& reason) {
    table_.reset();
    const fs::path aside = UnusedName("damaged");
    fs::rename(file_, aside);
    std::error_code noJournal;
    fs::rename(file_.string() + "-journal", aside.string() + "-journal", noJournal);
    report_(fmt::format("The save {} is damaged ({}); it was moved to {}", file_.string(), reason, aside.string()));
}

fs::path PreferenceFile::UnusedName(std::string_view label) const {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.{}-{}", file_.string(), label, number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace nextstop
