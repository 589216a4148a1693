/*
 * Draws markers and road pictures on a panel that can scroll and turn. AddPoint and AddMapKuai
 * create the images under `map`; a block is placed once, while FreashPoints passes each point to
 * Place on every frame. Place converts world X and Z to map units, pins the marker if asked, and
 * lets the player's point move `map` and turn `center`.
 */
#include "gameplay/minimap/MiniMap.h"

#include "platform/reflect/Text.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/Tweens.h"

namespace nextstop {
namespace {

using MiniPointType = MiniMapPoint::MiniPointType;

// Indexes into `limits`, so the scene must list the edges in this order. Limit reads them with
// at(), which throws if the list is too short.
enum Edge { kTop, kBottom, kLeft, kRightEdge };

/// The marker placed last, for the inspector.
struct WorkValues {
    Vec2 positionSave{0};
    Vec3 vec3Save{0};
    float angleSave = 0;
};

/// Entrances and exits get smaller markers. Only this spelling of "position" counts.
bool IsGateway(const std::string& name) {
    const auto hasAny = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(words, [&](const char* word) { return Contains(name, word); });
    };
    // A word from each group is needed: "Posiiton exit 2" passes, "Position exit 2" does not.
    return hasAny({"posiiton", "Posiiton"}) && hasAny({"entrance", "Entrance", "exit", "Exit"});
}

}  // namespace

void MiniMap::Describe(Description<MiniMap>& d) {
    d.Field("points", &MiniMap::points)
        .Field("limits", &MiniMap::limits)
        .Field("map", &MiniMap::map)
        .Field("center", &MiniMap::center)
        .Field("scale", &MiniMap::scale)
        .Field("centeroffset", &MiniMap::centeroffset)
        .Field("followPlayer", &MiniMap::followPlayer)
        .Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer)
        .Field("useRange", &MiniMap::useRange);
    // The last three live in WorkValues rather than in the map, so they are reached through
    // functions instead of members.
    d.State("playerPoint", &MiniMap::playerPoint)
        .State("single", &MiniMap::single)
        .State("range", &MiniMap::range)
        .State("rectTransform", &MiniMap::rectTransform)
        .State("positionSave", []() -> Vec2& { return State<WorkValues>().positionSave; })
        .State("vec3Save", []() -> Vec3& { return State<WorkValues>().vec3Save; })
        .State("angleSave", []() -> float& { return State<WorkValues>().angleSave; });
    d.Method("AddPoint", &MiniMap::AddPoint)
        .Method("RemovePoint", &MiniMap::RemovePoint)
        .Method("AddMapKuai", &MiniMap::AddMapKuai)
        .Method("FreashPoints", &MiniMap::FreashPoints);
}

Ref<MiniMap>& MiniMap::single() {
    return InstanceSlot<MiniMap>();
}

void MiniMap::OnCreate() {
    rectTransform = object();
    single() = *this;
}

void MiniMap::OnFrame() {
    // The range is in pixels, which change with the size of the screen.
    if (transform().WorldScale().y != measuredScale_) MeasureRange();
    FreashPoints();
}

void MiniMap::MeasureRange() {
    measuredScale_ = transform().WorldScale().y;
    // Half the panel's height, used as the circle's radius by Pinned: a top at 900 and a bottom at
    // 500 give 200.
    range = (Limit(kTop).y - Limit(kBottom).y) / 2;
}

Image& MiniMap::AddPicture(const Object& owner, const std::shared_ptr<Texture>& sprite, Vec2 size, Color color) {
    auto& picture = Object::Create(owner.name, &*map).Add<Image>();
    picture.sprite = sprite;
    picture.color = color;
    // The picture must not catch touches meant for the controls around or beneath it.
    picture.raycastTarget = false;
    picture.transform().SetSizeDelta(size);
    return picture;
}

void MiniMap::RemovePicture(Ref<Image>& picture) {
    // Removes the whole object that AddPicture made, not just its Image. The null handle lets
    // AddMapKuai accept the block again.
    if (picture) Destroy(picture->object());
    picture = nullptr;
}

