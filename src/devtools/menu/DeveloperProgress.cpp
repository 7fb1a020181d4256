/*
 * Binds the definitions before asking for the scene, and skips either step whose singleton does
 * not exist; an empty scene name means the logo scene.
 */
#include "devtools/menu/DeveloperProgress.h"

#include "GameBuilder/database/GameDatabase.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/scenes/Statics.h"

namespace DeveloperProgress {

void Restart(std::string_view scene) {
    if (GameDatabase::Instance) GameDatabase::Instance->InitUserData();
    if (LoadingScreenManager::Instance)
        LoadingScreenManager::Instance->LoadGameScene(scene.empty() ? SceneNames::logo : scene);
}

}  // namespace DeveloperProgress
