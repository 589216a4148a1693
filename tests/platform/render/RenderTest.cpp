/*
 * Draws small scenes into a 200x100 picture and checks its pixels, its draw counts and what the
 * components report. The fixture restarts the game with a model of its own and then spawns the
 * camera. A test places and changes cubes, and Drawn and ColorAt each take a fresh picture, so a
 * change counts without a step. With the 90 degree view, a metre at a depth of z spans 50 / z
 * pixels.
 */
#include "bake/mesh/Kit.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/SkidTrail.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class Watcher : public Component, public VisibilityListener {
public:
    static void Describe(Description<Watcher>&) {}
    void OnBecameVisible() override { seen += '+'; }
    void OnBecameInvisible() override { seen += '-'; }

    std::string seen;
};

/// A camera at the origin that looks along +Z at a black 200x100 screen, and the model "Cube", tiled by the metre.
class RenderTest : public GameTest {
protected:
    RenderTest() {
        std::filesystem::create_directories(content_.Path() / "models");
        bake::Model cube(bake::Box({1, 1, 1}).Tiled(1), "Test/Red");
        // The far mesh is a panel of two triangles against the box's twelve, so a triangle count
        // tells which of them was drawn.
        cube.Add("Model.far", bake::Panel({1, 1}).Turned(0, 180)).Write(content_.Path() / "models/Cube.glb");
        options.extraContent.push_back(content_.Path());
        options.width = 200;
        options.height = 100;
        Restart();
        camera = Spawn(R"({"tag": "MainCamera", "Camera": {"fieldOfView": 90, "backgroundColor": "#000000"}})")
                     .Get<Camera>();
    }

    MeshRenderer& Cube(Vec3 position, Object* parent = nullptr) {
        Object& object =
            Spawn(R"({"MeshRenderer": {"mesh": "Cube", "materials": ["Test/Red"], "isStatic": true}})", parent);
        object.transform().SetPosition(position);
        return object.Require<MeshRenderer>();
    }

    Bitmap Picture() { return State<Device>().Capture(); }
    /// The colour drawn where the camera says that a point is.
    glm::ivec3 ColorAt(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        // Screen y runs up from the bottom, but the picture's rows run down from the top: a y of
        // 62.5 lands in row 99 - 62 = 37. The point must lie on the screen, as nothing here clamps
        // the pixel.
        return Picture().At(static_cast<int>(pixel.x), 99 - static_cast<int>(pixel.y));
    }
    GlContext::Counts Drawn() {
        Picture();
        return GlContext::Current()->counts;
    }

    const glm::ivec3 red{255, 0, 0}, black{0};
    Ref<Camera> camera;

private:
    playtest::TemporaryFolder content_;
};

TEST_F(RenderTest, ScreenAndWorldAgreeWithThePicture) {
    EXPECT_EQ(Camera::Main(), camera.Get());
    // At a depth of 4 a metre spans 12.5 pixels, counted from the centre at (100, 50): 100 + 2 *
    // 12.5 = 125 and 50 + 12.5 = 62.5. The third value is the depth.
    EXPECT_LT(glm::distance(camera->WorldToScreen({2, 1, 4}), Vec3(125, 62.5f, 4)), 1e-3f);

    const Vec3 place{3, 2, 6};
    Cube(place);
    camera->transform().SetPose({1, 0, 0}, FromEuler({-5, 10, 0}));
    camera->viewport = {0.25f, 0, 0.75f, 0.8f};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->WorldToScreen(place);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(pixel), place), 1e-3f);
        const Camera::Sightline ray = camera->ScreenToRay(pixel);
        EXPECT_LT(Angle(ray.direction, place - ray.origin), 0.1f);
        EXPECT_EQ(ColorAt(place), red);
        EXPECT_EQ(ColorAt(place - kUp * 2.0f), black);
    }
}

