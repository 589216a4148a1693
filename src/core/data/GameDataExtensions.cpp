#include "core/data/GameDataExtensions.h"

#include "platform/app/State.h"

namespace nextstop::GameDataExtensions {
namespace {

struct Database {
    bool initDataFlag = true;  ///< not opened yet
    GameDataStore store;
};

}  // namespace

void InitDataManager() {
    Database& database = State<Database>();
    if (std::exchange(database.initDataFlag, false) && !database.store.Open("game_data")) {
        Log::Error("Error initializing!");
    }
}

const GameDataStore& Store() {
    InitDataManager();
    return State<Database>().store;
}

const GameDataStore::Items& GetDataDictionary() {
    return Store().AllItems();
}

bool ExistKey(const std::string& key) {
    const bool exists = GetDataDictionary().contains(key);
    if (!exists) Log::Error("Null Item Of Target Key:{}", key);
    return exists;
}

std::vector<std::string> GetKeysList(const std::string& schema) {
    return Store().KeysOfSchema(schema);
}

}  // namespace nextstop::GameDataExtensions
