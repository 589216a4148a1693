#pragma once

#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/scene/Instantiate.h"
#include "promotion/manager/ManagerRecords.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace nextstop::Ostrana {

/// Whether the scrollbar reads 0 or 1 at the start of the list.
BOOST_DEFINE_ENUM_CLASS(ScrollbarValueType, ZeroToOne, OneToZero)

/// Keeps the first `count` of `pool` active and the rest not, making more from `prefab` under `parent` when needed.
template <class T>
void MakeItems(std::vector<Ref<T>>& pool, int count, T& prefab, Object* parent) {
    std::erase(pool, nullptr);
    if (prefab.object().Parent()) prefab.object().SetActive(false);
    while (std::ssize(pool) < count) pool.emplace_back(Instantiate(prefab, parent));
    for (int i = 0; i < std::ssize(pool); ++i) pool[i]->object().SetActive(i < count);
}

/// A scroll view with an entry for each of its games. Entries are reused, never destroyed.
class PromotScrollList : public Component {
public:
    static void Describe(Description<PromotScrollList>& d);

    Ref<ScrollView> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    Ref<Object> itemParent;
    Ref<LayoutGroup> layoutGroup;
    Ref<PromotDetailFillItem> itemPrefab;
    /// No limit unless positive.
    int maxCountLimit = -1;
    bool showDebugLog = false;
    /// Keeps the content at least as large as the view.
    bool limitMinShowAreaSize = false;
    /// The size of an entry; the prefab's when not set.
    Ref<LayoutElement> layoutElementPreset;
    Objects emptyItemFlags, hasItemsFlags, loadingMoreContentFlags, dragToLoadMoreContentFlags, hasLoadAllContentFlags;
    /// Whatever else takes up length in the content.
    std::vector<Ref<LayoutElement>> additionElements;

    GameList infos;
    std::vector<Ref<PromotDetailFillItem>> items;
    bool hasLoadAllContent = false;
    GameRequest request = std::make_shared<GetGameInfoRequest>();

    virtual void Init();
    virtual void LoadNextPage() { UpdateScrollSizeState(); }

    void SetInfos(const std::optional<GameList>& list);
    /// No list, or an empty one, means that there are no more.
    void AddInfos(const std::optional<GameList>& list);
    /// `endIndex` is inclusive; below 0 it means the last.
    void FillInfos(int startIndex, int endIndex);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();
    float CaculateAdditionLayoutSize(int axis) const;

    Scrollbar* scrollbar() const;
    void ScrollToStart() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1 : 0); }
    void ScrollToEnd() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0 : 1); }
    void ScrollToPosition(float scrollbarValue);
    void ScrollPageOffset(int pageStep);
    /// Finds the view, the entries' parent and its layout, where they are not set.
    void GetItems();

    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

protected:
    /// False, with a debug line, while a reply is awaited.
    bool CanAsk() const;

private:
    bool shownAsWaiting_ = false;
    Vec2 sizedFor_{0};
};

/// The promoted games, all at once.
class PromotScrollList_PromotGames : public PromotScrollList {
public:
    static void Describe(Description<PromotScrollList_PromotGames>& d) { d.Base<PromotScrollList>(); }

    void Init() override;
};

/// The publisher's further games, a page at a time.
class PromotScrollList_UnPromotGames : public PromotScrollList {
public:
    static void Describe(Description<PromotScrollList_UnPromotGames>& d) { d.Base<PromotScrollList>(); }

    void Init() override;
    void LoadNextPage() override;

private:
    void AskForMore();
};

}  // namespace nextstop::Ostrana
