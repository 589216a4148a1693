#pragma once

#include "core/time/TimeFreezer.h"
#include "platform/canvas/graphics/Text.h"
#include "promotion/protocol/PromotTypes.h"

namespace nextstop::Ostrana {

/// The full-screen list of the publisher's games. Its content fills itself; this decides when it may be shown.
class PromotMoreGamesList : public Component {
public:
    /// The first `gameCount` promoted games must have these media on the device.
    struct ResourceReadyConfig {
        static void Describe(Description<ResourceReadyConfig>& d);

        int gameCount = 0;
        ResourceTypes resourceTypes;
    };
    using Action = std::function<void()>;

    static void Describe(Description<PromotMoreGamesList>& d);
    /// The live list, or a new one from its template: a list that has been shown destroys itself.
    static PromotMoreGamesList& Instance();
    /// Of its template, and so of its object.
    static std::string GetTargetName() { return "PromotMoreGamesList"; }
    void RenameInstance() { object().name = GetTargetName(); }

    /// Each is given the game's name.
    std::vector<Ref<Text>> gameTitles;
    bool destroyToClose = true;
    Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;  ///< seconds of real time, as is the time-out
    Ref<Object> rootItem;
    float defaultMaxTimeout = 10;
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig, portraitResourceReadyConfig;

    /// False during the game's first seconds, unless the list has found itself ready already.
    bool readyToShow();
    bool InShowingPromotMoregameList() const;

    /// Starts waiting, hidden, for the list to become ready.
    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    /// `success` runs when the shown list is closed, `fail` when it cannot be shown; either may be empty. Without
    /// `forceTimeOut`, a wait that is running is seen to its end first. They may be kept: wrap them in WhileAlive.
    void ShowAndCheck(Action success, Action fail, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(Action success, Action fail) { ShowAndCheck(success, fail, false); }
    void ShowAndCheckRightNow(Action success, Action fail) { ShowAndCheck(success, fail, true); }
    void DisplayGameList();
    void CloseGameList();
    void HideItems();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static bool CheckWaitTime();
    void CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;
    Routine HideSoon();

    /// No show request is pending.
    bool waitForOtherAction = true;
    bool _readyToShow = false;
    Action _showSuccessCallback, _showFailCallback;
    bool inCheckShowTimeoutCondition = true;
    float currentMaxTimeout = 0;
    float startCheckTime = 0;
};

}  // namespace nextstop::Ostrana