void MiniMap::AddPoint(MiniMapPoint& point) {
    // Has to come before AddPicture, which takes the size from the point.
    if (IsGateway(point.object().name)) point.width = point.height = 20;
    // Points register both when enabled and on their first frame; the second call stops here, or
    // there would be two markers.
    if (std::ranges::count(points, &point, &Ref<MiniMapPoint>::Get) > 0) return;

    Image& marker = AddPicture(point.object(), point.pointSptite, {point.width, point.height}, point.uiColor);
    point.inMiniMapUI = marker;
    // Yoyo plays each fade backwards after it ends, so the marker pulses instead of jumping back
    // to its full colour.
    if (point.flashPoint)
        Tweens::Field(marker, marker.color.a, 0, 1).Loops(kLoopForever, LoopType::Yoyo).Eased(Ease::InOutSine);
    points.emplace_back(point);
    if (point.type != MiniPointType::Player) return;
    // Blocks are put at the front of the children and markers follow, so the difference is the
    // index of the first marker. With 5 blocks and 3 markers, this one included, it is 8 - 3 = 5:
    // after the road, before the other markers. The point must already be in the list for this to
    // come out right.
    marker.object().SetSiblingIndex(static_cast<int>(std::ssize(map->Children()) - std::ssize(points)));
    playerPoint = point;
}

void MiniMap::RemovePoint(MiniMapPoint& point) {
    if (std::erase(points, &point) > 0) RemovePicture(point.inMiniMapUI);
}

void MiniMap::AddMapKuai(MiniMapKuai& block) {
    if (block.inMiniMapUI) return;
    // Metres become design units: a side of 130 at scale 2 is 260.
    Image& picture = AddPicture(block.object(), block.mapSprite, block.size * scale, block.uiColor);
    const Transform& tile = block.transform();
    // The offset goes through the object's transform, so it turns along with the road.
    picture.transform().SetLocalPosition({ToMap(tile.PointToWorld({block.offset.x, 0, block.offset.y})), 0});
    // Yaw and the picture's Z angle run in opposite directions, hence the minus sign.
    picture.transform().SetLocalAngles({0, 0, -tile.Angles().y});
    // The front of the child list keeps the road ahead of the markers, which the index in AddPoint
    // relies on.
    picture.object().SetSiblingIndex(0);
    block.inMiniMapUI = picture;
}

void MiniMap::FreashPoints() {
    for (MiniMapPoint* point : points) {
        if (point && point->inMiniMapUI) Place(*point);
    }
}

void MiniMap::Place(MiniMapPoint& point) {
    Transform& marker = point.inMiniMapUI->transform();
    WorkValues& last = State<WorkValues>();
    const float yaw = point.transform().Angles().y;
    last.positionSave = centeroffset + ToMap(point.transform().Position());
    marker.SetAnchoredPosition(last.positionSave);
    marker.SetLocalAngles({0, 0, -yaw});
    if (point.alwaysShow) {
        // Pinning works on world positions, as the limits do. The marker is therefore placed by
        // its anchor first, then read back, limited and set again.
        last.vec3Save = Pinned(marker.Position());
        marker.SetPosition(last.vec3Save);
    }

    const bool isPlayer = point.type == MiniPointType::Player;
    // Moving the map by the opposite of the player's place brings the player to the middle: a
    // marker at (30, 40) puts the map at (-30, -40).
    if (followPlayer && isPlayer) map->transform().SetAnchoredPosition(-marker.AnchoredPosition());
    if (!isAngleFollowPlayer) return;
    if (isPlayer) {
        // The centre turns by yaw and the player's marker by -yaw, so the two cancel out: the map
        // turns while the marker keeps its direction on the panel.
        center->transform().SetLocalAngles({0, 0, yaw});
        if (!playerPoint) playerPoint = point;
    } else if (point.followPlayerRotation && playerPoint && playerPoint->inMiniMapUI) {
        // Taking the player's rotation cancels the turn of the centre for this marker too.
        marker.SetLocalRotation(playerPoint->inMiniMapUI->transform().LocalRotation());
    }
}

Vec3 MiniMap::Pinned(Vec3 position) const {
    // Moves from the centre towards the marker by at most the range. With a range of 200, a marker
    // 350 away stops at 200, and one 120 away stays where it is.
    if (useRange) return MoveTowards(center->transform().Position(), position, range);
    return {Clamp(position.x, Limit(kLeft).x, Limit(kRightEdge).x), Clamp(position.y, Limit(kBottom).y, Limit(kTop).y),
            position.z};
}

}  // namespace nextstop
