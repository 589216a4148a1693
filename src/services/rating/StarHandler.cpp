/*
 * Runs the star row of the rating prompt, from highlighting under the pointer to the three ways of
 * answering. On its first frame the handler gives every star its index and a reference back, and
 * from then on the stars forward their pointer events to it. Each answer is logged, acted on and
 * then ends in ClosePrompt.
 */
#include "services/rating/StarHandler.h"

#include "platform/canvas/graphics/Image.h"
#include "services/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/links/AppInfos.h"
#include "services/rating/RatemeLevelHandler.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {
namespace {

void ClosePrompt() {
    // Releases the callback that RatemeLevelHandler has kept since the level was won; closing the
    // box alone would leave that caller waiting.
    RatemeLevelHandler::Instance().OnRatemeDialogClose();
    MessageBox::Instance().CloseMessageBox();
}

}  // namespace

void StarHandler::Describe(Description<StarHandler>& d) {
    d.Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite);
    d.Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar)
        .Method("LogButtonClickEvent", &StarHandler::LogButtonClickEvent);
}

void StarHandler::OnEnable() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void StarHandler::OnFirstFrame() {
    // Each child of StarRoot must carry a StarButton here, and an Image for ShowUpTo.
    for (Object* child : StarRoot->Children()) {
        auto& star = child->Require<StarButton>();
        star.ID = child->SiblingIndex();
        star.Handler = this;
    }
}

void StarHandler::ShowUpTo(int id, const std::shared_ptr<Texture>& sprite) const {
    for (Object* child : StarRoot->Children()) {
        // Hovering over index 2 changes stars 0, 1 and 2; leaving it passes the same index with
        // the other sprite and so restores exactly those.
        if (child->SiblingIndex() <= id) child->Require<Image>().sprite = sprite;
    }
}

// Which star was hit is not passed on, so the first and the last have the same effect.
void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    Services().ShowGameRatePage();
    ClosePrompt();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    // Set before the prompt closes, so the callback released by ClosePrompt already finds the
    // choice made. MaybeClicked leaves this setting alone.
    Services().appInfos->SetRatemeDisabled(true);
    ClosePrompt();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    ClosePrompt();
}

void StarHandler::LogButtonClickEvent(const std::string& buttonType) const {
    AnalyticsEvent::LogButtonCount(menuAnalyticsName, buttonType);
}

// A pointer may be over a star before its handler's first frame.
void StarButton::OnPointerClick(const Pointer&) {
    if (Handler) Handler->StarClicked();
}

void StarButton::OnPointerEnter(const Pointer&) {
    if (Handler) Handler->HoverStar(ID);
}

void StarButton::OnPointerExit(const Pointer&) {
    if (Handler) Handler->HoverExitStar(ID);
}

}  // namespace nextstop
