#pragma once

#include "platform/canvas/graphics/Text.h"
#include "platform/tween/Tween.h"

namespace nextstop {

class CarParkGameRule;

/// The screens of a level: clock, passenger count, driving controls, and the three panels that the rule opens.
class CarParkUICtrl : public Component {
public:
    static void Describe(Description<CarParkUICtrl>& d);

    Ref<CarParkGameRule> gameRule;
    Ref<Text> gameTimeText, goodText, infoText;
    Ref<Object> pause, win, fail;
    /// The win's coins: for stars, for passengers, and their sum.
    Ref<Text> starBonue, timeBonus, totalBonus;
    /// How the first two come about.
    Ref<Text> starInfo, timeInfo;
    /// Covers the level's first moment.
    Ref<Object> blackmask;
    bool isShowFail = false;
    /// One panel for each value of the preference "CtrlType".
    std::vector<Ref<Object>> ctrls;
    Ref<Text> failInfoText;  ///< optional

    /// The panel opens once; a later call only changes the text.
    void OpenFail(const std::string& failInfo);
    void OpenWin();
    void SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB);
    void OpenPause();
    void ClosePause();
    void FreashCtrl();
    void FreashTime();
    void ShowInfo(const std::string& info);
    void FreashGoodData(const std::string& info) { goodText->text = info; }

    void OnFirstFrame() override;
    void OnFrame() override { FreashTime(); }

private:
    Tween closePause_;
};

}  // namespace nextstop
