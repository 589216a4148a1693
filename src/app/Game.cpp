/*
 * Assembles the game on top of Application: the constructor registers the component types of every
 * floor, starts the platform's services and, in the editor, opens the inspector. Loading a scene
 * is left to Start, so the types are all known by then.
 */
#include "app/Game.h"

#include "core/Components.h"
#include "devtools/Components.h"
#include "devtools/inspector/Inspector.h"
#include "gameplay/Components.h"
#include "platform/Components.h"
#include "platform/scene/Scenes.h"
#include "promotion/Components.h"
#include "services/Components.h"
#include "shell/Components.h"
#include "ui/Components.h"

namespace nextstop {

Game::Game(Options options) : Application(std::move(options)) {
    // The base class has already taken `options` by move, so nothing below reads them.
    TypeRegistry& types = State<TypeRegistry>();
    RegisterPlatformComponents(types);
    RegisterCoreComponents(types);
    RegisterUiComponents(types);
    RegisterPromotionComponents(types);
    RegisterServicesComponents(types);
    RegisterGameplayComponents(types);
    RegisterShellComponents(types);
    RegisterDevtoolsComponents(types);
    StartPlatformServices();
    if (IsInEditor()) Inspector::Open();
}

void Game::Start(const std::string& scene) {
    Scenes::LoadNow(scene.empty() ? Scenes::NameAt(0) : scene);
}

}  // namespace nextstop
