/*
 * Keeps a scene's screens in two lists: m_stack, with the top at the front, and m_pooledWidgets,
 * which holds the screens made here whether or not they are on the stack. A push checks the
 * template, deals with the old top, then obtains, places, shows and stacks the new screen. A pop
 * shows the screen below, hides the leaving one, and destroys it unless it is pooled. Rows come
 * from a database that is read on first use.
 */
#include "ui/stack/WidgetManager.h"

#include "core/util/CorvialMethod.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"
#include "ui/stack/CompositieWidget.h"

namespace nextstop::Velloq::Widget {
namespace {

Widget* FirstWithId(const std::vector<Ref<Widget>>& screens, WidgetName id) {
    const auto found = std::ranges::find_if(screens, [id](Widget* screen) { return screen && screen->m_id == id; });
    return found == screens.end() ? nullptr : found->Get();
}

void NoTemplate(WidgetName id) {
    Log::Error("The template of the target widget was not found: {}", EnumName(id));
}

}  // namespace

void WidgetManager::OnCreate() {
    // Claims the singleton slot, or destroys this object when another manager already holds it.
    wSingleton::OnCreate();
    if (!m_parent) m_parent = FindWithTag("Parent");
    if (!m_parent) {
        Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
        return;
    }
    if (!m_stack.empty()) {
        Log::Error("m_stack is dirty while <color=red>Create new m_stack:</color> -> {}", GameTimeText());
    }
    m_stack.clear();
}

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
    if (debugLog) Log::Info("start Push{} --> Time :{}", EnumName(id), RealTimeText());
    ClearNullItems();
    Widget* top = GetTopWidget();
    // A screen already on top is returned as it stands: no Init, no Show, and the flags have no
    // effect.
    if (top && top->m_id == id) return top;
    // Checked before the old top is touched, so a failed push changes nothing on screen. It also
    // guarantees the row and template that the code below and Obtain dereference without a check.
    if (!FindScreenTemplate(id)) return nullptr;

    if (top) {
        // With lastActive true the old top normally stays, but a dialog pushed over a dialog
        // replaces it all the same. A replaced screen is hidden and loses its stack entry.
        const bool replaced = !lastActive || (GetWidgetData(id)->dialogWidget && top->m_isDialog);
        if (replaced) top->Hide(isPlayHideTween);
        top->SetInteractable(lastInteractive);
        if (replaced) Unstack(*top);
    }
    Widget& screen = *Obtain(id);
    Place(screen, firstChild);
    // Init and Show run before the new entry is added, so code they call does not yet see this
    // push on the stack.
    screen.Init();
    screen.Show(isPlayShowTween);
    m_stack.emplace(m_stack.begin(), screen);
    return &screen;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    // The tabbed screen is used only when the id has no row. An id with its own row is pushed
    // directly and compositieId is ignored.
    const bool isTab = compositieId != WidgetName::None && !GetWidgetData(id);
    Widget* screen =
        Push(isTab ? compositieId : id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    // A failed push gives null, which the cast passes on, so no tab is changed. If the tabbed
    // screen was already on top, the push left it alone and only the tab turns.
    if (auto* tabbed = dynamic_cast<CompositieWidget*>(screen); tabbed && isTab) {
        tabbed->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    }
    return screen;
}

Widget* WidgetManager::Push(const WidgetPushData& data) {
    return Push(data.compositieId, data.id, data.isPlayHideTween, data.lastActive, data.lastInteractive,
                data.firstChild, data.isPlayShowTween);
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& records) {
    for (const WidgetPushData& record : records) Push(record);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    Widget* last = nullptr;
    for (size_t i = 0; i < ids.size(); ++i) {
        // For three ids with isPlayShowTween true, the flags are true, true, false, since 2 + 1 is
        // not below 3. The result is that of the last id alone, and null for an empty list.
        last = Push(ids[i], false, lastActive, lastInteractive, firstChild, isPlayShowTween && i + 1 < ids.size());
    }
    return last;
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::Obtain(WidgetName id) {
    // The list also holds live screens that are not pooled, so finding the id is not enough:
    // without the flag check, one of those could be pushed again instead of a new instance.
    if (Widget* pooled = GetPooledWidget(id); pooled && pooled->m_isPool) return pooled;
    Widget& screen = Instantiate(*FindScreenTemplate(id));
    screen.m_id = id;
    screen.m_isPool = GetWidgetData(id)->PoolOnLoad;
    screen.m_isDialog = GetWidgetData(id)->dialogWidget;
    return m_pooledWidgets.emplace_back(screen);
}

void WidgetManager::Place(Widget& screen, bool firstChild) {
    // A screen with its own CanvasScaler keeps its place in the scene and becomes a possible
    // parent for later ones. AddOnce matters because a pooled screen comes through here on every
    // push. Other screens get their parent anew each time, as the topmost active canvas may have
    // changed.
    if (auto* scaler = screen.object().Get<CanvasScaler>()) {
        AddOnce(additionParent, scaler);
    } else {
        screen.object().SetParent(TopAvailableParent(), false);
    }
    firstChild ? screen.object().SetSiblingIndex(0) : screen.object().SetAsLastSibling();
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog) Log::Info("Pop {} -> Time {}", ToText(isPlayShowTween), RealTimeText());
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Info("<color=red>There is no more Widget in stack:</color> -> {}", RealTimeText());
    } else {
        Dismiss(*m_stack.front(), isPlayShowTween);
    }
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog) Log::Error("Pop {} -> {} -> Time {}", EnumName(id), ToText(isPlayShowTween), RealTimeText());
    if (Widget* screen = FindToRemove(id)) Dismiss(*screen, isPlayShowTween);
}

