/*
 * Answers the back key with one thing at a time: it closes the full-screen list of games if that
 * shows, or else opens an exit dialog from a prefab. The watcher keeps a reference to the dialog
 * it made, which holds off a second one. The dialog counts its own display and its button presses
 * under one analytics name, then quits the game or destroys its own object.
 */
#include "shell/back/ExitGame.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/manager/OstranaManagers.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/links/LinkButtons.h"

namespace nextstop {
namespace {

// No manager counts as no window showing.
bool IsShowingMoreGamesWindow() {
    const auto* manager = Ostrana::OstranaManagers::Instance();
    return manager && manager->InShowingPromotMoregames();
}

}  // namespace

void CheckExitGame::Describe(Description<CheckExitGame>& d) {
    d.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab)
        .State("exitGameInstance", &CheckExitGame::exitGameInstance);
    d.Method("CloseMoreGamesList", &CloseMoreGamesList);
}

bool CheckExitGame::CloseMoreGamesList() {
    auto& list = Ostrana::PromotMoreGamesList::Instance();
    if (!list.InShowingPromotMoregameList()) return false;
    list.CloseGameList();
    return true;
}

void CheckExitGame::OnFrame() {
    if (!exitGamePrefab) return Log::Error("{} --> Null ExitGame Prefab", object().name);
    // While the reference holds a dialog, the key does nothing here, so repeated presses do not
    // stack dialogs.
    if (!Input::BackPressed() || exitGameInstance) return;
    // CloseMoreGamesList must stay last, because it acts as well as answers: when it closes the
    // list it returns true, and that uses up the key press. In a loading scene the list is left as
    // it is.
    if (Contains(Scenes::ActiveName(), "Loading") || IsShowingMoreGamesWindow() || CloseMoreGamesList()) return;

    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    exitGameInstance = Instantiate(*exitGamePrefab);
    exitGameInstance->name = "ExitGame";
}

void ExitGame::Describe(Description<ExitGame>& d) {
    d.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
        .Field("dialogType", &ExitGame::dialogType);
    d.Method("Yes", &ExitGame::Yes)
        .Method("No", &ExitGame::No)
        .Method("QuitGame", &QuitGame)
        .Method("ShowMoreGame", &ExitGame::ShowMoreGame)
        .Method("LogButtonClickEvent", &ExitGame::LogButtonClickEvent);
}

void ExitGame::OnFirstFrame() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void ExitGame::LogButtonClickEvent(const std::string& buttonType) const {
    AnalyticsEvent::LogButtonCount(menuAnalyticsName, buttonType);
}

void ExitGame::Yes() {
    // Counted before quitting, while the game still runs.
    LogButtonClickEvent("exit");
    QuitGame();
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    Destroy(object());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    Destroy(object());
}

void ExitGame::QuitGame() {
    Application::Current().Quit();
    Log::Info("Application::Quit()");
}

}  // namespace nextstop
