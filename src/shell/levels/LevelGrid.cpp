/*
 * Shows the chosen map's levels on a fixed set of icons, reusing them each time the grid is
 * refreshed.
 */
#include "shell/levels/LevelGrid.h"

namespace nextstop {

void _LevelIcon::Describe(Description<_LevelIcon>& d) {
    d.Base<LevelIconBase>().Field("newMark", &_LevelIcon::newMark);
}

void _LevelIcon::ShowStars() {
    // With two stars earned, images 0 and 1 light up; a locked level lights none.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetEnabled(!islock && i < starCount);
    SetActive(newMark, !islock && starCount == 0);
}

void _LevelSelect::Describe(Description<_LevelSelect>& d) {
    d.Field("levelList", &_LevelSelect::levelList).Method("freshLevels", &_LevelSelect::freshLevels);
}

void _LevelSelect::freshLevels() {
    const auto levels = LevelsOfChosenMap();
    for (size_t i = 0; i < levelList.size(); ++i) {
        levelList[i]->SetActive(i < levels.size());
        // Levels beyond the last icon aren't shown.
        if (i < levels.size()) levelList[i]->Require<_LevelIcon>().Show(*levels[i]);
    }
}

}  // namespace nextstop
