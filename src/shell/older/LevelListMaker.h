#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Lays copies of one object out on pages, row by row.
class LevelListMaker : public Component {
public:
    static void Describe(Description<LevelListMaker>& d);

    /// The item to copy and, optionally, a page's background. Making the list uses both up.
    Ref<Object> copyLevel, pagebg;
    int tileX = 5, tileY = 2;
    float tileXDistance = 10, tileYDistance = 10;
    float pageDistance = 1280;
    Vec2 positionOffset{0};
    /// Pages stand one over the other.
    bool useYDir = false;
    /// Makes `makeNumber` items when it is created.
    bool autoMaker = false;
    int makeNumber = 30;
    /// Places the items again every frame.
    bool freashPosition = false;
    std::vector<Ref<Object>> list;

    /// Always makes at least one.
    const std::vector<Ref<Object>>& MakeList(int number);
    void FreashPosition();
    int GetPageCountPer() const { return tileX * tileY; }
    /// Levels count from 1, and pages from 0.
    int GetLevelPage(int nowlevel) const { return (nowlevel - 1) / PerPage(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Throws for a page with no room.
    int PerPage() const;
    Vec2 PageOrigin(int page) const { return useYDir ? Vec2(0, pageDistance * page) : Vec2(pageDistance * page, 0); }
};

}  // namespace nextstop
