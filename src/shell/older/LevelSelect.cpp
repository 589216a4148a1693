/*
 * Fills the level scene by asking the list maker for an icon per level of the chosen map and
 * handing each icon its level, and draws an icon's stars by its lock and count.
 */
#include "shell/older/LevelSelect.h"

#include "core/flow/Loading.h"
#include "shell/Menus.h"

namespace nextstop {

void LevelIcon::Describe(Description<LevelIcon>& d) {
    d.Base<LevelIconBase>()
        .Field("star", &LevelIcon::star)
        .Field("lightStar", &LevelIcon::lightStar)
        .Field("darkStar", &LevelIcon::darkStar);
}

void LevelIcon::ShowStars() {
    star->transform().SetLocalScale(Vec3(islock ? 0 : 1));
    // With starCount 2, stars 0 and 1 are light and the rest dark.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < starCount ? lightStar : darkStar;
}

void LevelSelect::Describe(Description<LevelSelect>& d) {
    d.Field("maker", &LevelSelect::maker).Method("Back", &LevelSelect::Back);
}

void LevelSelect::OnFirstFrame() {
    const auto levels = LevelsOfChosenMap();
    const auto& icons = maker->MakeList(static_cast<int>(levels.size()));
    // Counts over levels, not icons, because MakeList makes one item even for none.
    for (size_t i = 0; i < levels.size(); ++i) icons[i]->Require<LevelIcon>().Show(*levels[i]);
}

void LevelSelect::Back() {
    Loading::LoadScene(kGarageScene);
}

}  // namespace nextstop
