/*
 * Looks a key up in the game database's types, one after another, and gives the first match as a
 * table.
 */
#include "core/data/GameDataExtensions.h"
#include "playtest/Commands.h"

namespace nextstop::playtest {
namespace {

template <class Schema, class... Others>
Value RecordTable(const std::string& key) {
    if (std::ranges::count(GameDataExtensions::GetKeysList<Schema>(), key) > 0) {
        return GameDataExtensions::TryGetCustom<Schema>(key)->ToTable();
    }
    // A key listed under two types goes to the earlier one in Record's list. The recursion must
    // end at compile time, as RecordTable cannot be instantiated without a type.
    if constexpr (sizeof...(Others) > 0) return RecordTable<Others...>(key);
    throw DataError(fmt::format("the game database has no item \"{}\"", key));
}

Value Record(Driver&, Arguments arguments) {
    return RecordTable<UserData, Car, Item, LevelData, SceneData, UnlockType>(arguments[0].AsText());
}

}  // namespace

void AddRecordCommands(Commands& commands) {
    commands["record"] = {1, 1, Record, false};
}

}  // namespace nextstop::playtest
