/*
 * Builds a row of dots for a selector's pages and keeps the present page's dot lit. Creat makes
 * the dots and places them; after that OnFrame reads the selector's nowPage each frame, so nobody
 * has to report a page change. The number of dots is taken from maxPage in Creat, which must run
 * again if that changes.
 */
#include "ui/scroll/PagePoint1.h"

namespace nextstop {

void PagePoint1::Describe(Description<PagePoint1>& d) {
    d.Field("choosePoint", &PagePoint1::choosePoint)
        .Field("noChoosePoint", &PagePoint1::noChoosePoint)
        .Field("xDistance", &PagePoint1::xDistance)
        .Field("yDistance", &PagePoint1::yDistance)
        .Field("positionOffset", &PagePoint1::positionOffset)
        .Field("selector", &PagePoint1::selector)
        .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
        .State("points", &PagePoint1::points);
    d.Method("Creat", &PagePoint1::Creat)
        .Method("FreashPosition", &PagePoint1::FreashPosition)
        .Method("FreashPoint", &PagePoint1::FreashPoint);
}

void PagePoint1::OnFrame() {
    if (freashPositionInRuntime) FreashPosition();
    FreashPoint();
}

void PagePoint1::Creat() {
    // Empties the list before destroying the old dots, so Creat can be repeated without keeping
    // references to them.
    for (Image* point : std::exchange(points, {})) {
        if (point) Destroy(point->object());
    }
    for (int page = 0; page < selector->maxPage; ++page) {
        Object& point = Object::Create(fmt::format("point{}", page), &object());
        point.transform().SetSizeDelta(Vec2(0));
        points.emplace_back(point.Add<Image>());
    }
    FreashPosition();
}

void PagePoint1::FreashPosition() {
    Vec2 position = positionOffset;
    for (const Ref<Image>& point : points) {
        // With no offset and distances of 10 and 0, the third dot lands at (20, 0).
        point->transform().SetAnchoredPosition(position);
        position += Vec2(xDistance, yDistance);
    }
}

void PagePoint1::FreashPoint() {
    for (int page = 0; page < std::ssize(points); ++page) {
        points[page]->sprite = page == selector->nowPage ? choosePoint : noChoosePoint;
        points[page]->SetNativeSize();
    }
}

}  // namespace nextstop
