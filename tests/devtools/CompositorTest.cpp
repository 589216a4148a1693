/*
 * Checks an image compositor from single pixels up to its demo scene. A LayeredMap folds its
 * enabled layers, first to last, into OutputTexture: an operation joins a layer with the result
 * below, and a mask decides how much of that is kept. The first tests compare bytes worked out by
 * hand, the next one covers saving into an edited content folder, and the last ones drive the demo
 * with pointer events and compare screen pixels.
 */
#include "devtools/compositor/InGameUsageExample.h"
#include "devtools/compositor/Viewing.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

using Bytes = glm::ivec4;

// A short pixel list is filled up to the full size, so tests name only the leading pixels that
// matter.
std::shared_ptr<Texture> Picture(Pixels size, std::vector<Rgba8> pixels) {
    pixels.resize(size_t(size.x) * size.y);
    return std::make_shared<Texture>(Bitmap{size, pixels});
}

Bytes PixelOf(const LayeredMap& map, int x = 0, int y = 0) {
    return map.OutputTexture->GetBitmap().At(x, y);
}

/// Within one step of rounding.
MATCHER_P(IsAbout, wanted, "") {
    *result_listener << fmt::format("it is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return glm::all(glm::lessThanEqual(glm::abs(arg - wanted), Bytes(1)));
}

class Compositor : public GameTest {
protected:
    Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    // The two frames let the demo see the pointer event before the next one arrives; a click is a
    // press and a release at one spot.
    void Touch(const char* phase, Vec2 at) {
        Do("pointer", phase, at.x, at.y, 0);
        StepFrames(2);
    }
    void Click(Vec2 at) {
        Touch("down", at);
        Touch("up", at);
    }
};

TEST_F(Compositor, PixelsMatchEachOperationWorkedByHand) {
    // Below: 100 150 200 255. The layer: 200 100 50 102. The mask's channels: 1, 0, 0.2, 0.6.
    const std::pair<const char*, Bytes> cases[] = {
        {R"({"LayerOperation": "Normal"})", {200, 100, 50, 102}},
        {R"({"LayerOperation": "Multiply"})", {78, 59, 39, 102}},
        {R"({"LayerOperation": "Add"})", {255, 250, 250, 255}},
        {R"({"LayerOperation": "Subtract"})", {0, 50, 150, 153}},
        {R"({"LayerOperation": "InvSubtract"})", {100, 0, 0, 0}},
        {R"({"Mul": [0.5, 1, 0, 0.5]})", {100, 100, 0, 51}},
        {R"({"MaskChannel": "Green"})", {100, 150, 200, 255}},
        {R"({"MaskChannel": "Blue"})", {120, 140, 170, 224}},
        {R"({"MaskChannel": "Alpha"})", {160, 120, 110, 163}},
        {R"({"MaskChannel": "RGBA"})", {200, 150, 170, 163}},
        {R"({"MaskChannel": "Blue", "InverseMask": true})", {180, 110, 80, 133}},
        {R"({"WriteMask": [0, 1, 0.5, 0]})", {100, 100, 125, 255}},
        {R"({"Enabled": false})", {100, 150, 200, 255}},
    };
    for (const auto& [settings, wanted] : cases) {
        LayeredMap map;
        map.Layers = {LayeredMapLayer(), FromValue<LayeredMapLayer>(ParseJson(settings))};
        map.Layers[0].Map = Picture(Pixels(1), {{100, 150, 200, 255}});
        map.Layers[1].Map = Picture(Pixels(1), {{200, 100, 50, 102}});
        map.Layers[1].Mask = Picture(Pixels(1), {{255, 0, 51, 153}});
        map.Render();
        EXPECT_THAT(PixelOf(map), IsAbout(wanted)) << settings;
    }
}

TEST_F(Compositor, LayersPileUpTheRightWayUpAtTheLargestSize) {
    LayeredMap map;
    map.Layers.resize(3);
    map.Layers[0].Map = Picture({2, 2}, {{10, 20, 30, 40}});
    // This layer has no Map and so counts as white. Its mask covers only the second row, so an
    // image turned upside down would fail the checks below.
    map.Layers[1].Mask = Picture({1, 2}, {{0, 0, 0, 0}, {255, 0, 0, 0}});
    map.Layers[2].Mul = {0.2f, 0.2f, 0.2f, 0.2f};
    map.Layers[2].LayerOperation = eLayerOperation::Add;
    map.Render();
    // 0.2 is 51 of 255, added to 10, 20, 30 and 40. The lower row is already white and stays at
    // 255.
    EXPECT_THAT(PixelOf(map, 0, 0), IsAbout(Bytes(61, 71, 81, 91)));
    EXPECT_THAT(PixelOf(map, 1, 0), IsAbout(Bytes(51)));
    EXPECT_THAT(PixelOf(map, 1, 1), IsAbout(Bytes(255)));

    map.Layers[2].Mask = Picture({1, 8}, {});
    // Width and height are maximised separately, over maps and masks: 2 by 2 and 1 by 8 give 2 by
    // 8.
    EXPECT_EQ(map.GetOutputFileDimensions(), Vec2(2, 8));
    for (LayeredMapLayer& layer : map.Layers) layer.Enabled = false;
    EXPECT_EQ(map.GetOutputFileDimensions(), Vec2(1));
    map.Render();
    EXPECT_EQ(PixelOf(map, 1, 1), Bytes(0));
}

TEST_F(Compositor, TheOutputIsSavedOnlyIntoTheEditedArt) {
    LayeredMap map;
    // The picture given to the constructor acts as the mask. Its first pixel has full red and lets
    // the opaque red of Mul through; the second has none and stays clear.
    map.Layers = {LayeredMapLayer(Picture({2, 1}, {{255, 0, 0, 0}}))};
    map.Layers[0].Mul = {1, 0, 0, 1};
    map.OutputPath = "Compositor/Saved";
    map.MarkAsChanged();
    const auto save = [&] { return TypeOf<LayeredMap>().Call(&map, "Save", {}).AsText(); };
    EXPECT_THROW(save(), std::runtime_error) << "not without --editor";

    // Has to be set before the restart, which starts the game with these options.
    options.editedContent = folder.Path() / "content";
    Restart();
    EXPECT_EQ(save(), (*options.editedContent / "art/Compositor/Saved.png").string());
    EXPECT_EQ(Bitmap::Read(*options.editedContent / "art/Compositor/Saved.png").pixels,
              (std::vector<Rgba8>{{255, 0, 0, 255}, {0, 0, 0, 0}}));
    EXPECT_FALSE(map.Changed);
    // An empty path, one that climbs out of the folder and an absolute one are refused, so saving
    // cannot write outside the art folder.
    for (const char* path : {"", "../Saved", "/tmp/Saved"}) {
        map.OutputPath = path;
        EXPECT_THROW(save(), DataError) << path;
    }
}

TEST_F(Compositor, InTheEditorTheDemoSavesWhatWasEditedWhenItCloses) {
    options.editedContent = folder.Path() / "content";
    Restart("CompositorDemo");
    StepFrames(3);
    auto& demo = The<InGameUsageExample>();
    demo.DiffuseLayeredMap->OutputPath = "Compositor/ToyPaint";
    demo.ReflectionLayeredMap->OutputPath = "Compositor/ToyFinish";
    Click(OnScreen({0, 1.36f, -1.05f}));
    Do("tap", "-");
    StepFrames();
    // Leaving the scene triggers the save, and only for maps marked as changed: the "-" button
    // altered the diffuse map alone.
    Do("load", "DevMenu");
    StepFrames(2);
    EXPECT_TRUE(exists(*options.editedContent / "art/Compositor/ToyPaint.png"));
    EXPECT_FALSE(exists(*options.editedContent / "art/Compositor/ToyFinish.png")) << "it was not changed";
}

TEST_F(Compositor, AClickPicksARegionAndTheWindowChangesHowItLooks) {
    Restart("CompositorDemo");
    StepFrames(3);
    auto& demo = The<InGameUsageExample>();
    const Vec2 stripe = OnScreen({0, 1.36f, -1.05f});
    // Screen points count y from the bottom, the captured bitmap from the top, hence 720 minus y.
    const auto seen = [&] { return Bytes(State<Device>().Capture().At(int(stripe.x), 720 - int(stripe.y))); };
    Click(stripe);
    ASSERT_EQ(demo.SelectedDiffuseLayer, 2);

    const Bytes red = seen();
    for (int i = 0; i < 10; ++i) Do("tap", "-");
    const Bytes darker = seen();
    // Comparing with the loaded resource shows that the demo edits a copy, so the shared map keeps
    // its values.
    EXPECT_LT(darker.r, red.r - 10);
    EXPECT_NE(demo.DiffuseLayeredMap->Layers[2].Mul,
              Resources::Get<LayeredMap>("LayeredMaps/ToyDiffuse")->Layers[2].Mul);

    Click({120, 720 - 394});  // the middle of the metallic slider
    EXPECT_GT(demo.ReflectionLayeredMap->Layers[2].Mul.b, 0.3f);
    EXPECT_NE(seen(), darker);
    // The click landed on the window and must not also pick a region behind it.
    EXPECT_EQ(demo.SelectedDiffuseLayer, 2);

    Click(OnScreen({0, 0, -3}));
    EXPECT_EQ(demo.SelectedLayoutLayer, -1);

    // Moving between press and release makes it a drag: the camera turns and nothing gets
    // selected, though the press was on the stripe.
    Touch("down", stripe);
    Touch("move", stripe + Vec2(50, -20));
    Touch("up", stripe + Vec2(50, -20));
    EXPECT_EQ(demo.SelectedLayoutLayer, -1);
    EXPECT_NEAR(The<CameraRotation>().X, 340, 0.1);
    EXPECT_NEAR(The<CameraRotation>().Y, 16, 0.1);
    Do("wheel", 1);
    StepFrames();
    EXPECT_NEAR(The<CameraRotation>().transform().LocalScale().x, 0.97, 0.001);

    Do("tap", "Wireframe");
    StepFrames(2);
    EXPECT_TRUE(FindObject("Wires")->Require<MeshRenderer>().IsEnabled());
}

}  // namespace
}  // namespace nextstop
