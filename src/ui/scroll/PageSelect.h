#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/scene/Component.h"

namespace nextstop {

class PageSelect : public Component {
public:
    static void Describe(Description<PageSelect>& d);

    int nowPage = 0;  ///< from 0
    int maxPage = 5;  ///< how many there are
};

/// Pages a panel by drag or by flick, and lets it glide to the page's place.
class SelectType1 : public PageSelect, public PointerHandler, public DragHandler {
public:
    static void Describe(Description<SelectType1>& d);

    Ref<Object> rectTransfrom;
    bool moveX = true, moveY = false;
    float moveScale = 3;
    float moveSpeed = 5;  ///< the share of the way that it glides in a second
    /// A release that moves more pixels a frame than this turns the page.
    float movePageByDragSpeed = 50;
    /// Keeps a drag between the first and the last page.
    bool fixLimit = false;
    float pageDistance = 1280;

    void OnCreate() override;
    void OnFrame() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerDown(const Pointer&) override { oldPage = nowPage; }

private:
    bool Moves(int axis) const { return axis == 0 ? moveX : moveY; }
    void TurnTo(int page) { nowPage = Clamp(page, 0, maxPage - 1); }

    bool draging = false;
    Vec2 vec;  ///< the drag's last movement
    Vec2 oldPosition;
    Vec2 oldAnchoredPosition;  ///< of the first page
    int oldPage = 0;
    float screenScale = 1;
};

}  // namespace nextstop
