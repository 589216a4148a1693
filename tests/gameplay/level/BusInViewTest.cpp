#include "LevelTest.h"
#include "gameplay/guide/MissionArrow.h"
#include "level-times/Career.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"

namespace nextstop {
namespace {

/// The longest that the bus may be out of sight behind the scenery: a glimpse past a lamp or a trunk is a moment, a
/// tree that swallows the bus for half a second in a bend is not.
constexpr double kLongestHidden = 0.5;

/// Where a segment from `from` meets a triangle, as a share of the segment, or none.
std::optional<float> Crossing(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(along, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(along, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float share = glm::dot(ac, q) / det;
    if (share <= 0 || share >= 1) return std::nullopt;
    return share;
}

bool SegmentTouches(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        if (std::abs(d) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - from[axis]) / d, t1 = (box.max[axis] - from[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

/// Casts, each frame, from the camera that draws the level to points all over the bus, against the triangles that the
/// renderer draws: the scenery, the traffic and the people, but not the ground, which is under the bus, nor the bus
/// and the arrow over it.
class Sightlines {
public:
    struct Figures {
        double longest = 0;      ///< s, the bus wholly hidden
        double share = 0;        ///< of the frames, wholly hidden
        double longestHalf = 0;  ///< s, half of the bus or more hidden
        double worstAt = 0;      ///< s after the watch began, where the longest run began
        std::string worstBy;     ///< what stood in the way then
        Vec3 worstWhere{};       ///< where the bus was
    };

    explicit Sightlines(ZuvCarControllerV2& bus) : bus_(bus) {
        Bounds local;
        const Mat4 toBus = glm::inverse(bus.transform().Matrix());
        for (const Ref<MeshRenderer>& part : bus.object().GetAllInChildren<MeshRenderer>()) {
            if (part->mesh) local.Add(part->mesh->bounds.Transformed(toBus * part->transform().Matrix()));
        }
        // A little inside the body, so that a ray that grazes a corner does not decide.
        const Vec3 centre = local.Center(), half = local.Size() * 0.4f;
        for (const float x : {-1.0f, 1.0f})
            for (const float y : {-1.0f, 1.0f})
                for (const float z : {-1.0f, 1.0f}) points_.push_back(centre + half * Vec3(x, y, z));
        points_.push_back(centre + Vec3(0, half.y, 0));
        points_.push_back(centre);
    }

    void Watch() {
        if (frame_ % 30 == 0) Gather();
        ++frame_;
        const Camera* camera = Camera::Main();
        if (!camera || !bus_.object().IsActive()) return;
        const Vec3 eye = camera->transform().Position();
        size_t hidden = 0;
        std::string by;
        for (const Vec3& local : points_) {
            if (const MeshRenderer* blocker = Blocker(eye, bus_.transform().PointToWorld(local))) {
                ++hidden;
                by = blocker->object().Path();
            }
        }
        ++watched_;
        halfRun_ = hidden * 2 >= points_.size() ? halfRun_ + 1 : 0;
        longestHalf_ = std::max(longestHalf_, halfRun_);
        if (hidden < points_.size()) {
            run_ = 0;
            return;
        }
        ++hiddenFrames_;
        if (run_++ == 0) {
            runStart_ = frame_;
            runBy_ = by;
            runWhere_ = bus_.transform().Position();
        }
        if (run_ > longest_) {
            longest_ = run_;
            figures_.worstAt = runStart_ * playtest::Driver::kFrame;
            figures_.worstBy = runBy_;
            figures_.worstWhere = runWhere_;
        }
    }

    Figures Result() const {
        Figures figures = figures_;
        figures.longest = longest_ * playtest::Driver::kFrame;
        figures.longestHalf = longestHalf_ * playtest::Driver::kFrame;
        figures.share = watched_ ? static_cast<double>(hiddenFrames_) / watched_ : 0;
        return figures;
    }

private:
    void Gather() {
        occluders_.clear();
        for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->mesh || renderer->mesh->Vertices().empty()) continue;
            const std::string& name = renderer->mesh->name;
            if (name.ends_with("#Road") || name.ends_with("#Land")) continue;
            // The arrow rides on the bus.
            if (!renderer->object().IsUnder(bus_.object())) occluders_.push_back(renderer.Get());
        }
    }

    const MeshRenderer* Blocker(Vec3 eye, Vec3 point) const {
        for (const MeshRenderer* renderer : occluders_) {
            if (!renderer->object().IsActive() || !SegmentTouches(renderer->WorldBounds(), eye, point)) continue;
            const Mat4 toLocal = glm::inverse(renderer->transform().Matrix());
            const Vec3 from = toLocal * Vec4(eye, 1), along = Vec3(toLocal * Vec4(point, 1)) - from;
            const std::vector<MeshVertex>& vertices = renderer->mesh->Vertices();
            const std::vector<uint32_t>& indices = renderer->mesh->Indices();
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                if (Crossing(from, along, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                             vertices[indices[i + 2]].position))
                    return renderer;
            }
        }
        return nullptr;
    }

    ZuvCarControllerV2& bus_;
    std::vector<Vec3> points_;
    std::vector<const MeshRenderer*> occluders_;
    int64_t frame_ = 0, watched_ = 0, hiddenFrames_ = 0, run_ = 0, longest_ = 0, runStart_ = 0;
    size_t halfRun_ = 0, longestHalf_ = 0;
    std::string runBy_;
    Vec3 runWhere_{};
    Figures figures_;
};

// The watch sees what a player sees: an oak planted between the camera and the bus hides it, one beside the line
// does not, and neither does the bus's own arrow.
TEST_F(LevelTest, TheWatchSeesATreeBetweenTheCameraAndTheBus) {
    Play();
    PutBus(2.5f, 20);
    Step(3);
    Sightlines sight(bus());
    const auto watch = [&](Vec3 at) {
        Object& oak = Instantiate("Props/town/Oak");
        oak.transform().SetPosition(at);
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames();
            sight.Watch();
        }
        Destroy(oak);
        StepFrames();
        return sight.Result();
    };
    const Vec3 eye = Camera::Main()->transform().Position(), bus = Vec3(2.5f, 0, 20);
    const Vec3 between = glm::mix(bus, Vec3(eye.x, 0, eye.z), 0.75f);
    EXPECT_EQ(watch(between + Vec3(12, 0, 0)).longest, 0);
    const Sightlines::Figures hidden = watch(between);
    EXPECT_GT(hidden.longest, 0.9);
    EXPECT_THAT(hidden.worstBy, testing::HasSubstr("Oak"));
}

struct Drive {
    int level;
    std::string driver;  ///< "" for the autopilot
    int cameraTaps = 0;  ///< on the camera button: 1 is the view from above
};

class BusInView : public LevelTest, public testing::WithParamInterface<Drive> {};

// From the start to the win, whoever drives, nothing that the level stands beside the road hides the bus for longer
// than a moment.
TEST_P(BusInView, NothingHidesTheBusForLong) {
    const Drive& drive = GetParam();
    if (drive.level == career::LevelCount()) AllowErrors(fmt::format("level{}", career::LevelCount() + 1));
    if (!drive.driver.empty()) {
        std::erase(options.settings, "ads.fill=none");
        options.seed = 1;
        Restart();
    }
    career::Choose(drive.level, {1});
    Do("load", "ingame");
    StepFrames();
    for (int tap = 0; tap < drive.cameraTaps; ++tap) Do("tap", "CarParkGameRule.CameraNextChange");
    Sightlines sight(bus());
    const auto frame = game().runFrame;
    game().runFrame = [&](double seconds) {
        frame(seconds);
        sight.Watch();
    };
    const Value outcome = drive.driver.empty() ? Do("drive", 300) : Do("drive", 400, drive.driver);
    game().runFrame = frame;
    const Sightlines::Figures figures = sight.Result();
    RecordProperty("longestHidden", fmt::format("{:.2f}", figures.longest));
    RecordProperty("shareHidden", fmt::format("{:.4f}", figures.share));
    RecordProperty("longestHalfHidden", fmt::format("{:.2f}", figures.longestHalf));
    EXPECT_LT(figures.longest, kLongestHidden)
        << fmt::format("hidden {:.2f} s from {:.2f} s on, at ({:.0f}, {:.0f}, {:.0f}), by {}; {:.1f}% of the time",
                       figures.longest, figures.worstAt, figures.worstWhere.x, figures.worstWhere.y,
                       figures.worstWhere.z, figures.worstBy, figures.share * 100);
    EXPECT_EQ(outcome, Value("won")) << rule().failStr;
}

std::vector<Drive> Drives() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers make a drive many times slower: one level of each map.
    return {{1, ""}, {11, ""}, {21, ""}, {31, ""}};
#endif
    std::vector<Drive> drives;
    for (int level = 1; level <= career::LevelCount(); ++level) {
        drives.push_back({level, ""});
        drives.push_back({level, "", 1});
    }
    for (int level = 1; level <= 10; ++level) drives.push_back({level, "novice"});
    return drives;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BusInView, testing::ValuesIn(Drives()), [](const auto& info) {
    return fmt::format("level{}{}{}", info.param.level, info.param.driver.empty() ? "" : "_" + info.param.driver,
                       info.param.cameraTaps ? "_fromAbove" : "");
});

}  // namespace
}  // namespace nextstop
