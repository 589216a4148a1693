#include "shell/back/ExitGame.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "promotion/lists/PromotMoreGamesList.h"
#include "promotion/manager/OstranaManagers.h"

namespace nextstop {
namespace {

bool IsShowingMoreGames() {
    const auto* manager = Ostrana::OstranaManagers::Instance();
    return (manager && manager->InShowingPromotMoregames()) ||
           Ostrana::PromotMoreGamesList::Instance().InShowingPromotMoregameList();
}

}  // namespace

void CheckExitGame::Describe(Description<CheckExitGame>& d) {
    d.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab)
        .State("exitGameInstance", &CheckExitGame::exitGameInstance);
}

void CheckExitGame::OnFrame() {
    if (!exitGamePrefab) return Log::Error("{} --> Null ExitGame Prefab", object().name);
    if (!Input::BackPressed() || exitGameInstance) return;
    if (Contains(Scenes::ActiveName(), "Loading") || IsShowingMoreGames()) return;

    exitGameInstance = Instantiate(*exitGamePrefab);
    exitGameInstance->name = "ExitGame";
}

void ExitGame::Describe(Description<ExitGame>& d) {
    d.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName);
    d.Method("Yes", &ExitGame::Yes).Method("No", &ExitGame::No).Method("QuitGame", &QuitGame);
}

void ExitGame::Yes() {
    QuitGame();
}

void ExitGame::No() {
    Destroy(object());
}

void ExitGame::QuitGame() {
    Application::Current().Quit();
    Log::Info("Application::Quit()");
}

}  // namespace nextstop
