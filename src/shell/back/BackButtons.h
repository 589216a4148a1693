#pragma once

#include "platform/canvas/controls/Button.h"
#include "ui/stack/Widget.h"

namespace nextstop {

/// The back button of the stack's screens. It never changes the scene.
class MainBackButton : public Component {
public:
    static void Describe(Description<MainBackButton>& d);

    Ref<Button> backButton;
    std::string backSceneName = "Cover";
    float clickMinInterval = 1;  ///< seconds of real time
    /// Shows the button only while there is somewhere to go back to, and `conflitItems` only while there is not.
    bool checkifNeedItem = false;
    std::vector<Ref<Object>> conflitItems;

    static bool NeedBackButton();
    /// Brings back a cached stack, or else pops a screen. False when there was neither.
    static bool OnBackAction(Component* aSender);
    void OnClick();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    double lastClickTime = -1;
};

/// The back arrow that comes with the top bar's panels.
class topBack : public Component, public PointerHandler {
public:
    static void Describe(Description<topBack>&) {}

    void OnPointerUp(const Pointer&) override;
};

/// The top bar, as a screen.
class TopBarW : public Velloq::Widget::Widget {
public:
    static void Describe(Description<TopBarW>& d) { d.Base<Widget>(); }
};

}  // namespace nextstop
