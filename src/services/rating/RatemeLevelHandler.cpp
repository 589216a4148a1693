/*
 * Counts won levels in Preferences and turns that count into a rating prompt. A win goes through
 * CompleteLevel, which saves the id and lets CheckLevelTrigger work out whether a prompt is due.
 * The prompt then appears either straight from that call or, in the other mode, from OnFrame once
 * the scene changes. Showing it moves the baseline up to the present levels and uses up one of the
 * allowed prompts. Whoever closes the prompt must call OnRatemeDialogClose, since that is what
 * releases the callback of the caller who reported the win.
 */
#include "services/rating/RatemeLevelHandler.h"

#include "platform/device/Host.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Singleton.h"
#include "platform/store/Preferences.h"
#include "services/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

namespace nextstop {

void RatemeLevelHandler::Describe(Description<RatemeLevelHandler>& d) {
    using Self = RatemeLevelHandler;
    d.Field("showRatemeLevelInterval", &Self::showRatemeLevelInterval)
        .Field("countLevelOnlyCurrentPlay", &Self::countLevelOnlyCurrentPlay)
        .Field("showRatemeCountLimit", &Self::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &Self::countLimitOnlyCurrentPlay)
        .Field("hasTwoLevel", &Self::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &Self::onlyShowDiaglogAfterGameCompleteMenu);
    d.State("preLevelIds", &Self::preLevelIds)
        .State("nowLevelIds", &Self::nowLevelIds)
        .State("canShowDialgoNow", &Self::canShowDialgoNow)
        .State("sceneChangeFlagWhileDelay", &Self::sceneChangeFlagWhileDelay)
        .ReadOnly("onCloseCallBack", [](Self& self) { return bool(self.onCloseCallBack); })
        .ReadOnly("instance", &UnSafeInstance)
        .ReadOnly("Instance", &Instance)
        .ReadOnly("UnSafeInstance", &UnSafeInstance)
        .ReadOnly("nowShowRatemeCountPrefsKey", [](Self&) { return std::string(nowShowRatemeCountPrefsKey); })
        .ReadOnly("preLevelPrefsKey", [](Self&) { return std::string(preLevelPrefsKey); })
        .ReadOnly("nowLevelPrefsKey", [](Self&) { return std::string(nowLevelPrefsKey); });
    // Both bindings of CompleteLevel pass a null callback, the second one discarding its extra
    // Value, so a caller that comes in by name is not told when the prompt closes.
    d.Method("GetInstance", &GetInstance)
        .Method("CompleteLevel", [](Self& self, const std::string& id) { self.CompleteLevel(id, nullptr); })
        .Method("CompleteLevel",
                [](Self& self, const std::string& id, const Value&) { self.CompleteLevel(id, nullptr); })
        .Method("CompleteLevelWithoutDialog", &Self::CompleteLevelWithoutDialog)
        .Method("ShowRatemeDialogWithCheck", &Self::ShowRatemeDialogWithCheck)
        .Method("ShowRatemeDialogWithCheck", [](Self& self, const Value&) { self.ShowRatemeDialogWithCheck(); })
        .Method("ShowRatemeDialog", &Self::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &Self::OnRatemeDialogClose)
        .Method("CheckLevelTrigger", &Self::CheckLevelTrigger)
        .Method("UpdatePreLevel", &Self::UpdatePreLevel)
        .Method("AddShowRateMe", &Self::AddShowRateMe)
        .Method("OnShowRateMe", &Self::OnShowRateMe)
        .Method("ResetPlayerPrefs", &Self::ResetPlayerPrefs)
        .Method("PlayedLevelCount", &PlayedLevelCount)
        .Method("List2String", &List2String)
        .Method("String2List", &String2List)
        .Method("String2Array", &String2Array);
}

RatemeLevelHandler* RatemeLevelHandler::UnSafeInstance() {
    return InstanceSlot<RatemeLevelHandler>();
}

// Does not fill the slot itself: OnCreate of the new component does that.
RatemeLevelHandler& RatemeLevelHandler::GetInstance() {
    return UnSafeInstance() ? *UnSafeInstance() : Instantiate("RatemeLevelHandler").Require<RatemeLevelHandler>();
}

void RatemeLevelHandler::OnCreate() {
    // A second handler removes its own object before it touches the slot or the saved counters, so
    // the first one keeps its state.
    if (UnSafeInstance()) return Destroy(object());
    InstanceSlot<RatemeLevelHandler>() = this;
    object().KeepAcrossScenes();
    // The present count is the baseline, so OnFrame reacts only to scene changes that come after
    // creation.
    sceneChanges_ = Scenes::ChangeCount();
    // Both resets must come before CheckLevelTrigger, which reads the saved values they write.
    // Copying the won levels into the baseline makes the difference start at zero.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        Preferences::SetInt(nowShowRatemeCountPrefsKey, 0);
        Log::Info("Rest Reteme Count Limit : 0");
    }
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnFrame() {
    // The exchange stores the new count while comparing the old one, so each change is noticed on
    // one frame only. Several changes between two frames count as one.
    if (UnSafeInstance() != this || std::exchange(sceneChanges_, Scenes::ChangeCount()) == Scenes::ChangeCount())
        return;
    sceneChangeFlagWhileDelay = true;
    // The due mark is taken only in the mode that prompts on scene changes; in the other mode it
    // is left for ShowRatemeDialogWithCheck.
    if (!onlyShowDiaglogAfterGameCompleteMenu && std::exchange(canShowDialgoNow, false)) ShowRatemeDialog();
}

// Reloads both lists from Preferences, so whatever changes them must be saved before this is
// called, or the change is lost.
void RatemeLevelHandler::CheckLevelTrigger() {
    nowLevelIds = String2List(Preferences::GetString(nowLevelPrefsKey));
    preLevelIds = String2List(Preferences::GetString(preLevelPrefsKey));
    const int shown = Preferences::GetInt(nowShowRatemeCountPrefsKey);
    const bool disabled = Services().IsRatemeDisabled();
    Log::Info("now Ids ({} ) --> Old ids ( {} ) + current Limit : {} --> Limit In :{}", List2String(nowLevelIds),
              List2String(preLevelIds), shown, showRatemeCountLimit);
    Log::Info("Is Diable : {}", ToText(disabled));
    // With an interval of 3 and a limit of 2, three ids at the last prompt and six now give 6 >= 3
    // + 3, and one prompt shown is below 2, so another is due. The signed sizes keep the sum free
    // of unsigned conversion.
    canShowDialgoNow = std::ssize(nowLevelIds) >= std::ssize(preLevelIds) + showRatemeLevelInterval &&
                       shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::UpdatePreLevel() {
    Preferences::SetString(preLevelPrefsKey, Preferences::GetString(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
    Preferences::SetInt(nowShowRatemeCountPrefsKey, Preferences::GetInt(nowShowRatemeCountPrefsKey) + 1);
}

// The baseline and the count are saved first, so the check that follows sees them. With a positive
// interval the new difference of zero clears canShowDialgoNow.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    onCloseCallBack = std::move(callBack);
    // When prompts wait for a scene change, the callback is not held back for them: it runs here
    // at once, and OnFrame shows the prompt later.
    onlyShowDiaglogAfterGameCompleteMenu ? ShowRatemeDialogWithCheck() : OnRatemeDialogClose();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    // Cleared even for a level already won, so ShowRatemeDialogWithCheck looks only at scene
    // changes since the latest report.
    sceneChangeFlagWhileDelay = false;
    // A replayed level adds nothing, so the interval counts distinct levels.
    if (std::ranges::count(nowLevelIds, levelId) > 0) return Log::Info(" Already have target ID : {}", levelId);
    nowLevelIds.push_back(levelId);
    Preferences::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck() {
    Log::Info("ShowRateMeDialogWithCheck : {} canShowDialgoNow : {} --> {}", ToText(sceneChangeFlagWhileDelay),
              ToText(canShowDialgoNow), GameTimeText());
    // If the scene has changed since the win, the prompt is skipped and the callback released
    // instead. canShowDialgoNow stays set, so a later win can still bring the prompt up.
    canShowDialgoNow && !sceneChangeFlagWhileDelay ? ShowRatemeDialog() : OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Counted as the prompt opens, not when it is answered, so leaving it unanswered still uses up
    // one showing.
    OnShowRateMe();
    const auto decline = WhileAlive(*this, [this] { CloseDialog(); });
    if (hasTwoLevel) {
        // This answer does not release the callback. It stays pending while the stars are up, and
        // StarHandler releases it when one of its buttons closes the prompt.
        const auto showStars = [] { MessageBox::ShowRatepanel(Host::kProductName); };
        MessageBox::ShowYesNoDialog(fmt::format("Are you enjoying {} ?", Host::kProductName), "Yes", showStars, "No",
                                    decline);
    } else {
        // Closes the prompt just as a refusal does, releasing the callback, before the rating page
        // opens.
        const auto rate = [decline] {
            decline();
            Services().ShowGameRatePage();
        };
        MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", rate, "No", decline);
    }
}

void RatemeLevelHandler::CloseDialog() {
    OnRatemeDialogClose();
    MessageBox::Instance().CloseMessageBox();
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    Log::Info("OnRatemeDialogClose : {}", GameTimeText());
    // The callback is taken out before it runs, so a second close does nothing, and a callback
    // that reports another level can store a new one without it being wiped afterwards.
    if (const auto callBack = std::exchange(onCloseCallBack, nullptr)) callBack();
}

void RatemeLevelHandler::ResetPlayerPrefs() {
    for (const char* key : {nowShowRatemeCountPrefsKey, preLevelPrefsKey, nowLevelPrefsKey}) Preferences::Remove(key);
}

int RatemeLevelHandler::PlayedLevelCount() {
    // Reads the saved list rather than nowLevelIds, so it needs no handler to exist.
    return static_cast<int>(String2List(Preferences::GetString(nowLevelPrefsKey)).size());
}

std::string RatemeLevelHandler::List2String(const Ids& list) {
    return fmt::format("{}", fmt::join(list, ","));
}

RatemeLevelHandler::Ids RatemeLevelHandler::String2List(const std::string& text) {
    Ids list = Split(text, ',');
    // Empty text splits into one empty piece, which would otherwise count as a won level; "a,b"
    // passes through as two ids. Split must return at least one piece for front() to be valid.
    if (list.front().empty()) list.erase(list.begin());
    return list;
}

}  // namespace nextstop
