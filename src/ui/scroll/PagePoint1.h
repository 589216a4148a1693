#pragma once

#include "platform/canvas/graphics/Image.h"
#include "ui/scroll/PageSelect.h"

namespace nextstop {

/// A dot for each page of a selector, with the present page's lit.
class PagePoint1 : public Component {
public:
    static void Describe(Description<PagePoint1>& d);

    std::shared_ptr<Texture> choosePoint, noChoosePoint;
    /// From each dot to the next.
    float xDistance = 10, yDistance = 0;
    /// Of the first dot.
    Vec2 positionOffset;
    Ref<PageSelect> selector;
    bool freashPositionInRuntime = false;

    void Creat();
    void FreashPosition();
    void FreashPoint();

    void OnFirstFrame() override { CallLater("Creat", 0.1f); }
    void OnFrame() override;

private:
    std::vector<Ref<Image>> points;
};

}  // namespace nextstop