// Hides without a tween, so nothing has to be waited for and an unpooled screen can be discarded
// right away.
void WidgetManager::SetPopOver(WidgetName id) {
    Widget* screen = FindToRemove(id);
    if (!screen) return;
    screen->Hide(false);
    if (!screen->m_isPool) Discard(*screen);
    Unstack(*screen);
}

Widget* WidgetManager::FindToRemove(WidgetName id) {
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Info("<color=red>There is no more item in stack:</color>");
    } else if (!CheckWidget(id)) {
        Log::Info("<color=red>There is no Active Widget by this Id:</color> {}", EnumName(id));
    }
    return GetWidget(id);
}

void WidgetManager::Dismiss(Widget& screen, bool isPlayShowTween) {
    // Runs while the leaving screen still has its entry: when the top leaves, index 1 is the one
    // beneath it. After Unstack it would be index 0.
    if (Widget* below = GetWidget(1)) below->Show(below->m_isDialog && isPlayShowTween);
    screen.Hide(true);
    if (!screen.m_isPool) {
        UITween* tween = screen.UITweens();
        // Destroying the screen now would cut its hide tween short, so Discard waits for the
        // tween's end. When Hide started no tween, there is nothing to wait for.
        if (tween && tween->isTweening) {
            _UITween = tween;
            tween->OverCallBack = WhileAlive(*this, [this, leaving = Ref(&screen)] { Discard(*leaving); });
        } else {
            Discard(screen);
        }
    }
    // The entry goes at once, even while the hide tween still plays, so the next Pop acts on the
    // screen below.
    Unstack(screen);
}

// A pooled screen can stand on the stack twice; only its upper entry goes.
void WidgetManager::Unstack(Widget& screen) {
    const auto entry = std::ranges::find(m_stack, &screen, &Ref<Widget>::Get);
    if (entry != m_stack.end()) m_stack.erase(entry);
}

void WidgetManager::Discard(Widget& screen) {
    // Dropped from the list first, so that GetPooledWidget cannot hand out a screen that is being
    // destroyed.
    std::erase(m_pooledWidgets, &screen);
    screen.DestroyWidget();
}

// Ends because each Pop clears null entries and then takes one screen off. The false concerns only
// the screen shown below; each leaving screen is still hidden with its tween.
void WidgetManager::PopAllWidgets() {
    while (!m_stack.empty()) Pop(false);
}

void WidgetManager::UnWindStack() {
    m_stack.clear();
    // The list is emptied before the first screen is destroyed, so whatever DestroyWidget sets off
    // cannot change the list being walked. Nothing is hidden first.
    for (Widget* screen : std::exchange(m_pooledWidgets, {})) {
        if (screen) screen->DestroyWidget();
    }
}

Widget* WidgetManager::GetWidget(int index) const {
    return index >= 0 && index < nowStackSize() ? m_stack[index].Get() : nullptr;
}

Widget* WidgetManager::GetWidget(WidgetName name) const {
    return FirstWithId(m_stack, name);
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) const {
    return FirstWithId(m_pooledWidgets, name);
}

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    const Widget* top = GetTopWidget();
    const auto* tabbed = dynamic_cast<const CompositieWidget*>(top);
    return top && (top->m_id == id || (tabbed && tabbed->currentElement.id == id));
}

void WidgetManager::UpdateWidget(WidgetName name) const {
    if (Widget* screen = GetWidget(name)) screen->UpdateWidget();
}

WidgetDatabase& WidgetManager::Database() {
    // A failed read is not repeated: an empty database takes its place, so callers still get a
    // valid reference, and databaseUnread_ changes how lookups report.
    if (!m_database &&
        !Guarded("WidgetManager", [&] { m_database = Resources::Get<WidgetDatabase>("WidgetDatabase"); })) {
        m_database = std::make_shared<WidgetDatabase>();
        databaseUnread_ = true;
    }
    return *m_database;
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    const std::vector<WidgetData>& rows = Database().database;
    const auto row = std::ranges::find(rows, id, &WidgetData::Id);
    // Points into the database's own vector, so adding, removing or sorting rows can make it
    // stale. Use it at once and do not keep it.
    if (row != rows.end()) return &*row;
    // With a database that was read, a missing row is no error here, since the tabbed Push uses it
    // to recognise a tab.
    if (databaseUnread_) NoTemplate(id);
    return nullptr;
}

Widget* WidgetManager::FindScreenTemplate(WidgetName id) {
    const WidgetData* row = GetWidgetData(id);
    Object* found = row ? FindTemplate(row->perfabPath) : nullptr;
    Widget* screen = found ? found->Get<Widget>() : nullptr;
    // An unread database has said so already.
    if (!screen && (row || !databaseUnread_)) NoTemplate(id);
    return screen;
}

Object* WidgetManager::TopAvailableParent() {
    // Scalers vanish with their destroyed screens, so null entries must go before the loop
    // dereferences them.
    CorvialMethod::ClearNullItem(additionParent);
    // Goes from the latest added to the first. With canvases A, B and C added in that order and C
    // hidden, B becomes the parent.
    for (auto scaler = additionParent.rbegin(); scaler != additionParent.rend(); ++scaler) {
        if ((*scaler)->object().IsActive()) return &(*scaler)->object();
    }
    return m_parent;
}

void WidgetManager::ClearNullItems() {
    CorvialMethod::ClearNullItem(m_stack);
    CorvialMethod::ClearNullItem(m_pooledWidgets);
}

}  // namespace nextstop::Velloq::Widget
