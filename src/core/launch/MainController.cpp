/*
 * Sets up the town once the essentials are ready. Coming from the intro it shows the logo and
 * zooms in before setting up the world, otherwise it does so at once behind a black cover.
 */
#include "core/launch/MainController.h"

#include "core/camera/VCameraController.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/launch/GameBuilderEssential.h"
#include "core/launch/Statics.h"
#include "ui/displays/GameUIManager.h"

void MainController::OnStart() {
    GameBuilderEssential::Initialize(this);
}

void MainController::OnEssentialInitalized() {
    VCameraController::Instance->Init();

    if (Statics::SCENE_ID == Statics::introSceneId) {
        if (GameUIManager::Instance) GameUIManager::Instance->ShowLogo();
        // The callback runs later, so it holds a handle instead of a bare this.
        VCameraController::Instance->MainZoom([self = Handle<MainController>(this)] { self->SettingWorld(true); });
    } else {
        ScreenFaderManager::DirectFadeOut(ScreenFaderType::Black);
        SettingWorld(false);
    }
    // Changed only after the branch above has read it.
    Statics::SCENE_ID = Statics::townSceneId;
    ScreenFaderManager::FadeIn();
}

void MainController::SettingWorld(bool /*showNotice*/) {
    if (GameUIManager::Instance) GameUIManager::Instance->SettingWorld();
}
