/*
 * Plays real and broken video files through a VideoPlayer whose sound goes to an AudioSource on
 * the same object. Frame numbers, pixels and the sound's time are compared with the game time
 * stepped, to show that picture and sound keep together.
 */
#include <fstream>

#include "platform/render/gl/Texture.h"
#include "platform/resources/Content.h"
#include "platform/video/VideoPlayer.h"
#include "promo-server/PromoServer.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class VideoTest : public GameTest {
protected:
    /// Four seconds at 24 frames a second.
    const std::filesystem::path film = promo::CatalogueFolder() / "rocket/video.mp4";
    VideoPlayer& player =
        Spawn(R"({"AudioSource": {}, "VideoPlayer": {"targetAudioSource": "."}})").Require<VideoPlayer>();

    void Play(const std::filesystem::path& file) {
        player.SetUrl("file://" + file.string());
        player.Play();
        // Lets the player open the file, so that its state can be checked right after this call.
        StepFrames();
    }
    // Needs a texture, which the player does not have until a film has been opened.
    std::vector<Rgba8> Picture() const { return player.GetTexture()->GetBitmap().pixels; }
};

TEST_F(VideoTest, PlaysPausesSeeksAndEndsWithItsSound) {
    int ends = 0;
    player.onClipEnd.Listen(player, [&] { ++ends; });
    Play(film);
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.FrameCount(), 96);
    EXPECT_EQ(player.GetTexture()->Size(), Pixels(640, 360));
    const std::vector<Rgba8> first = Picture();

    player.playbackSpeed = 2;
    Step(0.65);
    player.Pause();
    Step(1);
    // 0.65 seconds at double speed is 1.3 seconds of film, and 1.3 times 24 is 31.2, so frame 31
    // shows. The second spent paused adds nothing.
    EXPECT_EQ(player.Frame(), 31);
    EXPECT_TRUE(player.IsPaused() && !player.targetAudioSource->IsPlaying());
    EXPECT_TRUE(Picture() != first);

    // Seeking while paused has to bring up the first picture without playing.
    player.SetFrame(0);
    StepFrames();
    EXPECT_TRUE(Picture() == first);
    player.isLooping = true;
    player.Play();
    Step(2.5);
    // 2.5 seconds at double speed is 5 seconds of film: it passes the end at 4 once, and the sound
    // stands 1 second into the next round.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(player.targetAudioSource->Time(), 1, 0.1);

    player.isLooping = false;
    // With looping off, the 3 seconds of film left take 1.5 and end the clip a second time.
    Step(5);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(player.IsPlaying() || player.targetAudioSource->IsPlaying());
}

TEST_F(VideoTest, AFileThatIsNoVideoNeverPlaysAndADamagedOneDoesNoHarm) {
    const std::string whole = ReadFile(film);
    const std::filesystem::path file = folder.Path() / "clip.mp4";
    // A playlist that names a real film beside it. The player must not follow it to the other
    // file.
    const std::string playlist = "ffconcat version 1.0\nfile other.mp4\n";
    std::filesystem::copy_file(film, folder.Path() / "other.mp4");
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), playlist}) {
        std::ofstream(file, std::ios::binary) << bytes;
        Play(file);
        EXPECT_FALSE(player.IsPrepared() || player.GetTexture());
    }
    // Only the middle is overwritten here, so the film still opens. It has to come to a stop
    // within 5 seconds, although some of its data cannot be decoded.
    std::ofstream(file, std::ios::binary) << std::string(whole).replace(20'000, 20'000, 20'000, 'x');
    Play(file);
    Step(5);
    EXPECT_TRUE(player.IsPrepared() && !player.IsPlaying());
}

}  // namespace
}  // namespace nextstop
