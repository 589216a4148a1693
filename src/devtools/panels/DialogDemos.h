#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Opens the three forms of the message box, and answers each button with a tip in the same box.
class MessageBoxDemo : public Component {
public:
    static void Describe(Description<MessageBoxDemo>& d);

    static void ShowOkTip();
    static void ShowYesNo();
    static void ShowOption();
    /// Its button does nothing: the box stays until CloseBox.
    static void ShowMessage(const std::string& text);
    static void CloseBox();
};

/// Opens the daily reward panel, and pretends that days have passed since the last claim.
class DailyBonusExample : public Component {
public:
    static void Describe(Description<DailyBonusExample>& description);

    /// How many days ago the next OneDayLater puts the last claim.
    int d = 0;

    static void OnOpen();
    void OneDayLater();
};

}  // namespace nextstop
