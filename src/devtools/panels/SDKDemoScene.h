#pragma once

#include "platform/canvas/controls/InputField.h"

namespace nextstop {

/// A test panel for full-screen ads, analytics, the rating prompt, the time scale and scene loads.
class SDKDemoScene : public Component {
public:
    static void Describe(Description<SDKDemoScene>& d);
    /// Goes with each event, and outlives the scene. At 1 the ad is a house ad.
    static int& count();

    /// Moves to the last press on game time, which shows whether time runs.
    Ref<Object> dot;
    float speed = 30;  ///< pixels a second
    std::string coverSceneName;
    /// An ad opens with any scene whose name holds this.
    std::string gameScenName;
    Vec3 targetPosition{0};
    /// A level's id, or an event's name.
    Ref<InputField> levelInputField;
    Ref<Text> timeScaleText;
    Ref<InputField> levelIndexInputField;

    void ShowAd();
    void LevelIndexChange();
    void TestAnalytics(const std::string& eventString);
    void TriggerComplete();
    void ShowWinmenuButton();
    /// Without the scheduler's checks.
    void ShowRateme();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop
