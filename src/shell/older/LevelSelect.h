#pragma once

#include "shell/levels/LevelIconBase.h"
#include "shell/older/LevelListMaker.h"

namespace nextstop {

/// A level in the older level scene.
class LevelIcon : public LevelIconBase {
public:
    static void Describe(Description<LevelIcon>& d);

    /// Holds the stars.
    Ref<Image> star;
    std::shared_ptr<Texture> lightStar, darkStar;

private:
    void ShowStars() override;
};

/// The older level scene: the chosen map's levels, on pages.
class LevelSelect : public Component {
public:
    static void Describe(Description<LevelSelect>& d);

    Ref<LevelListMaker> maker;

    void Back();

    void OnFirstFrame() override;
};

}  // namespace nextstop
