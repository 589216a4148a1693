#pragma once

#include "platform/canvas/controls/Button.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/stack/WidgetPushData.h"

namespace nextstop {

/// Pushes a screen when its button is clicked, or pops that screen when it is on top.
class WidgetButton : public Component {
public:
    static void Describe(Description<WidgetButton>& d);

    bool togglePushAndPopClick = true;
    float actionDelayTime = 0;  ///< seconds of real time
    Ref<Button> button;
    /// Shown as chosen while the screen is on top.
    Ref<ThreeStateButton> widgetStateItem;
    Velloq::Widget::WidgetPushData widgetData;

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPushClick() { widgetData.Push(); }
    void OnPopClick();
    static bool CheckTopWidget(WidgetName id);
    void Reset() { button = object().Get<Button>(); }

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Puts the whole stack away at one click, and brings it back at the next. The cache outlives the scene.
class WidgetPopAndCacheButton : public Component {
public:
    static void Describe(Description<WidgetPopAndCacheButton>& d);

    Ref<Button> button;

    /// Bottom screen first.
    static std::vector<Velloq::Widget::WidgetPushData>& cacheWidgets();
    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets().size()); }
    static void CacheWidgets();
    /// Whether something is cached and the stack is empty. With `pushCache`, the cache is pushed either way.
    static bool CheckPushCacheWidgets(bool pushCache = false);
    static void PushCacheWidgets();

    void OnButtonClick();
    void Reset() { button = object().Get<Button>(); }

    void OnFirstFrame() override;
};

/// The top bar's button for the settings or the daily panel: it opens the panel, or closes it when it is open.
class newPopWinButton : public Component, public PointerHandler {
public:
    static void Describe(Description<newPopWinButton>& d);

    bool isOnlyClose = false;
    WidgetName curType = WidgetName::None;
    bool isOpen = false;

    void onOpen();
    void onClose();

    void OnFirstFrame() override { isOpen = false; }
    void OnPointerUp(const Pointer&) override;
};

}  // namespace nextstop
