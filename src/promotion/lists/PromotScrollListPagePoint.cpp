/*
 * Draws a row of dots, one for each page of a selector, and marks the current page by sprite,
 * colour or both. FreshPointIndex is the entry point: CheckPointCount brings the pool up to the
 * page count and has FreshPositions lay the row out, then SetPointState marks each dot. A forced
 * pass, ignorePreState, skips the shortcuts that leave dots alone when they seem up to date;
 * OnFirstFrame needs one to build the row.
 */
#include "promotion/lists/PromotScrollListPagePoint.h"

namespace nextstop::Ostrana {

void PromotScrollListPagePoint::Describe(Description<PromotScrollListPagePoint>& d) {
    using Self = PromotScrollListPagePoint;
    d.Field("scrollPageSelect", &Self::scrollPageSelect)
        .Field("alwayFreshPointState", &Self::alwayFreshPointState)
        .Field("spriteChangeState", &Self::spriteChangeState)
        .Field("useNativeSize", &Self::useNativeSize)
        .Field("spriteOn", &Self::spriteOn)
        .Field("spriteOff", &Self::spriteOff)
        .Field("colorChangeState", &Self::colorChangeState)
        .Field("colorOn", &Self::colorOn)
        .Field("colorOff", &Self::colorOff)
        .Field("setPointPosiiton", &Self::setPointPosiiton)
        .Field("alwaySetPointPosition", &Self::alwaySetPointPosition)
        .Field("pointOffset", &Self::pointOffset)
        .Field("positionAlignment", &Self::positionAlignment)
        .Field("pointPrefab", &Self::pointPrefab)
        .Field("pointParent", &Self::pointParent)
        .State("pointInitPosition", &Self::pointInitPosition)
        .State("pointList", &Self::pointList);
    d.Method("FreshPointIndex", [](Self& self) { self.FreshPointIndex(); })
        .Method("FreshPointIndex", &Self::FreshPointIndex)
        .Method("CheckPointCount", &Self::CheckPointCount)
        .Method("SetPointState", &Self::SetPointState)
        .Method("FreshPositions", &Self::FreshPositions);
}

void PromotScrollListPagePoint::OnFirstFrame() {
    if (!pointParent) pointParent = object();
    // The dot can only be made here when the sprite supplies both its look and its size. It is
    // created as a child of this object, and MakeItems hides a prefab that has a parent, so it
    // does not show as an extra dot.
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        pointPrefab = Object::Create("pointPrefab", &object()).Add<Image>();
        SetPointState(*pointPrefab, true, true);
    }
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::OnFrame() {
    if (alwayFreshPointState) FreshPointIndex();
    if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    // A dot that has been destroyed forces the count to be restored and the row to be laid out
    // again.
    CheckPointCount(ignorePreState || std::erase(pointList, nullptr) > 0);
    for (int i = 0; i < std::ssize(pointList); ++i) {
        SetPointState(*pointList[i], i == scrollPageSelect->nowPage(), ignorePreState);
    }
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    if (!scrollPageSelect || !pointPrefab) return;
    const int pages = scrollPageSelect->maxPage();
    const auto shown = std::ranges::count_if(pointList, [](Image* dot) { return dot && dot->object().IsActiveSelf(); });
    // With 3 dots shown for 5 pages this goes on and MakeItems supplies 2 more. A forced pass goes
    // on in any case, and then dots beyond the page count are hidden too.
    if (!ignorePreState && (shown >= pages || pages == 1)) return;
    MakeItems(pointList, pages, *pointPrefab, pointParent ? pointParent.Get() : &object());
    FreshPositions();
}

void PromotScrollListPagePoint::SetPointState(Image& item, bool flag, bool ignorePreState) {
    const std::shared_ptr<Texture>& sprite = flag ? spriteOn : spriteOff;
    // The comparison spares an unchanged dot from being resized on every refresh. Forcing is
    // needed for a dot that has the right sprite but not yet its native size.
    if (spriteChangeState && (ignorePreState || item.sprite != sprite)) {
        item.sprite = sprite;
        if (useNativeSize) item.SetNativeSize();
    }
    if (colorChangeState) item.color = flag ? colorOn : colorOff;
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    const Vec2 span = pointOffset * (scrollPageSelect->maxPage() - 1.0f);
    const Vec2 share = LeadingShare(positionAlignment);
    // For 5 pages, an offset of (50, 0) and a share of 0.5, the span is 200 and the dots lie at
    // -100, -50, 0, 50 and 100. On y the share is turned round: a share of 0 puts the last dot on
    // the origin, a share of 1 the first.
    pointInitPosition = -span * Vec2(share.x, 1 - share.y);
    for (size_t i = 0; i < pointList.size(); ++i) {
        if (pointList[i]) pointList[i]->transform().SetAnchoredPosition(pointInitPosition + pointOffset * float(i));
    }
}

}  // namespace nextstop::Ostrana
