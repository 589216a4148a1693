/*
 * Renders small screens and checks the captured pixels, the number of draw calls and how damaged
 * pictures are handled. Most tests build objects with Show, take a frame with the device's Capture
 * and sample its red channel through RedAt. Red alone is enough, because the pictures are white or
 * black, or have a known red set beforehand. Tests that need other content or a new application
 * change the options first and then call Restart.
 */
#include <fstream>

#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/device/Device.h"
#include "platform/resources/Content.h"

namespace nextstop {
namespace {

using DrawingTest = CanvasTest;

/// The red at an offset from the screen's centre, with y up.
int RedAt(const Bitmap& frame, Pixels offset) {
    // Bitmap rows count downwards, hence the minus. In a 1280x720 frame the offset (0, -60) reads
    // the pixel (640, 420).
    return frame.At(frame.size.x / 2 + offset.x, frame.size.y / 2 - offset.y).r;
}

TEST_F(DrawingTest, ImagesCoverWhatTheirSettingsSay) {
    // The two points lie on either side of an expected edge. A quarter filled upwards ends at y
    // -50, between -60 and -40. Three tenths clockwise from the top is 108 degrees: (90, -10) is
    // at about 96, (-10, 90) at about 354. A circle fitted into 400x100 has a radius of 50. In the
    // round mask of radius 100, (80, 80) is 113 from the centre.
    const struct {
        const char* object;
        Pixels white, black;
    } cases[] = {
        {R"({"size": 200, "Image": {"fillAmount": 0.25, "fillDirection": "Up"}})", {0, -60}, {0, -40}},
        {R"({"size": 200, "Image": {"fillAmount": 0.3, "fillDirection": "Clockwise"}})", {90, -10}, {-10, 90}},
        {R"({"size": [400, 100], "Image": {"sprite": "UI/Circle", "aspect": "Fit"}})", {45, 0}, {55, 0}},
        {R"({"size": [600, 100], "Image": {"sprite": "UI/Rounded"}})", {278, 48}, {298, 48}},
        {R"({"size": 200, "Mask": {"cornerRadius": 100}, "children": [{"size": 600, "Image": {}}]})",
         {95, 0},
         {80, 80}},
        {R"({"size": 200, "Icon": {"icon": "arrow_drop_up"}})", {0, 0}, {30, 12}},
        // The third must not join the first's batch, under the second.
        {R"({"size": 200, "Image": {}}, {"size": 100, "Image": {"sprite": "UI/Circle", "color": "#000000"}},
            {"size": 20, "Image": {}})",
         {0, 0},
         {30, 0}},
    };
    for (const auto& each : cases) {
        Object& screen = Show(each.object);
        const Bitmap frame = State<Device>().Capture();
        EXPECT_EQ(RedAt(frame, each.white), 255) << each.object;
        EXPECT_EQ(RedAt(frame, each.black), 0) << each.object;
        // The next case is sampled at the same place, so this screen must be gone by then.
        DestroyNow(screen);
    }
}

TEST_F(DrawingTest, ARowOfLikeButtonsTakesTwoDrawCalls) {
    const std::vector<std::string> buttons(4, R"({"template": "UI/Button", "/Label": {"Text": {"text": "GO"}}})");
    Show(fmt::format(R"({{"HorizontalLayout": {{"spacing": 10}}, "children": [{}]}})", fmt::join(buttons, ",")));
    State<Device>().Capture();
    // Pieces of different buttons have to share batches to get down to two. The buttons stand 10
    // apart and do not overlap, so drawing like pieces together cannot change the picture.
    EXPECT_EQ(GlContext::Current()->counts.drawCalls, 2);
}

TEST_F(DrawingTest, TextIsAsSharpAt4K) {
    Show(R"({"size": 200, "Text": {"text": "I", "fontSize": 60}})");
    // Three times the 1280x720 screen, so the letter is drawn at 180 pixels.
    Do("resize", 3840, 2160);
    StepFrames();
    const Bitmap frame = State<Device>().Capture();
    int inked = 0, blurred = 0;
    for (int x = -50; x < 50; ++x) {
        const int red = RedAt(frame, {x, 0});
        inked += red == 255;
        blurred += red > 0 && red < 255;
    }
    // The row crosses the upright of the I: a solid run of white with at most two partly covered
    // pixels on each side. Glyphs enlarged from a smaller size would have wider soft edges.
    EXPECT_GT(inked, 20);
    EXPECT_LE(blurred, 4);
}

TEST_F(DrawingTest, ATextureOutlivesItsApplicationAndDrawsInTheNext) {
    // Made outside the loop, so the same texture lives through both restarts. The second red
    // differs from the first, so pixels left from the earlier application cannot pass.
    const auto texture = std::make_shared<Texture>(Bitmap::Filled({2, 2}, kWhite));
    for (const int red : {200, 100}) {
        Restart();
        for (Rgba8& pixel : texture->Edit().pixels) pixel.r = red;
        Show(R"({"size": 100, "RawImage": {}})");
        The<RawImage>().texture = texture;
        EXPECT_EQ(RedAt(State<Device>().Capture(), {0, 0}), red);
    }
}

TEST_F(DrawingTest, APictureDrawsWhenItIsFirstDrawnLongAfterItsLoadAndADamagedOneIsNamed) {
    playtest::TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "art");
    const std::string png = ReadFile(*Content::Find("art", "UI/Circle", ".png"));
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before Restart.
    std::ofstream(content.Path() / "art/Kept.png", std::ios::binary) << png;
    std::ofstream(content.Path() / "art/Torn.png", std::ios::binary) << png.substr(0, png.size() / 2);
    options.extraContent.push_back(content.Path());
    Restart();

    // Loaded, then left undrawn past a scene change and many frames: its decoded pixels are let go meanwhile.
    const auto kept = Resources::Get<Texture>("Kept");
    Do("load", "Empty");
    StepFrames(60);
    Show(R"({"size": 200, "RawImage": {}})");
    The<RawImage>().texture = kept;
    EXPECT_EQ(RedAt(State<Device>().Capture(), {0, 0}), 255);

    The<RawImage>().texture = Resources::Get<Texture>("Torn");
    EXPECT_EQ(RedAt(State<Device>().Capture(), {0, 0}), 0);
    ExpectError("Torn.png: damaged picture");
}

TEST_F(DrawingTest, DamagedAndHugePicturesAreRefused) {
    const std::string png = ReadFile(*Content::Find("art", "UI/Coin", ".png"));
    std::string huge = png;
    // A PNG keeps its width in bytes 16 to 19, highest first, so 0x40 in byte 18 alone adds 64 *
    // 256 = 16,384.
    huge[18] = 0x40;  // The header's width, now over 16,000.
    // The untouched picture must decode, or the refusals below would prove nothing.
    EXPECT_TRUE(Texture::Decode(png));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 200), huge}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
}

}  // namespace
}  // namespace nextstop
