#include "LevelTest.h"
#include "platform/audio/Audio.h"
#include "platform/audio/EventSounds.h"
#include "platform/canvas/controls/Control.h"
#include "support/Hearing.h"

namespace nextstop {
namespace {

class LevelSoundTest : public LevelTest {
protected:
    LevelSoundTest() { options.settings.emplace_back("audio.output=loopback"); }

    /// Only the bus is heard: no music, and no sound from a button or a panel.
    static void HearOnlyTheBus() {
        Audio::SetMusicVolume(0);
        for (const Ref<EventSounds>& sounds : FindAll<EventSounds>(Inactive::Include)) {
            sounds->useShowSound = sounds->useHideSound = false;
        }
        for (const Ref<Control>& control : FindAll<Control>(Inactive::Include)) control->clickSound.clear();
    }
};

// The pause panel and the first level's tip stop game time, and with it the engine, while the bus drives on; leaving
// the level ends every sound of it.
TEST_F(LevelSoundTest, WhatStopsTheBusesSoundsFadesThemOut) {
    struct Cut {
        const char* what;
        int level;
        std::function<void()> act;
    };
    const Cut cuts[] = {
        {"the pause panel", 2, [this] { Do("tap", "CarParkGameRule.ShowPause"); }},
        {"the tip that the first level shows after two seconds", 1, [] {}},
        {"the menu", 2,
         [this] {
             Do("tap", "CarParkGameRule.ShowPause");
             Do("tap", "CarParkGameRule.OnMenu");
         }},
    };
    for (const Cut& cut : cuts) {
        Restart();
        Play(cut.level);
        HearOnlyTheBus();
        Do("key", "Up", true);
        Step(0.8);
        const std::vector<float> heard = HearFrames(game(), 90, 10, cut.act);
        EXPECT_LT(FallBeforeSilence(heard), -20) << cut.what;
        Do("key", "Up", false);
    }
}

}  // namespace
}  // namespace nextstop
