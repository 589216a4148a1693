#pragma once

#include "core/data/GameDataExtensions.h"
#include "platform/scene/Component.h"

namespace nextstop {

/// Outlives the scenes, holds the one record of the player, and answers questions about the run of levels.
class Main : public Component {
public:
    static void Describe(Description<Main>& d);

    /// Made when there is none.
    static Main& Sington();

    const std::shared_ptr<UserData>& GetUserData();
    /// The player's record when it has been read, without reading it.
    const std::shared_ptr<UserData>& HeldUserData() const { return _userData; }
    std::vector<std::string> GetKeysBySchema(const std::string& schemaName) const;

    static std::string GetLevelDataKey(int levelIndex);
    /// For a level that does not exist, a record with an empty Key.
    std::shared_ptr<LevelData> GetNowLevelData(int levelIndex) const;
    std::shared_ptr<LevelData> GetNextLevelData();
    bool IsLastLevel();
    /// Only while there is a next level and it is still locked.
    bool CanShowSkipLevelButton();
    void SetNextLevelUnlock();

    void OnCreate() override { GameDataExtensions::InitDataManager(); }

private:
    int NextLevel();

    std::shared_ptr<UserData> _userData;
};

/// The player's record: `Player().money += 10`.
inline UserData& Player() {
    return *Main::Sington().GetUserData();
}

}  // namespace nextstop
