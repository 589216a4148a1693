#pragma once

#include "platform/canvas/graphics/Text.h"

namespace nextstop {

/// The confirm dialog. There is one at a time; it answers by a message to the object that opened it, and closes.
class InfoWindowsCtrl : public Component {
public:
    static void Describe(Description<InfoWindowsCtrl>& d);

    static constexpr const char* notAdCheckinternet = "No Ad Available.\nPlease check your internet connection.";
    static constexpr const char* notEnoughMoney = "Not enough coins.";

    /// Opens it in place of any that is open. A tip has one button and sends nothing; an empty name is not sent.
    static void AddInfo(Object* target, const std::string& info, const std::string& yesFunction, bool isTip,
                        const std::string& nofunction = "");
    static Ref<InfoWindowsCtrl>& sington();

    Ref<Text> info;
    Ref<Object> body;
    Ref<Object> ok, yes, no;

    void OnYes() { Answer(messFunction); }
    void OnNo() { Answer(noFunction); }

private:
    void Answer(const std::string& message);

    Ref<Object> messTarget;
    std::string messFunction, noFunction;
};

}  // namespace nextstop
