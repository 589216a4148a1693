/*
 * Loads a data file into two indexes, fields by key and keys by schema, and answers lookups from
 * them.
 */
#include "platform/store/GameDataStore.h"

#include "platform/app/Log.h"
#include "platform/reflect/DataFile.h"

namespace nextstop {

bool GameDataStore::Open(const std::string& resource) {
    *this = {};
    file_ = resource + ".json";
    return Guarded("Opening " + file_, [&] {
        // Filled aside and moved in when whole, so an error halfway leaves no partial data.
        GameDataStore read;
        const auto data = Resources::Get<DataFile>(resource);
        read.file_ = data->file.string();
        for (const auto& [schema, items] : data->root.AsTable()) {
            for (const auto& [key, fields] : items.AsTable()) {
                if (!fields.IsTable()) fields.Reject("the fields of " + key);
                // Keys are unique across schemas too: "x" under both "A" and "B" throws.
                if (!read.items_.emplace(key, fields).second) throw DataError(key + " is there twice");
                read.keysBySchema_[schema].push_back(key);
            }
        }
        *this = std::move(read);
    });
}

// The pointer leads into items_, so it ends with the next Open().
const Value* GameDataStore::ItemFields(const std::string& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? nullptr : &found->second;
}

std::vector<std::string> GameDataStore::KeysOfSchema(const std::string& schema) const {
    const auto found = keysBySchema_.find(schema);
    return found == keysBySchema_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace nextstop
