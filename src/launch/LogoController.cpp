/*
 * Destroys any start-up object left from an earlier run, then loads the intro.
 */
#include "launch/LogoController.h"

#include "core/scenes/Statics.h"
#include "engine/scene/Scenes.h"
#include "launch/GameBuilderEssential.h"

void LogoController::OnStart() {
    GameBuilderEssential::Clear();
    Scenes::Load(SceneNames::intro);
}
