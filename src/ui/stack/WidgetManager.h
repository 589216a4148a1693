#pragma once

#include "platform/canvas/Canvas.h"
#include "ui/stack/Widget.h"
#include "ui/stack/WidgetDatabase.h"
#include "ui/stack/WidgetPushData.h"
#include "ui/stack/wSingleton.h"

namespace nextstop::Velloq::Widget {

/// A scene's stack of screens. It makes them from the widget database, and keeps the pooled ones for their next push.
class WidgetManager : public wSingleton<WidgetManager> {
public:
    static void Describe(Description<WidgetManager>& d);

    bool debugLog = false;
    /// The canvas that new screens go under; when not set, the object tagged "Parent".
    Ref<Object> m_parent;

    /// See WidgetPushData for the flags. Null, with the stack as it was, when the screen cannot be made.
    Widget* Push(WidgetName id, bool isPlayHideTween = true, bool lastActive = true, bool lastInteractive = false,
                 bool firstChild = false, bool isPlayShowTween = true);
    /// When `id` has no row of its own, pushes the tabbed screen `compositieId` and turns it to that tab.
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween = true, bool lastActive = true,
                 bool lastInteractive = false, bool firstChild = false, bool isPlayShowTween = true);
    Widget* Push(const WidgetPushData& data);
    /// A push without tweens.
    Widget* SetPushOver(WidgetName id, bool lastActive = true, bool lastInteractive = false, bool firstChild = false);
    void PushWidgets(const std::vector<WidgetPushData>& records);
    /// The last one is always shown without its tween.
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    Widget* PushWidgets(const std::vector<WidgetName>& ids) { return PushWidgets(true, true, ids); }

    /// `isPlayShowTween` is for the screen below, and only when that is a dialog.
    void Pop(bool isPlayShowTween = true);
    void Pop(WidgetName id, bool isPlayShowTween = true);
    /// Removes the screen at once, and does not show the one below again.
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    /// Destroys every screen, the pooled ones too.
    void UnWindStack();

    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    /// 0 is the top.
    Widget* GetWidget(int index) const;
    Widget* GetWidget(WidgetName name) const;
    Widget* GetTopWidget() const { return GetWidget(0); }
    /// Also true when it is the current tab of the screen on top.
    bool CheckTopWidget(WidgetName id) const;
    bool CheckWidget(WidgetName id) const { return GetWidget(id) != nullptr; }
    void UpdateWidget(WidgetName name) const;
    /// Among all the live screens, shown or not.
    Widget* GetPooledWidget(WidgetName name) const;

    WidgetDatabase& Database();
    const WidgetData* GetWidgetData(WidgetName id);
    /// Reads the screen's template ahead of its first push.
    void ResourceLoad(WidgetName id) { FindScreenTemplate(id); }
    /// The newest active screen that is a canvas of its own, or else `m_parent`.
    Object* TopAvailableParent();
    void ClearNullItems();

    void OnCreate() override;

private:
    /// Null, with an error in the log, when there is no row or no such template.
    Widget* FindScreenTemplate(WidgetName id);
    Widget* Obtain(WidgetName id);
    void Place(Widget& screen, bool firstChild);
    /// Null, with the reason in the log, when it is not on the stack.
    Widget* FindToRemove(WidgetName id);
    void Dismiss(Widget& screen, bool isPlayShowTween);
    void Unstack(Widget& screen);
    void Discard(Widget& screen);

    std::vector<Ref<CanvasScaler>> additionParent;
    std::vector<Ref<Widget>> m_stack;  ///< top first
    std::vector<Ref<Widget>> m_pooledWidgets;
    Ref<UITween> _UITween;
    std::shared_ptr<WidgetDatabase> m_database;
    bool databaseUnread_ = false;
};

/// The scene's stack. Throws when it has none.
inline WidgetManager& Stack() {
    return *Ref(WidgetManager::Instance());
}

}  // namespace nextstop::Velloq::Widget
