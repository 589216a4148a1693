/*
 * Each frame copies the target's layout into valueInfo, and on request pins the target to its
 * parent at the point where its pivot lies. Read works that point out as a fraction of the
 * parent's size; Reanchor writes it back, and serves both the instance and the static operations.
 * Since the new anchor equals the old pivot position, zeroing the position there leaves the object
 * where it was.
 */
#include "devtools/aids/RectTransformInfoViewer.h"

#include "platform/reflect/RectCodec.h"

namespace nextstop {

void RectTransformInfoViewer::RectValueInfo::Describe(Description<RectValueInfo>& d) {
    using Self = RectValueInfo;
    d.Field("anchoredPosition", &Self::anchoredPosition)
        .Field("anchoredPosition3D", &Self::anchoredPosition3D)
        .Field("anchorMax", &Self::anchorMax)
        .Field("anchorMin", &Self::anchorMin)
        .Field("offsetMax", &Self::offsetMax)
        .Field("offsetMin", &Self::offsetMin)
        .Field("pivot", &Self::pivot)
        .Field("rect", &Self::rect)
        .Field("rectSize", &Self::rectSize)
        .Field("sizeDelta", &Self::sizeDelta)
        .Field("inParentAnchor", &Self::inParentAnchor);
}

void RectTransformInfoViewer::Describe(Description<RectTransformInfoViewer>& d) {
    using Self = RectTransformInfoViewer;
    d.Field("targetRect", &Self::targetRect).ReadOnly("valueInfo", &Self::valueInfo);
    d.Method("Reset", &Self::Reset)
        .Method("SetHorizontalToParentAnchor", &Self::SetHorizontalToParentAnchor)
        .Method("SetVerticalToParentAnchor", &Self::SetVerticalToParentAnchor)
        .Method("SetAllAnchorToParentAnchor", &Self::SetAllAnchorToParentAnchor)
        .Method("SetToParentAnchorByAxis", &Self::SetToParentAnchorByAxis)
        .Method("SetToParentAnchorBothAxis", &Self::SetToParentAnchorBothAxis)
        .Method("CaculateInParentAnchor", &Self::CaculateInParentAnchor)
        .Method("CaculateAnchorPosition", &Self::CaculateAnchorPosition);
}

void RectTransformInfoViewer::Read() {
    // Without a target the last reading stays in valueInfo and CurrentAnchor hands it on, but
    // Reanchor then refuses the null target before using it.
    if (!targetRect) return;
    const Transform& target = targetRect->transform();
    const Anchors anchors = target.GetAnchors();
    // sizeDelta spreads around the pivot: on one axis, position 10, sizeDelta 100 and pivot 0.5
    // give offsetMin -40 and offsetMax 60.
    const Vec2 offsetMin = anchors.position - anchors.sizeDelta * anchors.pivot;
    valueInfo = {.anchoredPosition = anchors.position,
                 .anchoredPosition3D = target.AnchoredPosition3D(),
                 .anchorMax = anchors.max,
                 .anchorMin = anchors.min,
                 .offsetMax = offsetMin + anchors.sizeDelta,
                 .offsetMin = offsetMin,
                 .pivot = anchors.pivot,
                 .rect = target.LocalRect(),
                 .rectSize = target.Size(),
                 .sizeDelta = anchors.sizeDelta,
                 .inParentAnchor = CaculateInParentAnchor(*targetRect)};
}

Vec2 RectTransformInfoViewer::CurrentAnchor() {
    Read();
    return valueInfo.inParentAnchor;
}

Vec2 RectTransformInfoViewer::CaculateInParentAnchor(const Object& rect) {
    const Vec2 parentSize = rect.Parent() ? rect.Parent()->transform().Size() : Vec2(0);
    const Anchors anchors = rect.transform().GetAnchors();
    const auto along = [&](int axis) {
        return CaculateAnchorPosition(anchors.position[axis], parentSize[axis], anchors.min[axis], anchors.max[axis],
                                      anchors.pivot[axis]);
    };
    return {along(0), along(1)};
}

float RectTransformInfoViewer::CaculateAnchorPosition(float position, float parentSize, float anchorMin,
                                                      float anchorMax, float pivot) {
    // Avoids dividing by a zero parent size. Each axis is judged alone, so a parent with width but
    // no height gets the middle only vertically.
    if (std::abs(parentSize) <= std::numeric_limits<float>::denorm_min()) return 0.5f;
    // The pivot's place within the anchor box, plus the offset as a share of the parent. Anchors 0
    // and 1, pivot 0.5, position 50 and parent size 200 give 0.5 + 0.25 = 0.75. The result may
    // leave 0..1 when the pivot lies outside the parent.
    return LerpUnclamped(anchorMin, anchorMax, pivot) + position / parentSize;
}

void RectTransformInfoViewer::Reanchor(Object* rect, Vec2 anchor, std::initializer_list<Axis> axes) {
    if (!rect) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    Anchors anchors = rect->transform().GetAnchors();
    for (const Axis each : axes) {
        const int axis = static_cast<int>(each);
        anchors.min[axis] = anchors.max[axis] = anchor[axis];
        anchors.position[axis] = 0;
        // With both anchors on one point, sizeDelta alone makes up the size, so it takes the full
        // current size. The transform is not written until after the loop, so each axis still
        // reads the old layout.
        anchors.sizeDelta[axis] = rect->transform().Size()[axis];
    }
    rect->transform().SetAnchors(anchors);
}

}  // namespace nextstop
