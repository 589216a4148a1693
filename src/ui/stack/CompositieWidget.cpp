/*
 * Switches between tabs, keeping a copy of the shown one in currentElement. The first change or
 * toggle prepares the tabs through CheckInitTabWidgets: all hidden, no button chosen. A change by
 * id looks the tab up and passes it with the current one to the second overload, which hides one
 * and shows the other. The order of tabWidgets decides which tab takes over when the current one
 * loses its button.
 */
#include "ui/stack/CompositieWidget.h"

#include "platform/reflect/Text.h"

namespace nextstop::Velloq::Widget {

void TabWidgetElement::Describe(Description<TabWidgetElement>& d) {
    d.Field("id", &TabWidgetElement::id)
        .Field("tabButton", &TabWidgetElement::tabButton)
        .Field("tabWidget", &TabWidgetElement::tabWidget);
}

void CompositieWidget::Describe(Description<CompositieWidget>& d) {
    using Self = CompositieWidget;
    d.Base<Widget>().Field("tabWidgets", &Self::tabWidgets).Field("autoUpdateWidgets", &Self::autoUpdateWidgets);
    d.State("hasInited", &Self::hasInited).State("currentElement", &Self::currentElement);
    d.Method("ChangeToWidget",
             [](Self& self, WidgetName id, bool hide, bool show) { self.ChangeToWidget(id, hide, show); })
        .Method("ChangeToWidget",
                Overload<const TabWidgetElement&, const TabWidgetElement&, bool, bool>(&Self::ChangeToWidget))
        .Method("ToggleTabWidget", &Self::ToggleTabWidget)
        .Method("ChangeToTopAavaiableWidget", &Self::ChangeToTopAavaiableWidget)
        .Method("CheckInitTabWidgets", &Self::CheckInitTabWidgets)
        .Method("GetTabWidget", &Self::GetTabWidget)
        .Method("SortTabWidgets", &Self::SortTabWidgets);
}

void CompositieWidget::UpdateWidget() {
    // These are updated whether or not they belong to the tab being shown; empty entries are
    // skipped.
    for (Widget* widget : autoUpdateWidgets) {
        if (widget) widget->UpdateWidget();
    }
}

void CompositieWidget::CheckInitTabWidgets() {
    // The flag is set before the loop, so the tabs are prepared once. Each entry needs both its
    // button and its screen set.
    if (std::exchange(hasInited, true)) return;
    for (const TabWidgetElement& tab : tabWidgets) {
        // ToggleTabWidget finds a tab by its screen's m_id, so that must match the id in the list.
        tab.tabWidget->m_id = tab.id;
        tab.tabWidget->Hide(false);
        tab.tabButton->SetChoosed(false);
    }
}

const TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) const {
    const auto found = std::ranges::find(tabWidgets, id, &TabWidgetElement::id);
    return found == tabWidgets.end() ? nullptr : &*found;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    // Before the first change currentElement has no screen but its id is None, so the id alone
    // could make a tab look already shown.
    if (currentElement.tabWidget && currentElement.id == id) return;
    if (const TabWidgetElement* tab = GetTabWidget(id)) {
        ChangeToWidget(currentElement, *tab, isPlayHideTween, isPlayShowTween);
    } else {
        Log::Error("{} -> Didn't contain target widget :{} -> {}", object().name, EnumName(id), GameTimeText());
    }
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    if (preElement.tabWidget) {
        preElement.tabWidget->Hide(isPlayHideTween);
        preElement.tabButton->SetChoosed(false);
    }
    nextElement.tabButton->SetChoosed(true);
    nextElement.tabWidget->object().SetAsLastSibling();
    nextElement.tabWidget->Show(isPlayShowTween);
    // Assigned after the hide, because preElement may refer to currentElement itself: set earlier,
    // it would make the new tab the one to hide.
    currentElement = nextElement;
}

void CompositieWidget::ToggleTabWidget(Widget& tabWidget, bool flag) {
    CheckInitTabWidgets();
    const TabWidgetElement* tab = GetTabWidget(tabWidget.m_id);
    if (!tab) return;
    // The button goes first, so that the search for a tab with a visible button cannot pick the
    // one being left.
    SetActive(tab->tabButton, flag);
    if (!flag && currentElement.tabWidget == &tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::ChangeToTopAavaiableWidget() {
    const auto first =
        std::ranges::find_if(tabWidgets, [](const auto& tab) { return tab.tabButton->object().IsActiveSelf(); });
    // When no button is visible, the current tab stays.
    if (first != tabWidgets.end()) ChangeToWidget(first->id, true, true);
}

void CompositieWidget::SortTabWidgets() {
    // Sorting moves the entries, so a pointer from GetTabWidget may point to another tab
    // afterwards. currentElement is a copy and is not affected.
    std::ranges::stable_sort(tabWidgets, {}, [](const auto& tab) { return tab.tabButton->object().SiblingIndex(); });
}

}  // namespace nextstop::Velloq::Widget
