#pragma once

#include "core/data/Records.h"
#include "platform/app/Log.h"
#include "platform/scene/Component.h"
#include "platform/store/GameDataStore.h"

namespace nextstop {

/// Looks records up in the game database, which is opened at the first use. All of it is static; it is a component so
/// that tools can ask it too.
class GameDataExtensions : public Component {
public:
    static void Describe(Description<GameDataExtensions>& d);

    template <class T>
    using Records = std::vector<std::shared_ptr<T>>;

    /// Tries once; a failure is logged, and later lookups find nothing.
    static void InitDataManager();
    static const GameDataStore& Store();
    static const GameDataStore::Items& GetDataDictionary();
    /// Logs an error when it does not.
    static bool ExistKey(const std::string& key);

    /// How a missing item is recognised.
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
        return !record || record->Key.empty();
    }

    /// In database order.
    static std::vector<std::string> GetKeysList(const std::string& schema);

    template <class T>
    static std::vector<std::string> GetKeysList() {
        return GetKeysList(TypeName(typeid(T)));
    }

    template <class T>
    static std::vector<std::string> GetKeysList(const Records<T>& records) {
        std::vector<std::string> keys;
        for (const auto& record : records) keys.push_back(record->Key);
        return keys;
    }

    /// `record` is always set: for a missing item, to one with an empty Key.
    template <class T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& record) {
        auto built = std::make_shared<T>();
        const bool found = BuildRecord(*built, key, typeid(T));
        record = std::move(built);
        return found;
    }

    /// Null for a missing item.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        std::shared_ptr<T> record;
        return TryGetCustom(key, record) ? record : nullptr;
    }

    /// -1 when the list has no record of that key.
    template <class T>
    static int GetElementIndex(const Records<T>& records, const std::string& key) {
        if (key.empty()) {
            Log::Error("Data Key is null");
            return -1;
        }
        for (int i = 0; i < std::ssize(records); ++i) {
            if (IsNullOrEmpty(records[i])) {
                Log::Error("Error : list[{}] is null!", i);
            } else if (records[i]->Key == key) {
                return i;
            }
        }
        return -1;
    }

    template <class T>
    static int GetElementIndex(const Records<T>& records, const std::shared_ptr<T>& record) {
        return GetElementIndex(records, record ? record->Key : "");
    }

    template <class T>
    static std::shared_ptr<T> TryGetCustom(const Records<T>& records, const std::string& key) {
        const int index = GetElementIndex(records, key);
        return index < 0 ? nullptr : records[index];
    }

    template <class T>
    static bool TryGetCustom(const Records<T>& records, const std::string& key, std::shared_ptr<T>& record) {
        record = TryGetCustom(records, key);
        return record != nullptr;
    }

    /// Missing items are left out.
    template <class T>
    static Records<T> GetDataList(const std::vector<std::string>& keys) {
        Records<T> records;
        for (const std::string& key : keys) {
            if (auto record = TryGetCustom<T>(key)) records.push_back(std::move(record));
        }
        return records;
    }

    template <class T>
    static Records<T> GetDataList(const std::string& schema) {
        return GetDataList<T>(GetKeysList(schema));
    }

    template <class T>
    static Records<T> GetDataList() {
        return GetDataList<T>(GetKeysList<T>());
    }
};

}  // namespace nextstop