TEST_F(RenderTest, TheEdgesOfTheWorldAreSmoothedAndItsFlatPartsLeftAlone) {
    MeshRenderer& cube = Cube({0, 0, 4});
    cube.transform().SetLocalAngles({0, 0, 30});
    const Bitmap picture = Picture();

    // Along a slanted edge some pixels lie between the cube and the background; inside and outside they are exact.
    int between = 0;
    for (const Rgba8& pixel : picture.pixels) {
        if (pixel.r > 0 && pixel.r < 255 && pixel.g == 0 && pixel.b == 0) ++between;
    }
    // The front face is 3.5 m away, where a metre spans some 14 pixels, so its outline is about 57
    // pixels long. Without smoothing, none of them would be in between.
    EXPECT_GT(between, 20);
    EXPECT_EQ(ColorAt({0, 0, 4}), red);
    EXPECT_EQ(ColorAt({0, 2, 4}), black);
}

TEST_F(RenderTest, AFinePatternSeenSmallTurnsToItsMeanColour) {
    // Each smaller level keeps the picture's mean, so an odd last column is not left out.
    for (const Pixels& size : {Pixels(3, 1), Pixels(7, 5), Pixels(6, 3), Pixels(64, 2)}) {
        Bitmap level = Bitmap::Filled(size, {0, 0, 0, 1});
        for (int y = 0; y < size.y; ++y) level.At(size.x - 1, y) = Rgba8(255);
        while (level.size != Pixels(1)) level = level.NextMipmap();
        EXPECT_NEAR(level.At(0, 0).r, 255.0 / size.x, 2) << size.x << "x" << size.y;
    }

    // Odd sides, so that every smaller level rounds down.
    Bitmap checks = Bitmap::Filled({7, 5}, {0, 0, 0, 1});
    for (int y = 0; y < checks.size.y; ++y) {
        for (int x = 0; x < checks.size.x; ++x) {
            if ((x + y) % 2 == 0) checks.At(x, y) = Rgba8(255);
        }
    }
    Material& material = *Cube({0, 0, 4}).OwnMaterial();
    material.shading = Shading::Unlit;
    material.color = {1, 1, 1, 1};
    material.mainTexture = std::make_shared<Texture>(checks, TextureSettings{.repeat = true});
    // Sixty repeats of seven texels across about 14 pixels put some 29 texels under each pixel. A
    // single texel would give 0 or 255; the mean of 18 white ones in 35 is about 131.
    material.tiling = {60, 60};

    for (const Vec3& point : {Vec3(0, 0, 3.5f), Vec3(0.3f, -0.2f, 3.5f)}) {
        const glm::ivec3 color = ColorAt(point);
        EXPECT_NEAR(color.r, 128, 20) << "at " << point.x << ", " << point.y;
        EXPECT_EQ(color.r, color.b);
    }
}

TEST_F(RenderTest, OnlyWhatIsInViewAndInReachIsDrawn) {
    camera->cullingMask.bits = ~LayerMask::Of(3).bits;
    // A distance of 0 sets no limit, so layer 0 is still drawn at 100 m, while layer 1 ends at 20:
    // seen at 15, gone at 30.
    camera->layerCullDistances = {0, 20};
    // At a depth of 5 the view reaches 10 m to the side. The cube at 10.4 has its centre outside
    // but begins at 9.9, so it must still be drawn.
    const struct {
        Vec3 position;
        int layer;
        int triangles;
    } cases[] = {
        {{0, 0, 30}, 0, 12}, {{0, 0, -5}, 0, 0},  {{20, 0, 5}, 0, 0}, {{10.4f, 0, 5}, 0, 12}, {{0, 0, 500}, 0, 0},
        {{0, 0, 5}, 3, 0},   {{0, 0, 15}, 1, 12}, {{0, 0, 30}, 1, 0}, {{0, 0, 100}, 0, 2},
    };
    MeshRenderer& cube = Cube({});
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        cube.transform().SetPosition(each.position);
        cube.object().layer = each.layer;
        EXPECT_EQ(Drawn().triangles, each.triangles);
        EXPECT_EQ(cube.IsVisible(), each.triangles > 0);
    }
}

