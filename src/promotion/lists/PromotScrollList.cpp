/*
 * Fills a scroll view with entries for a list of games and keeps the content's length in step with
 * them. Replies from the manager arrive in SetInfos or AddInfos, which change `infos`, have
 * FillInfos bring the pooled `items` into line and end in UpdateScrollSizeState, which switches
 * the hint objects and measures the content. OnFrame repeats the last steps when the request or
 * the view's size has changed. The two derived lists differ in what they ask for: one replaces its
 * games in a single reply, the other appends page after page.
 */
#include "promotion/lists/PromotScrollList.h"

#include "platform/canvas/layout/LinearLayout.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "ui/scroll/ScrollLayout.h"

namespace nextstop::Ostrana {
namespace {

constexpr float kScrollSeconds = 0.5f;
// The wait before UpdateScrollSizeState measures the content a second time.
constexpr float kLayoutSettleSeconds = 0.5f;

}  // namespace

void PromotScrollList::Describe(Description<PromotScrollList>& d) {
    using Self = PromotScrollList;
    d.Field("scrollRect", &Self::scrollRect)
        .Field("scrollbarValueType", &Self::scrollbarValueType)
        .Field("itemParent", &Self::itemParent)
        .Field("layoutGroup", &Self::layoutGroup)
        .Field("itemPrefab", &Self::itemPrefab)
        .Field("maxCountLimit", &Self::maxCountLimit)
        .Field("showDebugLog", &Self::showDebugLog)
        .Field("limitMinShowAreaSize", &Self::limitMinShowAreaSize)
        .Field("layoutElementPreset", &Self::layoutElementPreset)
        .Field("emptyItemFlags", &Self::emptyItemFlags)
        .Field("hasItemsFlags", &Self::hasItemsFlags)
        .Field("loadingMoreContentFlags", &Self::loadingMoreContentFlags)
        .Field("dragToLoadMoreContentFlags", &Self::dragToLoadMoreContentFlags)
        .Field("hasLoadAllContentFlags", &Self::hasLoadAllContentFlags)
        .Field("additionElements", &Self::additionElements)
        .State("infos", &Self::infos)
        .State("items", &Self::items)
        .State("hasLoadAllContent", &Self::hasLoadAllContent)
        .ReadOnly("request", &Self::request)
        .ReadOnly("scrollbar", &Self::scrollbar);
    d.Method("Init", &Self::Init)
        .Method("LoadNextPage", &Self::LoadNextPage)
        .Method("SetInfos", &Self::SetInfos)
        .Method("AddInfos", &Self::AddInfos)
        .Method("FillInfos", &Self::FillInfos)
        .Method("UpdateScrollSizeState", &Self::UpdateScrollSizeState)
        .Method("CaculateScrollContentSize", &Self::CaculateScrollContentSize)
        .Method("CaculateAdditionLayoutSize", &Self::CaculateAdditionLayoutSize)
        .Method("ScrollToStart", &Self::ScrollToStart)
        .Method("ScrollToEnd", &Self::ScrollToEnd)
        .Method("ScrollToPosition", &Self::ScrollToPosition)
        .Method("ScrollPageOffset", &Self::ScrollPageOffset)
        .Method("GetItems", &Self::GetItems)
        .Method("Reset", &Self::GetItems)
        .Method("GetMinLayoutSize", Overload<int, float, float, float>(&ScrollLayout::GetMinLayoutSize))
        .Method("GetMaxElementCount", &ScrollLayout::GetMaxElementCount);
}

// Shows whatever `infos` already holds. With no games, FillInfos still hides a prefab that sits in
// the scene and any pooled entries.
void PromotScrollList::Init() {
    FillInfos(0, -1);
    UpdateScrollSizeState();
}

// Compares the present state with shownAsWaiting_ and sizedFor_, which the two refreshing methods
// store themselves, so each change is handled once and not on every frame.
void PromotScrollList::OnFrame() {
    // Nobody calls back when a request fails, or when the screen changes shape.
    if (shownAsWaiting_ != request->InRequesting()) UpdateScrollSizeState();
    if (scrollRect && sizedFor_ != scrollRect->transform().Size()) CaculateScrollContentSize();
}

bool PromotScrollList::CanAsk() const {
    if (request->InRequesting()) PromotDebug::Log("In Requesting");
    return !request->InRequesting();
}

void PromotScrollList::SetInfos(const std::optional<GameList>& list) {
    infos.clear();
    // AddInfos does not call FillInfos when there are no games, so the entries of the former list
    // are hidden here.
    if (!list || list->empty()) FillInfos(0, -1);
    AddInfos(list);
}

void PromotScrollList::AddInfos(const std::optional<GameList>& list) {
    if (!list || list->empty()) {
        hasLoadAllContent = true;
    } else {
        // Filling starts at the first new game, so entries already on screen are neither filled
        // nor reported as displayed again.
        const int first = static_cast<int>(infos.size());
        infos.insert(infos.end(), list->begin(), list->end());
        if (maxCountLimit > 0 && std::ssize(infos) > maxCountLimit) {
            // With a limit of 10, 8 games held and 5 added, the 13 are cut to 10 and entries 8 and
            // 9 are filled. The cut never goes below `first`: if 12 were held already, those 12
            // stay and none of the new ones do. Reaching the limit exactly does not yet mark the
            // list as complete.
            infos.resize(std::max(first, maxCountLimit));
            hasLoadAllContent = true;
        }
        FillInfos(first, -1);
    }
    UpdateScrollSizeState();
}

void PromotScrollList::FillInfos(int startIndex, int endIndex) {
    const int count = static_cast<int>(infos.size());
    if (!itemPrefab) return;
    // Afterwards the pool has at least `count` entries, which makes items[i] valid for each index
    // below. It may have more; the surplus is inactive.
    MakeItems(items, count, *itemPrefab, itemParent);
    // For 5 games, an endIndex of -1 or 9 gives 4. For none it gives -1, and the loop does not
    // run.
    const int last = endIndex < 0 ? count - 1 : std::min(endIndex, count - 1);
    for (int i = std::max(0, startIndex); i <= last; ++i) {
        items[i]->FillInfo(infos[i]);
        items[i]->SendDisplayedPromotEvent(i == last);
    }
}

void PromotScrollList::UpdateScrollSizeState() {
    shownAsWaiting_ = request->InRequesting();
    // The loading and drag hints exclude each other, and neither shows while `items` is empty or
    // once everything is loaded.
    const bool hasMore = !items.empty() && !hasLoadAllContent;
    SetActive(emptyItemFlags, items.empty());
    SetActive(hasItemsFlags, !items.empty());
    SetActive(loadingMoreContentFlags, hasMore && shownAsWaiting_);
    SetActive(dragToLoadMoreContentFlags, hasMore && !shownAsWaiting_);
    SetActive(hasLoadAllContentFlags, hasLoadAllContent);
    // Measured after the flags are switched, because an additional element counts towards the
    // length only while it is active.
    CaculateScrollContentSize();
    Tweens::DelayedCall(*this, kLayoutSettleSeconds, [this] { CaculateScrollContentSize(); });
}

void PromotScrollList::CaculateScrollContentSize() {
    if (!layoutElementPreset && itemPrefab) layoutElementPreset = itemPrefab->object().Get<LayoutElement>();
    // Stored before the checks that may return, or a list without a layout would come back here
    // from OnFrame on every frame.
    if (scrollRect) sizedFor_ = scrollRect->transform().Size();
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;

    const bool isGrid = dynamic_cast<GridLayout*>(layoutGroup.Get()) != nullptr;
    // A grid does not tell by its type which way it grows, so the scroll direction decides, and
    // that works only if exactly one direction is enabled.
    if (isGrid && scrollRect->horizontal == scrollRect->vertical) return;
    // 0 is horizontal and 1 vertical. A layout that is not a grid decides by its own type,
    // whatever the view's scroll directions.
    const int axis = isGrid ? scrollRect->vertical : dynamic_cast<VerticalLayout*>(layoutGroup.Get()) != nullptr;
    const float size = ScrollLayout::CaculateLayoutSize(
        static_cast<int>(infos.size()), layoutGroup, layoutElementPreset, axis, scrollRect->content,
        CaculateAdditionLayoutSize(axis), limitMinShowAreaSize ? &scrollRect->object() : nullptr);
    if (showDebugLog) {
        PromotDebug::Log("count {}, view {}, target {}, element {}, padding {}", infos.size(), sizedFor_[axis], size,
                         ScrollLayout::GetElementSizeValue(axis, layoutElementPreset),
                         ScrollLayout::GetPaddingValue(*layoutGroup, axis));
    }
    // Stretched from corner to corner, a separate parent of the entries follows the content's
    // size. When the entries lie directly in the content this is skipped, as it would stretch the
    // content over its own parent.
    if (itemParent && itemParent.Get() != scrollRect->content.Get()) {
        // A unit larger than the content, so that rounding never costs a grid its last column.
        itemParent->transform().SetAnchors(
            {.min = Vec2(0), .max = Vec2(1), .position = Vec2(0.5f), .sizeDelta = Vec2(1)});
    }
}

// With axis 1, active elements of minHeight 100 and 40 and an inactive one of 60 give 140. Only
// the element's own active flag counts, so the result is the same while a parent is hidden.
float PromotScrollList::CaculateAdditionLayoutSize(int axis) const {
    float size = 0;
    for (size_t i = 0; i < additionElements.size(); ++i) {
        if (!additionElements[i]) {
            PromotDebug::LogError("{} additionElements[{}] is null!", object().name, i);
        } else if (additionElements[i]->object().IsActiveSelf()) {
            size += axis == 0 ? additionElements[i]->minWidth : additionElements[i]->minHeight;
        }
    }
    return size;
}

// The vertical bar wins when both directions are enabled. The result is null without a view and
// may be null with one.
Scrollbar* PromotScrollList::scrollbar() const {
    if (!scrollRect) return nullptr;
    return scrollRect->vertical ? scrollRect->verticalScrollbar : scrollRect->horizontalScrollbar;
}

void PromotScrollList::ScrollToPosition(float scrollbarValue) {
    Scrollbar* bar = scrollbar();
    if (!bar) return;
    // A scroll still under way is dropped, so that two animations do not set the same bar.
    Tweens::Kill(bar);
    Tweens::To(
        *bar, [bar] { return bar->GetValue(); }, [bar](float value) { bar->SetValue(value); }, scrollbarValue,
        kScrollSeconds)
        .RealTime();
}

void PromotScrollList::ScrollPageOffset(int pageStep) {
    const Scrollbar* bar = scrollbar();
    if (!bar || bar->size >= 1) return;
    const int step = scrollbarValueType == ScrollbarValueType::OneToZero ? -pageStep : pageStep;
    // The bar's value runs over the content less one view, so a page is size / (1 - size). At size
    // 0.2 that is 0.25: four steps cross five views, and in a OneToZero list a step of 1 goes from
    // 1 to 0.75. A size of 1 would divide by zero, hence the return above. The step counts from
    // where the bar stands now, even in mid-scroll.
    ScrollToPosition(Clamp01(bar->GetValue() + bar->size / (1 - bar->size) * step));
}

// The order matters: the entries' parent is looked for in the view found first, and the layout on
// that parent.
void PromotScrollList::GetItems() {
    if (!scrollRect) scrollRect = object().GetInChildren<ScrollView>();
    if (!itemParent && scrollRect && !scrollRect->content->Children().empty()) {
        itemParent = scrollRect->content->Children().front();
    }
    if (!layoutGroup && itemParent) layoutGroup = itemParent->Get<LayoutGroup>();
}

void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    // While a reply is awaited no second request is made; the one under way will fill the list.
    if (!CanAsk()) return;
    request =
        Manager().GetPromotGameInfos(object(), WhileAlive(*this, std::bind_front(&PromotScrollList::SetInfos, this)));
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (!CanAsk()) return;
    // Cleared only when no reply is awaited, since a pending page was asked for from the old
    // length and would be added to an emptied list.
    infos.clear();
    hasLoadAllContent = false;
    AskForMore();
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent && CanAsk()) AskForMore();
    // Runs even if nothing was asked for, and otherwise turns the drag hint into the loading hint
    // without waiting for OnFrame.
    UpdateScrollSizeState();
}

void PromotScrollList_UnPromotGames::AskForMore() {
    // The callback binds a bare `this` and the reply may come after the list is gone, hence
    // WhileAlive.
    const auto add = WhileAlive(*this, std::bind_front(&PromotScrollList::AddInfos, this));
    request = Manager().GetUnPromotGameInfos(object(), add, static_cast<int>(infos.size()));
}

}  // namespace nextstop::Ostrana
