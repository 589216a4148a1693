/*
 * Checks how pictures from outside the game are refused, scaled down and decoded without holding
 * up a frame. The first tests hand bytes straight to DecodeUntrustedPicture and look at the bitmap
 * or the error. The others go through Texture::Untrusted: the first draw only asks for the decode,
 * PictureDecoders does it on another thread, and a draw after that shows the result. These tests
 * therefore wait until the decoders are no longer busy before they look again.
 */
#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/device/Device.h"
#include "platform/render/gl/PictureDecoders.h"
#include "platform/render/gl/UntrustedPicture.h"
#include "platform/resources/Content.h"
#include "promo-server/PromoServer.h"
#include "support/HostilePictures.h"

namespace nextstop {
namespace {

using testing::HasSubstr;
using UntrustedPictureTest = CanvasTest;

std::string Catalogued(const char* file) {
    return ReadFile(promo::CatalogueFolder() / "rocket" / file);
}

TEST(UntrustedPicture, WhatAsksForMoreThanItsSizeNeedsIsRefusedAsDamaged) {
    const std::string sound = hostile::FlatPng(64, 64);
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // Each case must end in a DamagedPicture whose message contains the last column; another type
    // of exception fails the test. The empty text of the cut-off picture matches whatever message
    // comes.
    const Case cases[] = {
        {"100,000 empty scans", hostile::ScanBombJpeg(100'000), "more than 100 scans"},
        {"700 MiB of data for 1024x1024", hostile::InflatingPng(700), "inflates to more than"},
        {"100x8192", hostile::FlatPng(100, 8192), "a picture of 100x8192 is larger than 2048 on a side"},
        {"rows missing", sound.substr(0, sound.size() - 40), ""},
        {"no picture", "<html>", "not a PNG or JPEG"},
    };
    for (const auto& [name, bytes, why] : cases) {
        SCOPED_TRACE(name);
        try {
            DecodeUntrustedPicture(bytes, {}, Pixels(0));
            ADD_FAILURE() << "decoded";
        } catch (const DamagedPicture& error) {
            EXPECT_THAT(error.what(), HasSubstr(why));
        }
    }
}

TEST(UntrustedPicture, SoundPicturesDecodeAsTheyAlwaysHaveAndAtTheSizeTheyAreShown) {
    const std::string png = Catalogued("icon.png"), jpeg = Catalogued("interstitial.jpg");
    const Bitmap whole = Bitmap::Decode(png);
    EXPECT_EQ(DecodeUntrustedPicture(png, {}, Pixels(0)).pixels, whole.pixels);
    // The picture is halved only while it still covers the size asked for. A third of the side is
    // held at a half, since a quarter would be too small.
    EXPECT_EQ(DecodeUntrustedPicture(png, {}, whole.size / 3).size, whole.size / 2);
    EXPECT_EQ(DecodeUntrustedPicture(png, {}, whole.size).size, whole.size);

    const Pixels stated = Bitmap::StatedSize(jpeg);
    EXPECT_EQ(DecodeUntrustedPicture(jpeg, {}, Pixels(0)).size, stated);
    // A fifth is held at a quarter, as an eighth would be too small, and an odd side rounds up:
    // 1001 gives 1004 / 4 = 251.
    EXPECT_EQ(DecodeUntrustedPicture(jpeg, {}, stated / 5).size, (stated + 3) / 4);
    // A 2048x2048 icon drawn 128 pixels large is held at 128.
    EXPECT_EQ(DecodeUntrustedPicture(hostile::FlatPng(2048, 2048), {}, Pixels(100, 120)).size, Pixels(128));
}

TEST(UntrustedPicture, APictureOfFourInksDecodesToTheColoursItShows) {
    struct Case {
        std::array<unsigned char, 4> inks;
        Rgba8 shown;
    };
    // The inks are stored inverted, so 255 means no ink and 0 means full. Each colour is its ink
    // times black over 255: half cyan gives a red of 128 * 255 / 255 = 128.
    const Case cases[] = {
        {{255, 0, 0, 255}, {255, 0, 0, 255}},          // magenta and yellow: red
        {{255, 255, 255, 0}, {0, 0, 0, 255}},          // black alone
        {{255, 255, 255, 255}, {255, 255, 255, 255}},  // no ink
        {{128, 255, 255, 255}, {128, 255, 255, 255}},  // half cyan
    };
    for (const auto& [inks, shown] : cases) {
        const std::string jpeg = hostile::InkJpeg(16, inks);
        const Bitmap decoded = DecodeUntrustedPicture(jpeg, {}, Pixels(0));
        // Stops here on a wrong size, since the pixel at (8, 8) is read next.
        ASSERT_EQ(decoded.size, Pixels(16));
        const Rgba8 middle = decoded.At(8, 8);
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(middle[channel], shown[channel], 3) << channel;
        // As the game's own pictures decode.
        EXPECT_EQ(Bitmap::Decode(jpeg).At(8, 8), middle);
    }
}

TEST_F(UntrustedPictureTest, AFrameNeverWaitsForADecodeAndDrawsThePictureOnceItIsDone) {
    Show(R"({"size": 200, "Image": {"color": "#ff0000"}})");
    const auto bomb = Texture::Untrusted(std::make_shared<const std::string>(hostile::ScanBombJpeg(100'000)));
    The<Image>().sprite = bomb;
    State<Device>().ShowFrame(playtest::Driver::kFrame);
    // The frame is over: its decode is under way on another thread, or already refused.
    EXPECT_TRUE(bomb->IsDecoding() || bomb->IsDamaged());
    while (State<PictureDecoders>().Busy()) std::this_thread::yield();
    // The image is tinted red, so a red of 0 shows that nothing is drawn for a damaged picture,
    // not even a plain red rectangle.
    EXPECT_EQ(State<Device>().Capture().At(640, 360).r, 0);
    EXPECT_THAT(bomb->Damage(), HasSubstr("more than 100 scans"));

    const auto white = Texture::Untrusted(std::make_shared<const std::string>(hostile::FlatPng(2048, 2048)));
    The<Image>().sprite = white;
    // This first draw asks for the decode and goes on without it; the picture appears in the next
    // one after the decoders finish.
    EXPECT_EQ(State<Device>().Capture().At(640, 360).r, 0);
    while (State<PictureDecoders>().Busy()) std::this_thread::yield();
    EXPECT_EQ(State<Device>().Capture().At(640, 360).r, 128);
    EXPECT_FALSE(white->IsDamaged());
}

TEST_F(UntrustedPictureTest, DecodedPicturesThatWaitForADrawHoldNoMoreThanTheirBudget) {
    const auto bytes = std::make_shared<const std::string>(hostile::FlatPng(1024, 1024));
    std::vector<std::shared_ptr<Texture>> pictures;
    // A call for a picture that is not decoded yet answers false and asks for the decode. The
    // order of these calls decides who is kept: four take 21.3 MiB, and a fifth would make 26.7.
    for (int i = 0; i < 20; ++i) {
        pictures.push_back(Texture::Untrusted(bytes));
        EXPECT_FALSE(pictures.back()->ReadyToDraw(Vec2(1024)));
    }
    while (State<PictureDecoders>().Busy()) std::this_thread::yield();
    StepFrames();
    // With its mipmaps each holds 5.3 MiB: the last four asked for fit in 24 MiB.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pictures[i]->ReadyToDraw(Vec2(0)), i >= 16) << i;
    // One let go is decoded again when it is drawn.
    EXPECT_FALSE(pictures[0]->ReadyToDraw(Vec2(1024)));
    while (State<PictureDecoders>().Busy()) std::this_thread::yield();
    EXPECT_TRUE(pictures[0]->ReadyToDraw(Vec2(1024)));
}

}  // namespace
}  // namespace nextstop
