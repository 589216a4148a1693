/*
 * Most of these tests listen to the mixer's output through a loopback device and judge the
 * samples: loudness at each ear, silence, and how a sound ends. Such tests call ListenIn before
 * they spawn a source, because it restarts the game. The others need no output and check the baked
 * files themselves, the playing state of sources, or which named sounds are on. Sources are
 * spawned from JSON, while groups and playlists are played by name.
 */
#include "platform/audio/Audio.h"

#include "platform/app/Application.h"
#include "platform/audio/AudioOutput.h"
#include "platform/reflect/DataFile.h"
#include "platform/resources/Content.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/Hearing.h"

namespace nextstop {
namespace {

class AudioTest : public GameTest {
protected:
    // The setting goes in before the restart, which is what brings the game up with it.
    void ListenIn() {
        options.settings.emplace_back("audio.output=loopback");
        Restart();
    }

    /// The loudness (root mean square) at the left and the right ear over that time.
    Vec2 Hear(float seconds = 0.5f) {
        // The mixer smooths a change of volume over its first samples.
        StepFrames();
        // This stretch is thrown away, so the smoothing does not count towards the loudness.
        State<AudioOutput>().Listen(0.05f);
        const std::vector<float> heard = State<AudioOutput>().Listen(seconds);
        Vec2 power{0};
        // Samples alternate between left and right, so even indices add to x and odd ones to y.
        // Each ear has half of the samples, which is why the sum is divided by half the size: a
        // steady 0.5 gives a mean square of 0.25 and a loudness of 0.5.
        for (size_t i = 0; i < heard.size(); ++i) power[i % 2] += heard[i] * heard[i];
        return glm::sqrt(power / (heard.size() / 2.0f));
    }
};

// Full scale is 1, so this is 80 dB below it.
constexpr float kSilent = 1e-4f;

TEST_F(AudioTest, NoBakedSoundClipsOrClicks) {
    const std::vector<std::string> names = Content::List("sounds", ".ogg");
    // Without this check an empty list would let the loop pass with nothing tested.
    ASSERT_THAT(names, testing::Contains("music/menu"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples sound = ReadSamples(*Content::Find("sounds", name, ".ogg"));
        const int count = static_cast<int>(sound.data.size());
        // Indices wrap around, so -1 is the last sample and a loop can be read across its seam.
        // The division brings 16-bit samples into the range from -1 to 1.
        const auto at = [&](int index) { return sound.data[(index + count) % count] / 32768.0f; };
        const auto [lowest, highest] = std::ranges::minmax(sound.data);
        // The lowest sample is negated as an int, so -32768 becomes 32768 without overflow.
        EXPECT_THAT(std::max<int>(-lowest, highest) / 32768.0, testing::AllOf(testing::Gt(0.2), testing::Lt(0.9)));

        // A sound that is played once has to begin and end near zero. Loops and music run from
        // their end into their start, so their seam is examined instead.
        if (!name.starts_with("loops/") && !name.starts_with("music/")) {
            EXPECT_LT(std::abs(at(0)) + std::abs(at(-1)), 0.03f);
            continue;
        }
        // A click is a kink in the wave that is sharper than those the sound has anyway.
        const auto kink = [&](int i) { return std::abs(at(i - sound.channels) - 2 * at(i) + at(i + sound.channels)); };
        float usual = 0;
        // This finds the sharpest kink on either side of the seam. The 32 samples nearest to it
        // are left out, so that a click there cannot raise its own limit.
        for (int i = 32; i < 4096; ++i) usual = std::max({usual, kink(i), kink(-i)});
        // These are the positions whose neighbours lie across the seam; in stereo, -2 to 1. The
        // kink spans one whole frame each way to stay within a channel: 0.1, 0.2, 0.3 gives 0,
        // while 0, 0, 0.5 gives 0.5. The floor of 0.004 keeps very smooth sounds from failing over
        // tiny differences.
        for (int i = -sound.channels; i < sound.channels; ++i) EXPECT_LE(kink(i), std::max(usual, 0.004f));
    }
}

TEST_F(AudioTest, ASourceFollowsTheApplicationsClockWithNoDevice) {
    auto& source =
        Spawn(R"({"AudioSource": {"clip": "loops/wind", "pitch": 2, "playOnEnable": true}})").Require<AudioSource>();
    // Game time stands still, yet the source must go on: half a second at pitch 2 is one second of
    // the clip.
    Clock::SetScale(0);
    Step(0.5);
    EXPECT_NEAR(source.Time(), 1, 0.05);
    source.Pause();
    Step(3);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    // The three paused seconds do not count. The clip goes on from 1 to 1.9 and still plays;
    // another 0.1 seconds would take it to 2.1, past its end.
    Step(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.1);
    // Resuming a source that has run out must not start it again.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Step(5);
    EXPECT_TRUE(source.IsPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceIsHeardFromWhereItStands) {
    ListenIn();
    // Turned by 90 degrees, the listener looks along x, so a source at negative z is on its right
    // and one at positive z on its left.
    Spawn(R"({"angles": [0, 90, 0], "AudioListener": {}})");
    auto& source = Spawn(R"({"position": [0, 0, -2], "AudioSource": {"clip": "loops/siren", "loop": true,
                             "playOnEnable": true, "spatialBlend": 1, "minDistance": 2}})")
                       .Require<AudioSource>();
    const Vec2 near = Hear();
    EXPECT_GT(near.y, near.x * 1.5f);

    source.transform().SetPosition({0, 0, 32});
    const Vec2 far = Hear();
    EXPECT_GT(far.x, far.y * 1.5f);
    // The louder ear is compared each time: the right one at a distance of 2, the left one at 32.
    EXPECT_NEAR(far.x / near.y, 0.2, 0.03);

    // Without spatial blend, neither direction nor distance may matter, so both ears hear the same
    // and more than from afar.
    source.spatialBlend = 0;
    const Vec2 flat = Hear();
    EXPECT_NEAR(flat.x, flat.y, 1e-3);
    EXPECT_GT(flat.x, far.x * 2);

    source.mute = true;
    EXPECT_LT(Hear().x, kSilent);
    source.mute = false;
    Application::Current().SetPaused(PauseReason::Device, true);
    EXPECT_LT(Hear().x, kSilent);
    Application::Current().SetPaused(PauseReason::Device, false);
    EXPECT_GT(Hear().x, far.x);
    Destroy(source.object());
    StepFrames();
    EXPECT_LT(Hear().x, kSilent);
}

TEST_F(AudioTest, EveryGroupAndPlaylistIsHeardAndObeysItsOwnVolume) {
    ListenIn();
    const Value& names = Resources::Get<DataFile>("audio")->root;
    // Music is silenced so that what is heard comes from the group.
    Audio::SetMusicVolume(0);
    for (const auto& [group, entry] : names["groups"].AsTable()) {
        Audio::PlaySound(group);
        StepFrames();
        // The highest sample is taken rather than the mean, so a short sound counts even if much
        // of the stretch is quiet.
        EXPECT_GT(std::ranges::max(State<AudioOutput>().Listen(0.3f)), 0.02f) << group;
        Audio::StopAllSounds();
    }
    Audio::SetSoundVolume(0);
    for (const auto& [playlist, entry] : names["playlists"].AsTable()) {
        // The sound plays under each playlist with the sound volume at 0, so what is heard once
        // the music is turned up must be the playlist.
        Audio::PlaySound("police");
        Audio::StartPlaylist(playlist);
        Audio::SetMusicVolume(0);
        EXPECT_LT(Hear().x, kSilent);
        Audio::SetMusicVolume(1);
        EXPECT_GT(Hear().x, 0.01f) << playlist;
    }
    Audio::StopMusic();
    Step(1);
    EXPECT_LT(Hear().x, kSilent);

    Audio::PlaySound("Nothing");
    ExpectError("\"Nothing\"");
}

TEST_F(AudioTest, EverySoundThatStopsFadesOutInsteadOfClicking) {
    ListenIn();
    // Each entry names a way to end a sound and does it; some act on the source, others on the
    // scene or the whole application.
    const std::pair<const char*, std::function<void(AudioSource&)>> cuts[] = {
        {"stopped", [](AudioSource& source) { source.Stop(); }},
        {"paused", [](AudioSource& source) { source.Pause(); }},
        {"muted", [](AudioSource& source) { source.mute = true; }},
        {"silenced", [](AudioSource& source) { source.volume = 0; }},
        {"destroyed", [this](AudioSource& source) { Destroy(source.object()); }},
        {"left with its scene", [](AudioSource&) { Scenes::LoadNow("ThemeGallery"); }},
        {"under an application pause",
         [](AudioSource&) { Application::Current().SetPaused(PauseReason::Device, true); }},
    };
    for (const auto& [how, cut] : cuts) {
        auto& source = Spawn(R"({"AudioSource": {"clip": "loops/siren", "loop": true, "playOnEnable": true}})")
                           .Require<AudioSource>();
        const std::vector<float> heard = HearFrames(game(), 30, 15, [&] { cut(source); });
        EXPECT_LT(FallBeforeSilence(heard), -20) << how;
        EXPECT_LT(std::abs(heard.back()), kSilent) << how;
        // The pause is lifted and the scene loaded anew, because some cuts leave the source alive
        // or the game paused, which would spoil the next case.
        Application::Current().SetPaused(PauseReason::Device, false);
        Scenes::LoadNow("ThemeGallery");
        StepFrames(2);
    }
}

TEST_F(AudioTest, ASceneChangeEndsOnlyTheLoopingSounds) {
    Audio::PlaySound("police");
    Audio::PlaySound("LevelComplete");
    Audio::StartPlaylist("InGame");
    Scenes::LoadNow("ThemeGallery");
    StepFrames();
    EXPECT_FALSE(Audio::IsSoundPlaying("police"));
    EXPECT_TRUE(Audio::IsSoundPlaying("LevelComplete"));
    EXPECT_TRUE(Audio::IsMusicPlaying());
}

TEST_F(AudioTest, EventSoundsAnswerOnlyTheMessagesThatAreSwitchedOn) {
    // The hide sound alone is switched on, so the show message must go unanswered.
    Object& panel = Spawn(R"({"EventSounds": {"useHideSound": true}})");
    panel.Broadcast("TUVOUIShow");
    panel.Broadcast("TUVOUIHide");
    EXPECT_FALSE(Audio::IsSoundPlaying("PanelShow"));
    EXPECT_TRUE(Audio::IsSoundPlaying("PanelHide"));
}

}  // namespace
}  // namespace nextstop
