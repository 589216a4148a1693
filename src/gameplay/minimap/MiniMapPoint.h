#pragma once

#include "platform/canvas/graphics/Image.h"

// What an object puts on the scene's minimap while it is enabled. Without a minimap they do nothing.
namespace nextstop {

/// A marker that follows its object.
class MiniMapPoint : public Component {
public:
    static void Describe(Description<MiniMapPoint>& d);

    enum class MiniPointType { Player, Other };
    BOOST_DESCRIBE_NESTED_ENUM(MiniPointType, Player, Other)

    MiniPointType type = MiniPointType::Other;
    std::shared_ptr<Texture> pointSptite;
    Ref<Image> inMiniMapUI;
    Color uiColor = kWhite;
    /// Stays on the panel's edge when its object is out of range.
    bool alwaysShow = true;
    bool flashPoint = false;
    /// Stays upright on a turning map.
    bool followPlayerRotation = true;
    float width = 32, height = 32;

    void OnEnable() override { Register(); }
    void OnFirstFrame() override { Register(); }
    void OnDisable() override;

private:
    void Register();
};

/// A picture of a piece of road, fixed where its object stands.
class MiniMapKuai : public Component {
public:
    static void Describe(Description<MiniMapKuai>& d);

    Vec2 size{130};  ///< metres
    Vec2 offset{0};  ///< of its centre, along the object's X and Z
    Ref<Image> inMiniMapUI;
    Color uiColor = kWhite;
    std::shared_ptr<Texture> mapSprite;

    void OnEnable() override { Register(); }
    void OnFirstFrame() override { Register(); }
    void OnDisable() override;

private:
    void Register();
};

}  // namespace nextstop