TEST_F(RenderTest, VisibilityIsReportedOnceAndWithoutDrawing) {
    MeshRenderer& cube = Cube({0, 0, -5});
    const Watcher& watcher = cube.object().Add<Watcher>();
    StepFrames(2);
    EXPECT_EQ(watcher.seen, "");
    // Turns the camera to face the cube. Three frames in view must give a single '+', and no
    // picture is taken in this test.
    camera->transform().SetAngles({0, 180, 0});
    StepFrames(3);
    EXPECT_EQ(watcher.seen, "+");
    cube.SetEnabled(false);
    StepFrames(3);
    EXPECT_EQ(watcher.seen, "+-");
}

TEST_F(RenderTest, ASharedMaterialChangesEverywhereAndAnOwnOneDoesNot) {
    const Vec3 left{-2, 0, 5}, right{2, 0, 5};
    Cube(left);
    MeshRenderer& own = Cube(right);
    own.OwnMaterial()->color = {0, 0, 1, 1};
    EXPECT_EQ(own.OwnMaterial(), own.OwnMaterial());
    Resources::Get<Material>("Test/Red")->color = {0, 1, 0, 1};
    EXPECT_EQ(ColorAt(left), glm::ivec3(0, 255, 0));
    EXPECT_EQ(ColorAt(right), glm::ivec3(0, 0, 255));
}

TEST_F(RenderTest, SeeThroughThingsBlendFromFarToNearAndCamerasStackByDepth) {
    const auto pane = [&](float z, Color color, Blending blending) {
        const auto material = Cube({0, 0, z}).OwnMaterial();
        material->color = color;
        material->blending = blending;
    };
    // The nearest pane is spawned first, so drawing in order of creation would fail. From far to
    // near, red plus green gives (255, 255, 0), and 0.6 of blue over 0.4 of that gives (102, 102,
    // 153).
    pane(3, {0, 0, 1, 0.6f}, Blending::Transparent);
    pane(5, {0, 1, 0, 1}, Blending::Additive);
    Cube({0, 0, 7});
    EXPECT_EQ(ColorAt({0, 0, 7}), glm::ivec3(102, 102, 153));

    // The camera of depth -1 paints green first and the main one then clears to black. With Keep,
    // the green stays where the main one draws nothing.
    Spawn(R"({"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "#00ff00"}})");
    EXPECT_EQ(ColorAt({5, 0, 7}), black);
    camera->background = Background::Keep;
    EXPECT_EQ(ColorAt({5, 0, 7}), glm::ivec3(0, 255, 0));
}

TEST_F(RenderTest, BatchingSavesCallsKeepsThePictureAndLetsMembersGo) {
    Spawn(R"({"angles": [40, 30, 0], "Light": {"type": "Directional"}})");
    Resources::Get<Material>("Test/Red")->shading = Shading::Lit;
    Object& street = Spawn("{}");
    MeshRenderer& hidden = Cube({-3, 0, 6}, &street);
    MeshRenderer& doomed = Cube({0, 0, 6}, &street);
    // A negative scale mirrors the cube and reverses the winding of its triangles, which the batch
    // has to allow for to keep the same picture.
    Cube({3, -2, 6}, &street).transform().SetLocalScale({-2, 1, 1});
    MeshRenderer& moving = Cube({0, 3, 6}, &street);
    moving.isStatic = false;
    const Bitmap before = Picture();

    CombineStatic(street);
    EXPECT_EQ(Drawn().drawCalls, 2);
    EXPECT_TRUE(
        std::ranges::equal(Picture().pixels, before.pixels, [](Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) <= 2; }));

    hidden.SetEnabled(false);
    DestroyNow(doomed.object());
    // The mirrored and the moving cube remain, twelve triangles each.
    EXPECT_EQ(Drawn().triangles, 24);
    hidden.SetEnabled(true);
    EXPECT_NE(ColorAt({-3, 0, 6}), black);
    DestroyNow(street);
    EXPECT_EQ(Drawn().drawCalls, 0);
}

