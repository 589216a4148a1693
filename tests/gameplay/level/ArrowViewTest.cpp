/*
 * Plays whole levels on the autopilot at several screen sizes and compares, after each frame, the
 * box around the projected guide arrow with the boxes of the touch controls. The test wraps the
 * game's runFrame, so the check runs inside the long drive command and not after it. OnScreen and
 * Buttons supply the two sides, both in screen pixels. Counts kept per camera then prove that the
 * arrow was really looked at, since an arrow that never showed would also cover nothing.
 */
#include "LevelTest.h"
#include "gameplay/guide/MissionArrow.h"
#include "level-times/Career.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"

namespace nextstop {
namespace {

/// The arrow's outline on the screen, from its triangles; none while it is not drawn or is behind the camera.
std::optional<Rect> OnScreen(const MissionArrow& arrow) {
    const auto* renderer = arrow.object().Get<MeshRenderer>();
    if (!renderer || !renderer->IsEnabled() || arrow.transform().LocalScale().x == 0) return std::nullopt;
    const Camera& camera = *Camera::Main();
    Rect outline{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const MeshVertex& vertex : renderer->mesh->Vertices()) {
        const Vec3 point = camera.WorldToScreen(arrow.transform().PointToWorld(vertex.position));
        // One vertex at or before the near plane drops the whole outline, because a point behind
        // the camera projects to a meaningless place and would stretch the box.
        if (point.z <= camera.nearClip) return std::nullopt;
        outline = {glm::min(outline.min, Vec2(point)), glm::max(outline.max, Vec2(point))};
    }
    const Rect screen = camera.PixelRect();
    // Clipping comes after the overlap test; on a box wholly off the screen it would give a
    // minimum beyond the maximum.
    if (!Overlap(outline, screen)) return std::nullopt;
    return Rect{glm::max(outline.min, screen.min), glm::min(outline.max, screen.max)};
}

/// Everything on the driving screen that answers a touch.
std::vector<std::pair<std::string, Rect>> Buttons() {
    std::vector<std::pair<std::string, Rect>> buttons;
    const Object* hud = nullptr;
    // The root object is taken and the search stops there; the second search returns false
    // throughout, so it visits the whole world.
    SearchWorld(Inactive::Skip,
                [&](Object& object) { return !object.Parent() && object.name == "Hud" && (hud = &object); });
    if (!hud) return buttons;
    SearchWorld(Inactive::Skip, [&](Object& object) {
        if (!object.IsUnder(*hud)) return false;
        for (const Component* component : object.Components()) {
            if (component->IsEnabled() && dynamic_cast<const PointerHandler*>(component)) {
                buttons.emplace_back(object.Path(), ScreenBounds(object.transform()));
                // An object with two enabled handlers is still listed once.
                break;
            }
        }
        return false;
    });
    return buttons;
}

struct Size {
    int width, height;
};

struct Trip {
    int level;
    int bus;
};

class ArrowView : public LevelTest, public testing::WithParamInterface<std::tuple<Size, Trip>> {};

// On a phone's screen, a narrow one and a wide one, from the chase camera and from the door while a passenger boards,
// the guide arrow never lies over a control.
TEST_P(ArrowView, TheArrowNeverCoversAButton) {
    const auto& [size, trip] = GetParam();
    // The size has to be in the options before Restart, which starts the game anew with them.
    options.width = size.width;
    options.height = size.height;
    Restart();
    career::Choose(trip.level, {trip.bus});
    Do("load", "ingame");
    StepFrames();
    const Ref<MissionArrow> arrow = The<MissionArrow>();
    std::map<std::string, int> frames, shown;
    std::vector<std::string> covered;
    const auto frame = game().runFrame;
    game().runFrame = [&](double seconds) {
        frame(seconds);
        // The arrow goes away after the last guide point, while the drive still has frames to run.
        if (!arrow) return;
        ++frames[camera()];
        const std::optional<Rect> outline = OnScreen(*arrow);
        if (!outline) return;
        ++shown[camera()];
        for (const auto& [name, rect] : Buttons()) {
            // Five entries are enough for a failure message; without the cap a lasting overlap
            // would add one each frame.
            if (Overlap(*outline, rect) && covered.size() < 5)
                covered.push_back(fmt::format("{} in {}, {:.1f} s left", name, camera(), rule().time));
        }
    };
    EXPECT_EQ(Do("drive", 300), Value("won"));
    // The wrapper holds references to this test's locals, so the plain function must be back
    // before they go out of scope.
    game().runFrame = frame;
    EXPECT_THAT(covered, testing::IsEmpty());
    EXPECT_GT(shown["Camera1"], 600);
    EXPECT_GT(frames["Camera2"], 60) << "it was watched from the door";
}

// Three sizes times nine trips make 27 tests, with names such as level11_car1_854x480.
INSTANTIATE_TEST_SUITE_P(Screens, ArrowView,
                         testing::Combine(testing::Values(Size{1280, 720}, Size{854, 480}, Size{1680, 720}),
                                          // A level of each map, and each bus, whose arrows hang at different heights.
                                          testing::Values(Trip{1, 1}, Trip{11, 1}, Trip{21, 1}, Trip{31, 1}, Trip{1, 2},
                                                          Trip{1, 3}, Trip{1, 4}, Trip{1, 5}, Trip{1, 6})),
                         [](const auto& info) {
                             const Size size = std::get<0>(info.param);
                             const Trip trip = std::get<1>(info.param);
                             return fmt::format("level{}_car{}_{}x{}", trip.level, trip.bus, size.width, size.height);
                         });

}  // namespace
}  // namespace nextstop
