/*
 * Builds a paged grid by copying a template object, then placing each copy by its index. MakeList
 * numbers the copies, adds a background for a page as its items begin, and leaves placement to
 * FreashPosition, which OnFrame can repeat so that changed spacing shows at once. Both templates
 * are destroyed at the end, so leave autoMaker off where another component calls MakeList.
 */
#include "shell/older/LevelListMaker.h"

#include "platform/scene/Instantiate.h"

namespace nextstop {
namespace {

constexpr int kMostItems = 1'000'000;

Object& NumberedCopy(const Object& original, int number) {
    Object& copy = Instantiate(original, original.Parent());
    copy.name = fmt::format("{}_{}", original.name, number);
    return copy;
}

}  // namespace

void LevelListMaker::Describe(Description<LevelListMaker>& d) {
    using Self = LevelListMaker;
    d.Field("copyLevel", &Self::copyLevel)
        .Field("pagebg", &Self::pagebg)
        .Field("tileX", &Self::tileX)
        .Field("tileY", &Self::tileY)
        .Field("tileXDistance", &Self::tileXDistance)
        .Field("tileYDistance", &Self::tileYDistance)
        .Field("pageDistance", &Self::pageDistance)
        .Field("makeNumber", &Self::makeNumber)
        .Field("positionOffset", &Self::positionOffset)
        .Field("useYDir", &Self::useYDir)
        .Field("autoMaker", &Self::autoMaker)
        .Field("freashPosition", &Self::freashPosition)
        .State("list", &Self::list);
    d.Method("MakeList", &Self::MakeList)
        .Method("FreashPosition", &Self::FreashPosition)
        .Method("GetPageCountPer", &Self::GetPageCountPer)
        .Method("GetLevelPage", &Self::GetLevelPage);
}

void LevelListMaker::OnCreate() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::OnFrame() {
    if (freashPosition) FreashPosition();
}

int LevelListMaker::PerPage() const {
    if (tileX <= 0 || tileY <= 0) throw std::runtime_error("tileX and tileY must be at least 1");
    return GetPageCountPer();
}

const std::vector<Ref<Object>>& LevelListMaker::MakeList(int number) {
    list.clear();
    const int count = Clamp(number, 1, kMostItems);
    for (int made = 0, pages = 0; made < count;) {
        list.emplace_back(NumberedCopy(*copyLevel, made++));
        // made has already been raised, so this looks at the next item: with 10 to a page and 25
        // items, backgrounds come at made = 1, 10 and 20. Exactly 10 items add no second page, as
        // made < count fails.
        if (pagebg && made < count && made / PerPage() == pages) {
            Object& page = NumberedCopy(*pagebg, pages);
            page.transform().SetAnchoredPosition(PageOrigin(pages++));
            page.SetSiblingIndex(0);
        }
    }
    FreashPosition();
    Destroy(copyLevel);
    Destroy(pagebg);
    return list;
}

void LevelListMaker::FreashPosition() {
    for (int k = 0; k < std::ssize(list); ++k) {
        // With 5 by 2 tiles, k = 17 is on page 1 at place 7, so column 2, row 1: at the default
        // spacing (1280 + 20, 10), plus positionOffset.
        const int place = k % PerPage();
        const int column = place % tileX, row = place / tileX;
        const Vec2 tile(tileXDistance * column, tileYDistance * row);
        list[k]->transform().SetAnchoredPosition(PageOrigin(k / PerPage()) + tile + positionOffset);
    }
}

}  // namespace nextstop
