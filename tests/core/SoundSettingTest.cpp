/*
 * Tests how the sound and music switches, frozen time and the mixer together decide what is heard.
 * Tests open a settings panel, register looping sources with SoundSetting and step frames so that
 * mute states can settle. The switches are saved, so a restart is part of the check.
 */
#include "core/sound/SoundSetting.h"

#include "core/time/TimeManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioService.h"
#include "platform/canvas/controls/Toggle.h"
#include "support/GameTest.h"

namespace nextstop {
namespace {

class SoundSettingTest : public GameTest {
protected:
    SoundSetting& OpenPanel() {
        Object& panel = Spawn(R"({"template": "UI/Screen", "SoundSetting": {"sound": "Sound", "music": "Music"},
            "children": [{"template": "UI/Toggle", "name": "Sound", "at": [0, 100]},
                         {"template": "UI/Toggle", "name": "Music"}]})");
        StepFrames(2);
        return panel.Require<SoundSetting>();
    }

    // The source is handed over after it is spawned; the flag says whether it also falls silent
    // while time is frozen.
    AudioSource& Loop(bool muteInTimeFreeze) {
        Object& object = Spawn(R"({"AudioSource": {"clip": "loops/wind", "loop": true, "playOnEnable": true}})");
        SoundSetting::AdditionSoundAudio(object.Get<AudioSource>(), muteInTimeFreeze);
        return object.Require<AudioSource>();
    }
};

TEST_F(SoundSettingTest, TheSwitchesStartOnAndSurviveARestart) {
    const SoundSetting& fresh = OpenPanel();
    EXPECT_TRUE(fresh.sound->IsOn() && fresh.music->IsOn());
    Do("tap", "SoundSetting.OnSound");
    Restart();

    SoundSetting& later = OpenPanel();
    EXPECT_FALSE(later.sound->IsOn());
    EXPECT_TRUE(later.music->IsOn());
    // The saved switch is off, so a newly registered source is muted at once, without a tap.
    EXPECT_TRUE(Loop(true).mute);
    later.OnSoundToggle();
    EXPECT_TRUE(later.sound->IsOn());
}

TEST_F(SoundSettingTest, AnEngineStaysSilentUntilBothTheSwitchAndTimeAreOn) {
    const AudioSource& engine = Loop(true);
    const AudioSource& jingle = Loop(false);
    // Leaves a registered source that no longer exists, which later updates have to get past.
    Destroy(Loop(true).object());
    TimeManager::SetScale(0);
    StepFrames(2);
    EXPECT_TRUE(engine.mute && !engine.IsPlaying());
    EXPECT_FALSE(jingle.mute);

    SoundSetting::SetMixerMuted(true);
    EXPECT_TRUE(jingle.mute);
    // Turning the mixer on again frees the jingle, but the engine has a second reason for silence:
    // time still stands.
    SoundSetting::SetMixerMuted(false);
    StepFrames(2);
    EXPECT_TRUE(!jingle.mute && jingle.IsPlaying());
    EXPECT_TRUE(engine.mute);

    TimeManager::SetScale(1);
    StepFrames(2);
    EXPECT_TRUE(!engine.mute && engine.IsPlaying());
}

TEST_F(SoundSettingTest, MusicGoesOnFromWhereItWas) {
    OpenPanel();
    Audio::StartPlaylist("InGame");
    Spawn(R"({"BGMStayCtrl": {}})");
    Step(2);
    EXPECT_EQ(Audio::Playlist(), "Cover");
    // A second BGMStayCtrl must not start the playlist over.
    Spawn(R"({"BGMStayCtrl": {}})");
    Step(1);

    Do("tap", "SoundSetting.OnMusic");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    Step(10);
    Do("tap", "SoundSetting.OnMusic");
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // 2 + 1 seconds were played before the switch went off. The 10 silent seconds do not count: a
    // restart would give about 0, playing on unheard about 13.
    EXPECT_NEAR(AudioService::Instance().Music()->Time(), 3, 0.3);
}

}  // namespace
}  // namespace nextstop
