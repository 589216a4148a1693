/*
 * Selects the levels of the player's map and gives level icons their common behaviour. Show takes
 * number, stars and lock from a record, and a click on an open icon stores the number before it
 * loads the level scene.
 */
#include "shell/levels/LevelIconBase.h"

#include "core/data/Main.h"
#include "core/flow/Loading.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Text.h"
#include "shell/Menus.h"

namespace nextstop {

std::vector<std::shared_ptr<LevelData>> LevelsOfChosenMap() {
    auto levels = GameDataExtensions::GetDataList<LevelData>();
    // Thins out only the local list; the records stay as they are.
    std::erase_if(levels, [](const auto& level) { return level->belongscene.Get() != Player().nowScene.Get(); });
    return levels;
}

void LevelIconBase::Describe(Description<LevelIconBase>& d) {
    using Self = LevelIconBase;
    d.Field("levelText", &Self::levelText)
        .Field("lockimage", &Self::lockimage)
        .Field("stars", &Self::stars)
        .Field("level", &Self::level)
        .Field("starCount", &Self::starCount)
        .Field("islock", &Self::islock);
    d.Method("SetLock", &Self::SetLock).Method("SetUnLock", &Self::SetUnLock).Method("OnClick", &Self::OnClick);
}

void LevelIconBase::Show(const LevelData& data) {
    // Skips the five letters of "level" without checking them: "level12" gives 12, and a rest that
    // is no number gives 0.
    level = ParseInt(data.Key.substr(std::string_view("level").size())).value_or(0);
    starCount = data.nowStars;
    // Comes last because it ends in ShowStars, which reads the star count.
    SetLocked(!data.isunlcok);
}

void LevelIconBase::SetLocked(bool locked) {
    islock = locked;
    lockimage->SetEnabled(locked);
    levelText->SetEnabled(!locked);
    if (!locked) levelText->text = std::to_string(level);
    ShowStars();
}

void LevelIconBase::OnClick() {
    Audio::PlaySound("Menu_Click01");
    if (islock) return;
    Player().nowlevel = level;
    Loading::LoadScene(kLevelScene);
}

}  // namespace nextstop
