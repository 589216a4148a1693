/*
 * Finds or makes the one kept Main, reads the player's record through it on request, and answers
 * level questions from that record's nowlevel. A level index becomes a key such as "level3", and
 * the key is looked up through GameDataExtensions. Every question about the next level goes
 * through NextLevel, so asking one may also read the player's record.
 */
#include "core/data/Main.h"

#include "core/data/ItemKeys.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Singleton.h"

namespace nextstop {

using Data = GameDataExtensions;

void Main::Describe(Description<Main>& d) {
    d.ReadOnly("_mainSington", &InstanceSlot<Main>).ReadOnly("_userData", &Main::_userData);
    d.Method("Sington", &Main::Sington)
        .Method("GetUserData", &Main::GetUserData)
        .Method("GetKeysBySchema", &Main::GetKeysBySchema)
        .Method("GetLevelDataKey", &Main::GetLevelDataKey)
        .Method("GetNowLevelData", &Main::GetNowLevelData)
        .Method("GetNextLevelData", &Main::GetNextLevelData)
        .Method("IsLastLevel", &Main::IsLastLevel)
        .Method("CanShowSkipLevelButton", &Main::CanShowSkipLevelButton)
        .Method("SetNextLevelUnlock", &Main::SetNextLevelUnlock);
}

Main& Main::Sington() {
    Ref<Main>& instance = InstanceSlot<Main>();
    if (!instance) instance = CreateKeptObject("Main").Add<Main>();
    return *instance;
}

const std::shared_ptr<UserData>& Main::GetUserData() {
    // Looked up only while the held record is null or empty, so a read that finds nothing is tried
    // again on the next call.
    if (Data::IsNullOrEmpty(_userData)) Data::TryGetCustom(ItemKeys::UserData_UserData, _userData);
    return _userData;
}

std::vector<std::string> Main::GetKeysBySchema(const std::string& schemaName) const {
    return Data::GetKeysList(schemaName);
}

std::string Main::GetLevelDataKey(int levelIndex) {
    return fmt::format("level{}", levelIndex);
}

std::shared_ptr<LevelData> Main::GetNowLevelData(int levelIndex) const {
    std::shared_ptr<LevelData> level;
    Data::TryGetCustom(GetLevelDataKey(levelIndex), level);
    return level;
}

int Main::NextLevel() {
    // Widened to 64 bits before the addition: 4 gives 5, and a nowlevel at the int maximum stays
    // there instead of overflowing.
    return Saturate(int64_t{GetUserData()->nowlevel} + 1);
}

std::shared_ptr<LevelData> Main::GetNextLevelData() {
    return GetNowLevelData(NextLevel());
}

bool Main::IsLastLevel() {
    // With nowlevel 4 this asks whether "level5" exists.
    if (Data::ExistKey(GetLevelDataKey(NextLevel()))) return false;
    Log::Info(" Last Level");
    return true;
}

bool Main::CanShowSkipLevelButton() {
    const auto next = GetNextLevelData();
    // Worked out first because each later use of next depends on it: a missing record must not be
    // dereferenced.
    const bool exists = !Data::IsNullOrEmpty(next);
    Log::Info("{}", exists ? next->Key : " Last Level");
    if (exists && next->isunlcok) Log::Info("Next Level unlocked");

    const bool result = exists && !next->isunlcok;
    Log::Info("Can Show Skip Button : {} --> {} -> Time: {}", GetUserData()->nowlevel.Get(), ToText(result),
              RealTimeText());
    return result;
}

void Main::SetNextLevelUnlock() {
    if (const auto next = GetNextLevelData(); Data::IsNullOrEmpty(next)) {
        Log::Info(" Last Level");
    } else {
        // The field is a Saved, so a changed flag is stored at once if the record can save, and an
        // unlocked level causes no write.
        next->isunlcok = true;
    }
}

}  // namespace nextstop
