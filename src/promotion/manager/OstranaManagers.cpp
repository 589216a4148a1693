#include "promotion/manager/OstranaManagers.h"

#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Find.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"
#include "promotion/PromotDebug.h"
#include "promotion/store/PromotPlatForm.h"

namespace nextstop::Ostrana {
namespace {

constexpr const char* kName = "OstranaManagers";

struct Shared {
    Ref<OstranaManagers> instance;
    bool firstInit = true;
};

}  // namespace

Ref<OstranaManagers>& OstranaManagers::_instance() {
    return State<Shared>().instance;
}

bool& OstranaManagers::firstInit() {
    return State<Shared>().firstInit;
}

OstranaManagers* OstranaManagers::Instance() {
    Ref<OstranaManagers>& instance = _instance();
    if (instance) return instance;
    instance = Find<OstranaManagers>();
    if (std::exchange(firstInit(), false) && !instance) instance = Instantiate(kName).Require<OstranaManagers>();
    if (!instance) return nullptr;
    instance->object().name = kName;
    // Already now: a scene change before its first frame would lose it for good.
    instance->object().KeepAcrossScenes();
    return instance;
}

void OstranaManagers::OnFirstFrame() {
    object().KeepAcrossScenes();
    PromotDebug::SetDebug(debugFlag);
    Init(true);
}

void OstranaManagers::OnFrame() {
    if (!_instance()) _instance() = this;
    if (nowLoadScene.empty()) nowLoadScene = Scenes::ActiveName();
    if (nowLoadScene != Scenes::ActiveName()) CheckAndRemoveInstallGames();
    CountDownToRefresh();
}

void OstranaManagers::Init(bool forceClearAll) {
    for (const RoutineId work : std::exchange(work_, {})) StopRoutine(work);
    if (forceClearAll) {
        StopAllRoutines();
        ClampCacheResourceCount();
        if (Application::Current().IsInEditor()) simulateInstallInEditor = false;
        promotFlag = {};
        events_.Clear();
    }
    events_.AllowSending();
    ready_.RestartCount(autoFreshResourceTypeTimeInterval);
    ClearViews();
    ClearLists();
    ClearDownloads(forceClearAll);
    forceClearAll ? RequestPromotFlagFromServer() : RequestPromotListFromServer();
}

RoutineId OstranaManagers::StartWork(Routine routine) {
    std::erase_if(work_, [this](RoutineId work) { return !IsRoutineRunning(work); });
    const RoutineId started = StartRoutine(std::move(routine));
    return work_.emplace_back(started);
}

void OstranaManagers::ClearLists() {
    hasRetryRequestPromotFlag = hasRetryRequestPromotList = pageIsOut_ = false;
    promotGames = promotGames_Installed = promotGames_Addition = unPromotGames = {};
    ready_.Clear();
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    // A list that outlives this must not be left waiting for an answer that will never come.
    for (const GameRequest& request : std::exchange(cacheGetPromotGameInfosCallbacks, {})) {
        request->state = LoaderState::Failed;
    }
    FailUnPromotRequests();
}

const std::string& OstranaManagers::bundle() {
    if (_bundle.empty()) _bundle = Host::kApplicationId;
    return _bundle;
}

PromotPlatformType OstranaManagers::platform() {
    if (_platform == PromotPlatformType::Unknown) _platform = PromotPlatformType::Android;
    return _platform;
}

void OstranaManagers::SetCullInstallFlag(bool cullFlag) {
    PromotDebug::PrintMessage("Change cullInstalledGames from :{} -> To {}", ToText(_cullInstalledGames),
                              ToText(cullFlag));
    _cullInstalledGames = cullFlag;
}

bool OstranaManagers::IsInstalled(const Game& game) const {
    if (!game) return false;
    if (!simulateInstallInEditor || !Application::Current().IsInEditor()) return PromotPlatForm::IsInstalled(*game);
    const bool installed = Random::Range(0.0f, 1.0f) < 0.25f;
    if (installed) PromotDebug::PrintMessage("Simulate {} is Installed", game->name);
    return installed;
}

GameList OstranaManagers::TakeInstalled(GameList& games) {
    GameList installed;
    if (!_cullInstalledGames) return installed;
    for (const Game& game : std::exchange(games, {})) {
        (IsInstalled(game) ? installed : games).push_back(game);
    }
    return installed;
}

void OstranaManagers::CheckAndRemoveInstallGames() {
    nowLoadScene = Scenes::ActiveName();
    if (!_cullInstalledGames) return;
    if (!hasLoadPromotGameList()) {
        PromotDebug::PrintMessage("CheckAndRemoveInstallGameCount :  enablePromot -> {} -> promotGames count -> {}",
                                  ToText(enablePromot()), promotGames.size());
        return;
    }
    const GameList installed = TakeInstalled(promotGames);
    simulateInstallInEditor = false;

    for (const Game& gone : installed) {
        std::erase_if(promotGames, [&](const Game& game) { return game->game_id == gone->game_id; });
    }
    ready_.Remove(installed);

    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :{}", installed.size());
    if (promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

}  // namespace nextstop::Ostrana
