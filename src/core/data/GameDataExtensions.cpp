/*
 * Opens the game database at the first lookup and offers the lookups to tools by name. Game code
 * calls the templates in the header with a record type; tools can only send text, so Describe
 * turns the name of a type into the type itself and answers with plain values. Lookups in either
 * form reach the database through Store, which makes sure that it has been opened.
 */
#include "core/data/GameDataExtensions.h"

#include "platform/app/State.h"
#include "platform/reflect/Text.h"

namespace nextstop {
namespace {

struct Database {
    bool initDataFlag = true;  ///< not opened yet
    GameDataStore store;
};

using Data = GameDataExtensions;

// Carries a record type as an argument without building a record.
template <class T>
struct Schema {
    using Type = T;
};

/// Runs `use` with the record type of that name, for the operations that tools reach by name.
template <class Use>
Value WithRecordType(const std::string& type, const Use& use) {
    // Tries the types in order and stops calling `use` after the first match. `use` is compiled
    // for each type listed, so it must work for them all. A null Value from it still counts as a
    // match, because the optional is then set.
    const auto tryEach = [&]<class... Types>(Schema<Types>...) {
        std::optional<Value> result;
        ((!result && type == TypeName(typeid(Types)) ? void(result = use(Schema<Types>{})) : void()), ...);
        return result;
    };
    // A new record type must be added to this list before tools can name it.
    if (auto result = tryEach(Schema<UserData>{}, Schema<Car>{}, Schema<Item>{}, Schema<LevelData>{},
                              Schema<SceneData>{}, Schema<UnlockType>{})) {
        return *std::move(result);
    }
    throw DataError(fmt::format("\"{}\" is not a record type", type));
}

template <class T>
Value Tables(const Data::Records<T>& records) {
    Value::List tables;
    for (const auto& record : records) tables.push_back(record->ToTable());
    return tables;
}

/// Of each key, the record, or one with an empty Key.
template <class T>
Data::Records<T> Looked(const std::vector<std::string>& keys) {
    Data::Records<T> records;
    // Adds one entry for each key, found or not, so the positions stay those of `keys`. With "a",
    // a missing "b" and "c", the record "c" keeps index 2, where GetDataList would drop "b" and
    // move it to 1.
    for (const std::string& key : keys) Data::TryGetCustom(key, records.emplace_back());
    return records;
}

}  // namespace

void GameDataExtensions::Describe(Description<GameDataExtensions>& d) {
    using Self = GameDataExtensions;
    using Keys = std::vector<std::string>;
    // Given by reference: once set back to true, the next lookup opens the database again.
    d.State("initDataFlag", [](Self&) -> bool& { return State<Database>().initDataFlag; });
    d.Method("InitDataManager", &InitDataManager)
        .Method("ExistKey", &ExistKey)
        .Method("GetDataDictionary",
                [](Self&) {
                    Value::Table items(GetDataDictionary().begin(), GetDataDictionary().end());
                    // Sorted by key, so that the answer does not depend on the order in which the
                    // dictionary is walked.
                    std::ranges::sort(items, {}, &Value::Table::value_type::first);
                    return Value(std::move(items));
                })
        .Method("GetKeysList", [](Self&, const std::string& schema) { return GetKeysList(schema); });
    // Records are named by their type, and given as the key of each.
    d.Method("TryGetCustom",
             [](Self&, const std::string& type, const std::string& key) {
                 return WithRecordType(type, [&]<class T>(Schema<T>) {
                     const auto record = TryGetCustom<T>(key);
                     return record ? record->ToTable() : Value();
                 });
             })
        .Method("IsNullOrEmpty",
                [](Self&, const std::string& type, const std::string& key) {
                    // Looked gives one record for the one key, so front() has something to return
                    // even when the item is missing.
                    return WithRecordType(
                        type, [&]<class T>(Schema<T>) { return Value(IsNullOrEmpty(Looked<T>({key}).front())); });
                })
        .Method("GetDataList",
                [](Self&, const std::string& type) {
                    return WithRecordType(type, []<class T>(Schema<T>) { return Tables(GetDataList<T>()); });
                })
        .Method("GetDataList",
                [](Self&, const std::string& type, const Keys& keys) {
                    return WithRecordType(type, [&]<class T>(Schema<T>) { return Tables(GetDataList<T>(keys)); });
                })
        .Method("GetElementIndex", [](Self&, const std::string& type, const Keys& records, const std::string& key) {
            return WithRecordType(type,
                                  [&]<class T>(Schema<T>) { return Value(GetElementIndex(Looked<T>(records), key)); });
        });
}

void GameDataExtensions::InitDataManager() {
    Database& database = State<Database>();
    // The flag is cleared before opening, whatever comes of it, so a database that fails to open
    // is not tried and logged again at each lookup.
    if (std::exchange(database.initDataFlag, false) && !database.store.Open("game_data")) {
        Log::Error("Error initializing!");
    }
}

const GameDataStore& GameDataExtensions::Store() {
    // After the first call this costs no more than a look at the flag.
    InitDataManager();
    return State<Database>().store;
}

const GameDataStore::Items& GameDataExtensions::GetDataDictionary() {
    return Store().AllItems();
}

bool GameDataExtensions::ExistKey(const std::string& key) {
    // Asks the dictionary only and builds no record, so no saved values are read.
    const bool exists = GetDataDictionary().contains(key);
    if (!exists) Log::Error("Null Item Of Target Key:{}", key);
    return exists;
}

std::vector<std::string> GameDataExtensions::GetKeysList(const std::string& schema) {
    return Store().KeysOfSchema(schema);
}

}  // namespace nextstop
