#include "core/data/GameDataExtensions.h"

#include "platform/app/State.h"

namespace nextstop {
namespace {

struct Database {
    bool initDataFlag = true;  ///< not opened yet
    GameDataStore store;
};

}  // namespace

void GameDataExtensions::Describe(Description<GameDataExtensions>& d) {
    d.State("initDataFlag", [](GameDataExtensions&) -> bool& { return State<Database>().initDataFlag; });
    d.Method("InitDataManager", &InitDataManager)
        .Method("ExistKey", &ExistKey)
        .Method("GetKeysList", [](GameDataExtensions&, const std::string& schema) { return GetKeysList(schema); });
}

void GameDataExtensions::InitDataManager() {
    Database& database = State<Database>();
    if (std::exchange(database.initDataFlag, false) && !database.store.Open("game_data")) {
        Log::Error("Error initializing!");
    }
}

const GameDataStore& GameDataExtensions::Store() {
    InitDataManager();
    return State<Database>().store;
}

const GameDataStore::Items& GameDataExtensions::GetDataDictionary() {
    return Store().AllItems();
}

bool GameDataExtensions::ExistKey(const std::string& key) {
    const bool exists = GetDataDictionary().contains(key);
    if (!exists) Log::Error("Null Item Of Target Key:{}", key);
    return exists;
}

std::vector<std::string> GameDataExtensions::GetKeysList(const std::string& schema) {
    return Store().KeysOfSchema(schema);
}

}  // namespace nextstop
