/*
 * Turns drags and flicks into a page number and moves a panel to match. OnDrag moves the panel by
 * hand and picks the nearest page, OnEndDrag may add a flick, and OnFrame glides to nowPage
 * whenever no drag is on. Positions are measured from where the panel stands in OnCreate, which
 * must therefore be the first page's place.
 */
#include "ui/scroll/PageSelect.h"

#include "platform/device/Screen.h"

namespace nextstop {

void PageSelect::Describe(Description<PageSelect>& d) {
    d.Field("nowPage", &PageSelect::nowPage).Field("maxPage", &PageSelect::maxPage);
}

void SelectType1::Describe(Description<SelectType1>& d) {
    d.Base<PageSelect>()
        .Field("moveScale", &SelectType1::moveScale)
        .Field("moveSpeed", &SelectType1::moveSpeed)
        .Field("movePageByDragSpeed", &SelectType1::movePageByDragSpeed)
        .Field("rectTransfrom", &SelectType1::rectTransfrom)
        .Field("moveX", &SelectType1::moveX)
        .Field("moveY", &SelectType1::moveY)
        .Field("fixLimit", &SelectType1::fixLimit)
        .Field("pageDistance", &SelectType1::pageDistance);
    d.State("draging", &SelectType1::draging)
        .State("vec", &SelectType1::vec)
        .State("oldPosition", &SelectType1::oldPosition)
        .State("oldAnchoredPosition", &SelectType1::oldAnchoredPosition)
        .State("oldPage", &SelectType1::oldPage)
        .State("screenScale", &SelectType1::screenScale);
}

void SelectType1::OnCreate() {
    // Makes a drag count by its share of the screen's width: on a screen 1600 wide the factor is
    // 0.5.
    screenScale = 800 / Screen::Size().x;
    oldAnchoredPosition = rectTransfrom->transform().AnchoredPosition();
}

void SelectType1::OnDrag(const Pointer& pointer) {
    Vec2 offset = rectTransfrom->transform().AnchoredPosition() - oldAnchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis) || pageDistance == 0) continue;
        // Pages lie in the negative direction, hence the sign: an offset of -700 with pages 1280
        // apart rounds to -1 and gives page 1.
        TurnTo(-static_cast<int>(std::lrint(offset[axis] / pageDistance)));
        offset[axis] += pointer.delta[axis] * moveScale * screenScale;
        // Five pages 1280 apart allow -5120 to 0.
        if (fixLimit) offset[axis] = Clamp(offset[axis], -pageDistance * static_cast<float>(maxPage - 1), 0);
    }
    rectTransfrom->transform().SetAnchoredPosition(oldAnchoredPosition + offset);
    draging = true;
    vec = pointer.delta;
}

void SelectType1::OnEndDrag(const Pointer&) {
    draging = false;
    // A drag that has already changed the page since the press must not turn another by its speed.
    if (nowPage != oldPage) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (Moves(axis) && std::abs(vec[axis]) > movePageByDragSpeed) TurnTo(nowPage + (vec[axis] > 0 ? -1 : 1));
    }
}

void SelectType1::OnFrame() {
    if (draging || !rectTransfrom) return;
    Transform& panel = rectTransfrom->transform();
    for (int axis = 0; axis < 2; ++axis) {
        Vec2 rest = oldAnchoredPosition;
        rest[axis] -= pageDistance * static_cast<float>(nowPage);
        // Takes a share of what is left each frame, so the glide slows as it nears: at speed 5 and
        // 0.02 s a frame, a tenth.
        if (Moves(axis)) panel.SetAnchoredPosition(Lerp(panel.AnchoredPosition(), rest, moveSpeed * Clock::Delta()));
    }
}

}  // namespace nextstop
