/*
 * Holds two link buttons: one opens the more-games list and shows whether its promotion has
 * loaded, the other opens an application's page.
 */
#include "services/links/LinkButtons.h"

#include "platform/canvas/controls/Button.h"
#include "platform/reflect/Text.h"
#include "services/links/PublisherInfos.h"

namespace nextstop {

void MoreGameButton::Describe(Description<MoreGameButton>& d) {
    d.Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("dialogType", &MoreGameButton::dialogType)
        .State("currentPromotFlag", &MoreGameButton::currentPromotFlag)
        .Method("OpenMoreGames", &OpenMoreGames);
}

void MoreGameButton::OpenMoreGames(bool showPublisherPage, MoreGameDialogType dialogType,
                                   const std::string& analyticsKeyWord) {
    Services().OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

// Asks again every frame, so the button follows a promotion that loads late; one object is shown
// while the other is hidden.
void MoreGameButton::OnFrame() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetActive(promotStateObject, currentPromotFlag);
    SetActive(unPromotStateObject, !currentPromotFlag);
}

void OpenApp::Describe(Description<OpenApp>& d) {
    d.Field("url", &OpenApp::url).Method("OpenApplication", &OpenApp::OpenApplication);
}

void OpenApp::OnFirstFrame() {
    // The text must match the method name given in Describe, so rename both together.
    object().Require<Button>().onClick.Bind(*this, "OpenApplication");
}

void OpenApp::OpenApplication() {
    // Turns a web address of the store into one for the store application by swapping its prefix.
    // Addresses that start with "market", or lack that prefix, are opened as they are.
    Host::OpenUrl(url.starts_with("market") ? url : ReplaceAll(url, AndroidStoreWebPrefix(), "market://"));
}

}  // namespace nextstop
