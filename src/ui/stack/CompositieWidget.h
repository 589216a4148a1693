#pragma once

#include "ui/controls/ThreeStateButton.h"
#include "ui/stack/Widget.h"

namespace nextstop::Velloq::Widget {

struct TabWidgetElement {
    static void Describe(Description<TabWidgetElement>& d);

    WidgetName id = WidgetName::None;
    Ref<ThreeStateButton> tabButton;
    Ref<Widget> tabWidget;
};

/// A screen made of tabs, each a screen of its own with a button. One of them is shown at a time.
class CompositieWidget : public Widget {
public:
    static void Describe(Description<CompositieWidget>& d);

    std::vector<TabWidgetElement> tabWidgets;
    /// Updated every frame.
    std::vector<Ref<Widget>> autoUpdateWidgets;
    TabWidgetElement currentElement;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement, bool isPlayHideTween,
                        bool isPlayShowTween);
    /// Shows or hides a tab's button, and leaves the tab when its button goes.
    void ToggleTabWidget(Widget& tabWidget, bool flag);
    /// To the first tab whose button is shown.
    void ChangeToTopAavaiableWidget();
    void CheckInitTabWidgets();
    const TabWidgetElement* GetTabWidget(WidgetName id) const;
    /// Into the order of their buttons.
    void SortTabWidgets();

    void UpdateWidget() override;
    void OnFrame() override { UpdateWidget(); }

private:
    bool hasInited = false;
};

}  // namespace nextstop::Velloq::Widget
