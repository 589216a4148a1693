/*
 * Places the items of a drop-down along one axis and animates the menu between folded and
 * unfolded. UpdateSizeInfo turns the direction into offsets and into the foldScale that ToggleFold
 * later shrinks the menu to. ToggleFold first has SetSortOrder move the menu, under the root
 * canvas when it opens and back to its recorded place when it folds, and then starts the tweens.
 */
#include "platform/canvas/CanvasGroup.h"
#include "platform/tween/Tweens.h"
#include "ui/controls/DropDownItem.h"

// Laying the menu out, and folding it.
namespace nextstop {
namespace {

constexpr float kFoldSeconds = 0.5f;

void Stretch(Object& rect) {
    rect.transform().SetAnchors({.min = Vec2(0), .max = Vec2(1)});
    rect.transform().SetLocalScale(Vec3(1));
}

}  // namespace

void DropDownItem::AlignWithSelectField(Object& rect) const {
    // The axis the menu does not grow along: with MenuAxis() at 1 this is 0, so the rect takes the
    // selector's width.
    const int across = 1 - MenuAxis();
    if (alignElementWithContent) rect.transform().SetSize(across, selectValue->size()[across]);
}

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    const int axis = MenuAxis();
    Vec2 way(0);
    // A unit step along the axis. With axis 1 and a direction that is neither Up nor Right, way is
    // (0, -1), foldScale becomes (1, 0, 1) and root becomes (0.5, 1).
    way[axis] = direction == DropDownDirction::Up || direction == DropDownDirction::Right ? 1 : -1;
    offset = Vec3(way * selectValue->size(), 0);
    interval = Vec3(way * itemPrefab->size(), 0);
    foldScale = Vec3(1.0f - glm::abs(way), 1);

    // Everything hangs from the side that the menu grows away from.
    const Vec2 root = 0.5f - way * 0.5f;
    const auto place = [root](Object& rect, Vec3 position) {
        SetAnchorAndPivot(rect, root);
        rect.transform().SetAnchoredPosition3D(position);
    };
    place(*itemButtonRoot, Vec3(0));
    place(itemPrefab->object(), Vec3(0));
    // The first item sits one selector length out, and each further one an item length beyond.
    // With a selector of 40, items of 30 and three elements, next runs from -40 to -130, so the
    // root gets a length of 130, the selector's share included.
    Vec3 next = offset;
    for (const Ref<DropDownItemElement>& element : itemButtons) {
        place(element->object(), next);
        element->object().SetActive(true);
        next += interval;
    }
    itemButtonRoot->transform().SetSize(axis, std::abs(next[axis]));
}

void DropDownItem::SetAnchorAndPivot(Object& rect, Vec2 point) {
    Transform& transform = rect.transform();
    // Collapses the anchors to one point and passes the present position and size back in, so that
    // only the reference point is given anew.
    transform.SetAnchors({point, point, point, transform.AnchoredPosition(), transform.Size()});
}

void DropDownItem::ToggleFold(bool flag) {
    // Comes before the tweens: an opening menu is lifted before it grows, and a folding one is
    // back under its own parent while it still shrinks.
    SetSortOrder(!flag);
    foldFlag = flag;

    // Each part takes as much of the time as it has of its way left.
    const Vec3 scale = flag ? foldScale : unfoldScale;
    // The old tween is killed so that two never pull at the same scale. With scales 1 apart a full
    // fold takes 0.5 s; one caught halfway has 0.5 left and takes 0.25 s.
    Tweens::Kill(itemButtonRoot);
    Tweens::Scale(*itemButtonRoot, scale,
                  glm::distance(itemButtonRoot->transform().LocalScale(), scale) * kFoldSeconds);

    if (auto* group = itemButtonRoot->Get<CanvasGroup>()) {
        const float alpha = flag ? 0 : 1;
        Tweens::Kill(group);
        Tweens::Field(*group, group->alpha, alpha, std::abs(group->alpha - alpha) * kFoldSeconds);
    }

    const Vec3 angles = flag ? foldArrowRotation : unfoldArrowRotation;
    const float wholeTurn = glm::distance(foldArrowRotation, unfoldArrowRotation);
    // The share of the turn still to go: 90 left of 180 gives 0.5, hence 0.25 s. Equal fold and
    // unfold rotations would divide by zero, so they give 0.
    const float left =
        wholeTurn > 0 ? Angle(foldArrowFlag->transform().LocalRotation(), FromEuler(angles)) / wholeTurn : 0;
    Tweens::Kill(foldArrowFlag);
    Tweens::Rotate(*foldArrowFlag, angles, left * kFoldSeconds);
}

void DropDownItem::SetSortOrder(bool topFlag) {
    Object& menu = menuRoot();
    // -1 means that nothing is recorded yet. The place is taken once, before the first move, since
    // after a lift these calls would describe the canvas instead.
    if (oldSiblingIndex == -1) {
        // The menu's own place, not the selector's: when the selector is its own menu root, that would be itself.
        oldSiblingIndex = menu.SiblingIndex();
        oldParent = menu.Parent();
        oldAnchors_ = menu.transform().GetAnchors();
    }
    menuBgMask->SetActive(topFlag);
    if (topFlag) {
        // The order matters: each becomes the last sibling in turn, so the menu ends up in front
        // of the mask.
        for (Object* lifted : {menuBgMask.Get(), &menu}) {
            lifted->SetParent(&Ref(rootCanvas())->object());
            lifted->SetAsLastSibling();
        }
    } else {
        if (menu.Parent() != oldParent) {
            menu.SetParent(oldParent);
            menu.transform().SetAnchors(oldAnchors_);
        }
        // The mask returns before the menu's index is set, so that the index counts with the mask
        // already in place when both share a parent.
        menuBgMask->SetParent(&object());
        menuBgMask->SetSiblingIndex(0);
        menu.SetSiblingIndex(oldSiblingIndex);
    }
    // Needed after either move, so that the mask fills whichever parent it now has.
    Stretch(*menuBgMask);
}

Canvas* DropDownItem::rootCanvas() {
    // Searched from the top of the hierarchy on first use, then kept.
    if (!_rootCanvas) _rootCanvas = object().Root().GetInChildren<Canvas>();
    return _rootCanvas;
}

}  // namespace nextstop
