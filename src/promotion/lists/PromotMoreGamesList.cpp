/*
 * Finds out whether the full-screen list can be shown, then shows it or reports failure.
 * InitWithCheckTimeout() starts the checks with the list hidden, and ShowAndCheck() asks for it to
 * be shown. From then on OnFrame() decides: DisplayGameList() once ready, CloseGameList() once the
 * time is up, and nothing while `waitForOtherAction` is set. CloseGameList() calls one of the two
 * callbacks and hides the list. The first wait and the result of the last readiness check are
 * shared by successive lists, as a list may be destroyed when it closes.
 */
#include "promotion/lists/PromotMoreGamesList.h"

#include "platform/device/Host.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Singleton.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/OstranaManagers.h"
#include "promotion/views/PromotCanvasOrientation.h"

namespace nextstop::Ostrana {
namespace {

/// What outlasts each list.
struct Shared {
    /// Counts down; the wait is over below 0.
    float minWaitForInit = 2;
    /// Some list has been ready, so later ones need not test the media again.
    bool cachePreReadyToShow = false;
};

}  // namespace

void PromotMoreGamesList::ResourceReadyConfig::Describe(Description<ResourceReadyConfig>& d) {
    using Self = ResourceReadyConfig;
    d.Field("gameCount", &Self::gameCount).Field("resourceTypes", &Self::resourceTypes);
}

void PromotMoreGamesList::Describe(Description<PromotMoreGamesList>& d) {
    using Self = PromotMoreGamesList;
    d.Field("gameTitles", &Self::gameTitles)
        .Field("destroyToClose", &Self::destroyToClose)
        .Field("timeFreezer", &Self::timeFreezer)
        .Field("hideItemDelay", &Self::hideItemDelay)
        .Field("rootItem", &Self::rootItem)
        .Field("defaultMaxTimeout", &Self::defaultMaxTimeout)
        .Field("requireResourceReady", &Self::requireResourceReady)
        .Field("landscapeResourceReadyConfig", &Self::landscapeResourceReadyConfig)
        .Field("portraitResourceReadyConfig", &Self::portraitResourceReadyConfig);
    d.State("waitForOtherAction", &Self::waitForOtherAction)
        .State("_readyToShow", &Self::_readyToShow)
        .State("inCheckShowTimeoutCondition", &Self::inCheckShowTimeoutCondition)
        .State("currentMaxTimeout", &Self::currentMaxTimeout)
        .State("startCheckTime", &Self::startCheckTime)
        .State("_instance", &InstanceSlot<Self>)
        .State("minWaitForInit", [](Self&) -> float& { return State<Shared>().minWaitForInit; })
        .State("cachePreReadyToShow", [](Self&) -> bool& { return State<Shared>().cachePreReadyToShow; })
        .ReadOnly("readyToShow", &Self::readyToShow)
        .ReadOnly("InShowingPromotMoregameList", &Self::InShowingPromotMoregameList);
    // Data has no callbacks to give, so these take and ignore a null for each.
    d.Method("ShowAndCheck",
             [](Self& self, Value, Value, bool forceTimeOut) { self.ShowAndCheck({}, {}, forceTimeOut); })
        .Method("ShowAndCheckAfterTimeout", [](Self& self, Value, Value) { self.ShowAndCheckAfterTimeout({}, {}); })
        .Method("ShowAndCheckRightNow", [](Self& self, Value, Value) { self.ShowAndCheckRightNow({}, {}); });
    d.Method("InitWithCheckTimeout", [](Self& self) { self.InitWithCheckTimeout(); })
        .Method("InitWithCheckTimeout", [](Self& self, float seconds) { self.InitWithCheckTimeout(seconds); })
        .Method("Instance", &Self::Instance)
        .Method("GetTargetName", &Self::GetTargetName)
        .Method("RenameInstance", &Self::RenameInstance)
        .Method("CheckWaitTime", &Self::CheckWaitTime)
        .Method("CheckGameListReadyToShow", &Self::CheckGameListReadyToShow)
        .Method("CheckGameResouceReadyCondition", &Self::CheckGameResouceReadyCondition)
        .Method("DisplayGameList", &Self::DisplayGameList)
        .Method("CloseGameList", &Self::CloseGameList)
        .Method("HideItems", &Self::HideItems);
}

PromotMoreGamesList& PromotMoreGamesList::Instance() {
    Ref<PromotMoreGamesList>& instance = InstanceSlot<PromotMoreGamesList>();
    // True on first use and again after HideItems() has destroyed the list, so a reference from
    // here should not be kept across a close.
    if (!instance) {
        instance = Instantiate(GetTargetName()).Require<PromotMoreGamesList>();
        instance->object().KeepAcrossScenes();
        instance->RenameInstance();
    }
    return *instance;
}

bool PromotMoreGamesList::CheckWaitTime() {
    float& left = State<Shared>().minWaitForInit;
    // The call that takes the wait below 0 still gives false: with 0.01 left and a frame of 0.016
    // it goes to -0.006, and the next call gives true.
    if (left < 0) return true;
    left -= Clock::RealDelta();
    return false;
}

bool PromotMoreGamesList::readyToShow() {
    // Once ready, the list is not checked again here; before that, reading this property also
    // moves the wait on.
    if (!_readyToShow && CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return object().IsActiveSelf() && rootItem && rootItem->IsActiveSelf();
}

void PromotMoreGamesList::CheckGameListReadyToShow() {
    const OstranaManagers* manager = OstranaManagers::Instance();
    bool& wasReady = State<Shared>().cachePreReadyToShow;
    // The order matters: the manager must exist before its game list and media are asked about. An
    // earlier success skips the media check but not the one for the game list.
    _readyToShow = manager && manager->hasLoadPromotGameList() && (wasReady || CheckGameResouceReadyCondition());
    // A failed check is stored too, so the media are tested again after it.
    wasReady = _readyToShow;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() const {
    const auto& configs =
        PromotCanvasOrientation::IsLandscape() ? landscapeResourceReadyConfig : portraitResourceReadyConfig;
    // Every entry for the current orientation must be met; an empty list of entries counts as
    // ready.
    return !requireResourceReady || std::ranges::all_of(configs, [](const ResourceReadyConfig& config) {
        return Manager().IsPromotResourceReady(config.gameCount, config.resourceTypes);
    });
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    // With 0 or less there is no waiting, and the object is switched off below. With more it stays
    // active, with its root hidden, so that OnFrame() can go on checking.
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
    currentMaxTimeout = maxTimeoutDuratio;
    startCheckTime = static_cast<float>(Clock::Real());
    CheckGameListReadyToShow();
    // Keeps OnFrame() from showing or closing anything until ShowAndCheck() is called.
    waitForOtherAction = true;
    SetActive(rootItem, false);
    object().SetActive(inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(Action success, Action fail, bool forceTimeOut) {
    // Callbacks from an earlier call that have not run yet are replaced without being called.
    _showSuccessCallback = std::move(success);
    _showFailCallback = std::move(fail);
    const bool ready = readyToShow();
    waitForOtherAction = false;
    // `forceTimeOut` ends the wait at once, so a list that is not ready is closed below, with the
    // fail callback.
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    // Activating is enough: with `waitForOtherAction` off, OnFrame() calls DisplayGameList().
    if (ready) return object().SetActive(true);
    SetActive(rootItem, false);
    object().SetActive(inCheckShowTimeoutCondition);
    if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
    // Set here as well, so that a list displayed by a direct call closes as a success.
    _readyToShow = true;
    SetActive(rootItem, true);
    object().SetActive(true);
}

void PromotMoreGamesList::CloseGameList() {
    inCheckShowTimeoutCondition = false;
    const Action callback = _readyToShow ? _showSuccessCallback : _showFailCallback;
    // Cleared before the call, so that a callback runs at most once, even when it closes the list
    // itself.
    _showSuccessCallback = _showFailCallback = nullptr;
    const char* outcome = _readyToShow ? " Success" : " Fail ";
    if (callback) PromotDebug::Catching(fmt::format(" Close Game List{} Callback Exception : ", outcome), callback);
    waitForOtherAction = true;
    if (timeFreezer) timeFreezer->UnFreezeTime();
    // The delay is for a list that was shown; a failure hides at once, and so does an inactive
    // object, on which no routine is started.
    if (_readyToShow && hideItemDelay > 0 && object().IsActive()) {
        StartRoutine(HideSoon());
    } else {
        HideItems();
    }
}

// Not a tween's delayed call: a scene change kills those, and the list would cover the next scene.
Routine PromotMoreGamesList::HideSoon() {
    co_await Wait::RealSeconds(hideItemDelay);
    HideItems();
}

void PromotMoreGamesList::HideItems() {
    // The delay applies to the first successful close only; a list that is kept and shown again
    // then hides at once. Destruction below also needs a success, so a failed list stays for
    // another try.
    if (_readyToShow) hideItemDelay = 0;
    SetActive(rootItem, false);
    (destroyToClose && _readyToShow) ? Destroy(object()) : object().SetActive(false);
}

void PromotMoreGamesList::OnFirstFrame() {
    for (Text* title : gameTitles) {
        if (title) title->text = Host::kProductName;
    }
}

void PromotMoreGamesList::OnFrame() {
    // The result is not needed here: the call moves on the wait that readyToShow() depends on.
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    // Started at 10 with a timeout of 3, the wait ends after 13, or earlier when the list is
    // ready.
    if (_readyToShow || Clock::Real() > startCheckTime + currentMaxTimeout) inCheckShowTimeoutCondition = false;
    if (inCheckShowTimeoutCondition || waitForOtherAction) return;
    // Runs in each frame while the list is on show, until CloseGameList() sets
    // `waitForOtherAction`.
    _readyToShow ? DisplayGameList() : CloseGameList();
}

}  // namespace nextstop::Ostrana
