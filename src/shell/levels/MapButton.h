#pragma once

#include "core/data/Records.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/Text.h"
#include "services/rewards/SDKComponent.h"

namespace nextstop {

/// What the buttons of both map screens show.
class MapButton : public SDKComponent {
public:
    static constexpr char kBuyQuestion[] = "Do you wanna unlock this MAP?";

    static void Describe(Description<MapButton>& d);

    Ref<Text> sceneName;
    Ref<Image> view, lockImage;
    /// The highlight of the chosen one.
    Ref<Image> outLine;
    std::shared_ptr<SceneData> data;

    /// Whether it is the player's saved map.
    bool IsChosen() const;

protected:
    void Show(std::shared_ptr<SceneData> map, Color lockedTint);
};

/// A map on the level-select screen.
class _SceneButton : public MapButton {
public:
    static void Describe(Description<_SceneButton>& d);

    void LoadData(std::shared_ptr<SceneData> map) { Show(std::move(map), kWhite * 0.5f); }
    /// Makes it the player's map, even while it is locked.
    void OnClick();
};

}  // namespace nextstop
