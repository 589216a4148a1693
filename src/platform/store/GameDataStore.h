#pragma once

#include <unordered_map>

#include "platform/reflect/Value.h"

namespace nextstop {

/// The game database: items with fields, each of one schema. Its file is {"Schema": {"itemKey": {fields...}}}.
class GameDataStore {
public:
    /// Field tables by item key.
    using Items = std::unordered_map<std::string, Value>;

    /// Reads content/data/<resource>.json. A failure is logged, and leaves the store empty.
    bool Open(const std::string& resource);

    const Items& AllItems() const { return items_; }
    /// The file that was read, for messages; "<resource>.json" when there is none.
    const std::string& FileName() const { return file_; }
    /// Null when there is no such item.
    const Value* ItemFields(const std::string& key) const;
    /// In the order of the file.
    std::vector<std::string> KeysOfSchema(const std::string& schema) const;

private:
    std::string file_;
    Items items_;
    std::unordered_map<std::string, std::vector<std::string>> keysBySchema_;
};

}  // namespace nextstop
