/*
 * Shows a panel that advertises another game, with a button that opens it and an older banner
 * component that follows a link from its server. Show finds the current panel through InstanceSlot
 * and hands over to ShowNewGamesPanel, which asks SDKManager for a picture and a link and chooses
 * between the panel and the more-games list. The link it fetched is what OnClickNewGame later
 * opens, and the callback it stored is what CloseNewGamesPanel runs.
 */
#include "services/house/HouseAdPanels.h"

#include "platform/device/Host.h"
#include "platform/net/Http.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Singleton.h"
#include "services/links/LinkButtons.h"

namespace nextstop {

void InterstitalHouseAdPanel::Describe(Description<InterstitalHouseAdPanel>& d) {
    using Self = InterstitalHouseAdPanel;
    d.Base<AnalyticsEvent>()
        .Field("itemRoot", &Self::itemRoot)
        .Field("newGamePanelImage", &Self::newGamePanelImage)
        .Field("setNativeSize", &Self::setNativeSize)
        .Field("newGameReadyItems", &Self::newGameReadyItems)
        .Field("newGameNoReadyItems", &Self::newGameNoReadyItems)
        .Field("initHide", &Self::initHide);
    d.State("newGamePanelImageSprite", &Self::newGamePanelImageSprite)
        .State("newGamePanelGameLink", &Self::newGamePanelGameLink)
        .State("instance", &InstanceSlot<Self>);
    // Data has no callbacks to give, so that argument is passed over.
    d.Method("Show", [](Self&, const std::string& keyWord, const Value&, bool moreGames,
                        bool publisher) { Show(keyWord, nullptr, moreGames, publisher); })
        .Method("ShowNewGamesPanel", [](Self& self, const Value&, bool moreGames,
                                        bool publisher) { self.ShowNewGamesPanel(nullptr, moreGames, publisher); })
        .Method("OnClickNewGame", &Self::OnClickNewGame)
        .Method("CloseNewGamesPanel", &Self::CloseNewGamesPanel)
        .Method("TogglePanel", &Self::TogglePanel)
        .Method("ToggleOjectActive", Overload<Object*, bool>(&ToggleOjectActive));
}

void InterstitalHouseAdPanel::OnCreate() {
    // Overwrites without a check, so a later panel takes over from an earlier one.
    InstanceSlot<InterstitalHouseAdPanel>() = this;
}

void InterstitalHouseAdPanel::OnFirstFrame() {
    // TogglePanel clears initHide, so a panel shown before its first frame is not hidden again
    // here.
    if (initHide) TogglePanel(false);
}

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, Action actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = InstanceSlot<InterstitalHouseAdPanel>();
    if (!panel) return Log::Error("Null InterstitalHouseAdPanel{}", GameTimeText());
    // An empty key word keeps the one the panel already has.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

// Has three outcomes. With a picture ready, the panel opens with it; without one, either the
// more-games list opens and the panel is left as it was, or the panel opens with its "no ready"
// items. The two item lists are switched in opposite directions, so an object should be in just
// one of them.
void InterstitalHouseAdPanel::ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready) {
        newGamePanelImage->sprite = newGamePanelImageSprite;
        if (setNativeSize) newGamePanelImage->SetNativeSize();
    } else if (showMoreGamesWhileNoReady) {
        return MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList,
                                             analyticsKeyWord);
    }
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    TogglePanel(true);
    // Comes after the fetch, because LogClick adds the link to the event.
    LogClick("ready:" + ToText(ready) + "GameLink:");
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    // Reported before the link is checked, so taps without a link are counted as well.
    LogClick("_OnClickNewGame:");
    if (newGamePanelGameLink.empty()) {
        return Log::Info("New Game Panel Game Link : is empty . Should not have this event --> Time {}",
                         GameTimeText());
    }
    Log::Info("New Game Panel Game Link :({}) --> Time {}", newGamePanelGameLink, GameTimeText());
    Host::OpenUrl(newGamePanelGameLink);
}

// Key word, detail and link are glued into one word without blanks: "Menu" with "_OnClickNewGame:"
// gives "HouseAdNewsPanel Menu_OnClickNewGame:", then the link, then " Clicked".
void InterstitalHouseAdPanel::LogClick(const std::string& detail) const {
    if (sendAnalyticsEvnet) LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + detail + newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    TogglePanel(false);
    // Runs a copy, since the callback may call ShowNewGamesPanel and so replace onCloseCallback
    // while it is still running. The panel is hidden first, so a callback that shows it again has
    // the last word.
    if (const Action callback = onCloseCallback) callback();
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    // Any explicit switch, on or off, cancels the hiding planned for the first frame.
    initHide = false;
    ToggleOjectActive(itemRoot, flag);
}

void InterstitalHouseAdPanelButton::Describe(Description<InterstitalHouseAdPanelButton>& d) {
    using Self = InterstitalHouseAdPanelButton;
    d.Field("analyticsKeyWord", &Self::analyticsKeyWord)
        .Field("showMoreGamesWhileNoReady", &Self::showMoreGamesWhileNoReady)
        .Field("showPublisherPage", &Self::showPublisherPage);
}

void InterstitalHouseAdPanelButton::OnPointerClick(const Pointer&) {
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

void houseadnew::Describe(Description<houseadnew>& d) {
    d.Base<SDKComponent>()
        .Field("image", &houseadnew::image)
        .Field("bannerUrl", &houseadnew::bannerUrl)
        .Method("OnClick", &houseadnew::OnClick);
}

void houseadnew::OnCreate() {
    Log::Error("{} should be delete :{}", object().name, RealTimeText());
    object().SetActive(false);
}

void houseadnew::OnClick() {
    // Without a picture there was nothing to tap, so no request is made.
    if (image && image->sprite) StartRoutine(OpenLink());
}

Routine houseadnew::OpenLink() {
    HttpRequest request;
    // Appended with "&", so bannerUrl must already carry a query of its own.
    request.url = bannerUrl + "&givelink=1";
    HttpTransfer reply;
    co_await Http::Fetch(request, reply);
    if (reply.error.empty()) {
        // The reply's body is the link itself; blanks or a line break around it would spoil the
        // address.
        Host::OpenUrl(std::string(Trim(reply.body)));
    } else {
        Log::Error("{} got no link: {}", object().name, reply.error);
    }
}

}  // namespace nextstop