TEST_F(RenderTest, HazeEndsInTheSkysColourAndLampsLightWhatTheyReach) {
    Spawn(
        R"({"Sky": {"horizon": "#0000ff", "ambient": "#000000", "bounce": "#000000", "hazeStart": 8, "hazeEnd": 10}})");
    Resources::Get<Material>("Test/Red")->shading = Shading::Lit;
    Cube({5, 2, 11});
    Cube({0, 0, 5});
    // The cube's near face is 10.5 m along the view, past hazeEnd, so the horizon's colour has
    // replaced its own.
    EXPECT_EQ(ColorAt({5, 2, 11}), glm::ivec3(0, 0, 255));
    EXPECT_EQ(ColorAt({0, 0, 5}), black);

    Object& lamp = Spawn(R"({"Light": {"type": "Spot", "range": 20}})");
    EXPECT_GT(ColorAt({0, 0, 5}).r, 150);
    lamp.transform().SetAngles({0, 90, 0});
    EXPECT_EQ(ColorAt({0, 0, 5}), black);
}

TEST_F(RenderTest, AShadowLiesOnTheGroundAndNotOnItsOwnBody) {
    camera->transform().SetPose({0, 6, 0}, FromEuler({90, 0, 0}));
    Spawn(
        R"({"position": [0, -0.5, 0], "scale": [30, 1, 30], "BoxCollider": {}, "MeshRenderer": {"mesh": "Cube", "materials": ["Test/Red"]}})");
    // Sunk on its springs, so that a shadow at the origin would be buried.
    Spawn(
        R"({"position": [0, -0.2, 0], "RigidBody": {"isKinematic": true}, "BoxCollider": {"center": [0, 0.9, 0], "size": [2, 0.2, 2]},
              "GroundShadow": {"size": [2, 3, 2], "findsGround": true}})");
    // The body's origin is at -0.2, below the ground's top at 0, and its collider spans 0.6 to
    // 0.8. The shadow has to pass that collider and lie on the ground to be seen from above.
    StepFrames();
    EXPECT_LT(ColorAt({0, 0, 0}).r, 130);
    EXPECT_EQ(ColorAt({3, 0, 0}), red);
}

TEST_F(RenderTest, ParticlesKeepTheirRateStandStillWithTimeAndOutliveTheStop) {
    ParticleSystem& smoke =
        Spawn(R"({"position": [0, 0, 4], "ParticleSystem": {"rate": 20, "lifetime": 1}})").Require<ParticleSystem>();
    smoke.Play();
    Step(0.5);
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    EXPECT_NE(ColorAt({0, 0, 4}), black);

    smoke.Stop();
    Clock::SetScale(0);
    Step(2);
    // Two seconds at a scale of 0 age nothing, though they are twice the lifetime, and Stop only
    // ends the supply: the ten from 20 * 0.5 are still there.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    Clock::SetScale(1);
    Step(1.1);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(RenderTest, ASkidTrailBreaksWhereTheTyreLiftsAndForgetsItsOldestMarks) {
    SkidTrail& trail = Spawn(R"({"SkidTrail": {"maxMarks": 6}})").Require<SkidTrail>();
    for (const float z : {2, 3, 4}) trail.Mark({0, -1, z}, kUp, 1);
    trail.Lift();
    for (const float z : {5, 6}) trail.Mark({0, -1, z}, kUp, 1);
    // Each mark after the first of a run adds a quad of two triangles: two quads for 2, 3, 4, one
    // for 5, 6, and none across the lift.
    EXPECT_EQ(Drawn().triangles, 3 * 2);
    for (int z = 7; z < 30; ++z) trail.Mark({0, -1, z}, kUp, 1);
    // Only the marks from 24 to 29 are left, six in one run, which makes five quads.
    EXPECT_EQ(Drawn().triangles, 5 * 2);
}

}  // namespace
}  // namespace nextstop
