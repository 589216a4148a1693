#pragma once

#include "gameplay/minimap/MiniMapPoint.h"

namespace nextstop {

/// The level from above. `map` holds the pictures and scrolls; it lies in `center`, which turns.
class MiniMap : public Component {
public:
    static void Describe(Description<MiniMap>& d);
    static Ref<MiniMap>& single();
    /// Takes a marker or a block off the map. The handle is null at once, so that a new one can follow in this frame.
    static void RemovePicture(Ref<Image>& picture);

    std::vector<Ref<MiniMapPoint>> points;
    Ref<MiniMapPoint> playerPoint;
    /// The panel's top, bottom, left and right edges.
    std::vector<Ref<Object>> limits;
    Ref<Object> map;
    Ref<Object> center;
    float scale = 1;       ///< design units for a metre
    Vec2 centeroffset{0};  ///< where the world's origin lies on `map`
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    /// Markers are pinned to a circle, not to the rectangle of `limits`.
    bool useRange = false;
    float range = 1;  ///< pixels: half the way from the bottom limit to the top one
    Ref<Object> rectTransform;

    void AddPoint(MiniMapPoint& point);
    void RemovePoint(MiniMapPoint& point);
    void AddMapKuai(MiniMapKuai& block);
    void FreashPoints();

    void OnCreate() override;
    void OnFirstFrame() override { MeasureRange(); }
    void OnFrame() override;

private:
    Image& AddPicture(const Object& owner, const std::shared_ptr<Texture>& sprite, Vec2 size, Color color);
    Vec3 Limit(int index) const { return limits.at(index)->transform().Position(); }
    void MeasureRange();
    Vec2 ToMap(Vec3 world) const { return Vec2(world.x, world.z) * scale; }
    Vec3 Pinned(Vec3 position) const;
    void Place(MiniMapPoint& point);

    float measuredScale_ = 0;
};

}  // namespace nextstop
