#pragma once

#include "platform/canvas/Alignment.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace nextstop::Ostrana {

/// A dot for each page of a selector, with the current one marked. Bind the selector's event to FreshPointIndex.
class PromotScrollListPagePoint : public Component {
public:
    static void Describe(Description<PromotScrollListPagePoint>& d);

    Ref<PromotScrollListPageSelect> scrollPageSelect;
    bool alwayFreshPointState = false;
    bool spriteChangeState = true;
    bool useNativeSize = true;
    std::shared_ptr<Texture> spriteOn, spriteOff;
    bool colorChangeState = false;
    Color colorOn, colorOff;
    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    /// From one dot to the next.
    Vec2 pointOffset{50, 0};
    /// Which part of the row lies on the parent's origin.
    Alignment positionAlignment = Alignment::Center;
    /// Made from `spriteOn` when not set.
    Ref<Image> pointPrefab;
    Ref<Object> pointParent;

    Vec2 pointInitPosition{0};
    std::vector<Ref<Image>> pointList;

    void FreshPointIndex(bool ignorePreState = false);
    void CheckPointCount(bool ignorePreState);
    void SetPointState(Image& item, bool flag, bool ignorePreState);
    void FreshPositions();

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace nextstop::Ostrana
