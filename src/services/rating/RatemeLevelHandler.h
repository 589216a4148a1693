#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Decides when to ask for a rating: after every few newly won levels, a limited number of times, and never once the
/// player has rated or refused.
class RatemeLevelHandler : public Component {
public:
    using Ids = std::vector<std::string>;

    static constexpr char nowShowRatemeCountPrefsKey[] = "Rateme_nowShowRateme";
    static constexpr char preLevelPrefsKey[] = "Rateme_preLevel";
    static constexpr char nowLevelPrefsKey[] = "Rateme_nowLevel";

    static void Describe(Description<RatemeLevelHandler>& d);
    /// Made when there is none.
    static RatemeLevelHandler& GetInstance();
    static RatemeLevelHandler& Instance() { return GetInstance(); }
    static RatemeLevelHandler* UnSafeInstance();

    int showRatemeLevelInterval = 3;
    /// Levels won before this launch do not count.
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    /// The limit holds for each launch.
    bool countLimitOnlyCurrentPlay = true;
    /// The levels won at the last prompt, and by now.
    Ids preLevelIds, nowLevelIds;
    /// First asks whether the player enjoys the game.
    bool hasTwoLevel = true;
    /// Otherwise it asks as the next scene comes in.
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    /// `callBack` runs when the prompt closes, or at once when none is due. An id cannot hold a comma.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck();
    void ShowRatemeDialog();
    void OnRatemeDialogClose();

    void CheckLevelTrigger();
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    void ResetPlayerPrefs();
    static int PlayedLevelCount();

    static std::string List2String(const Ids& list);
    static Ids String2List(const std::string& text);
    static Ids String2Array(const std::string& text) { return String2List(text); }

    void OnCreate() override;
    void OnFrame() override;

private:
    void CloseDialog();

    int sceneChanges_ = 0;
};

}  // namespace nextstop
