/*
 * Destroys an existing GameBuilderEssential, if there is one, then loads the intro scene.
 */
#include "core/launch/LogoController.h"

#include "core/launch/GameBuilderEssential.h"
#include "core/launch/Statics.h"
#include "engine/scene/Scenes.h"

void LogoController::OnStart() {
    GameBuilderEssential::Clear();
    Scenes::Load(SceneNames::intro);
}
