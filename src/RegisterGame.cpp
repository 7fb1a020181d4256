/*
 * Fills the one shared type registry, engine classes first and then the game's modules in turn,
 * and does so once per program run.
 */
#include "RegisterGame.h"

#include <utility>

#include "GameBuilder/RegisterGameBuilder.h"
#include "core/RegisterCore.h"
#include "devtools/RegisterDevtools.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "minigames/RegisterMinigames.h"
#include "services/RegisterServices.h"
#include "tutorial/RegisterTutorial.h"
#include "ui/RegisterUI.h"
#include "world/RegisterWorld.h"

void RegisterGame() {
    static bool done = false;
    // std::exchange sets the flag before any work starts, so a second call, even one made during
    // registration, returns here.
    if (std::exchange(done, true)) return;

    TypeRegistry& types = TypeRegistry::Get();
    Engine::RegisterTypes(types);
    RegisterCoreTypes(types);
    RegisterGameBuilderTypes(types);
    RegisterWorldTypes(types);
    RegisterServicesTypes(types);
    RegisterUITypes(types);
    RegisterDevtoolsTypes(types);
    RegisterMinigamesTypes(types);
    RegisterTutorialTypes(types);
}
