#include "launch/MainController.h"

#include "GameBuilder/user/UserManager.h"
#include "core/camera/VCameraController.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/scenes/Statics.h"
#include "engine/text/Localization.h"
#include "launch/GameBuilderEssential.h"
#include "tutorial/core/TutorialController.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/displays/GameUIManager.h"
#include "ui/scenenotices/GameSceneNoticeManager.h"
#include "world/areas/OpenAreaRoot.h"
#include "world/blocks/BlockManager.h"
#include "world/hair/HairManager.h"
#include "world/people/WorldNPCManager.h"

void MainController::OnStart() {
    GameBuilderEssential::Initialize(this);
}

void MainController::OnEssentialInitalized() {
    // Nobody is offered or called before the blocks stand again.
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->Init();
    // The town: the blocks first, then the districts, whose signs and plots ask about the blocks, then the stand.
    if (BlockManager::Instance) BlockManager::Instance->Init();
    if (AreaManager::Instance) AreaManager::Instance->Init();
    if (HairManager::Instance) HairManager::Instance->Init();
    VCameraController::Instance->Init();

    if (Statics::SCENE_ID == Statics::introSceneId) {
        if (GameUIManager::Instance) GameUIManager::Instance->ShowLogo();
        VCameraController::Instance->MainZoom([self = Handle<MainController>(this)] { self->SettingWorld(true); });
    } else {
        ScreenFaderManager::DirectFadeOut(ScreenFaderType::Black);
        SettingWorld(false);
    }
    Statics::SCENE_ID = Statics::townSceneId;
    ScreenFaderManager::FadeIn();
}

void MainController::SettingWorld(bool showNotice) {
    if (GameUIManager::Instance) GameUIManager::Instance->SettingWorld();
    if (GameTutorialManager::Instance) GameTutorialManager::Instance->RefreshTutorial();
    // A save that had to be mended at the launch is told of as the town first shows.
    if (showNotice && UserManager::Instance) {
        const std::string_view notice = UserManager::Instance->LoadNotice();
        if (!notice.empty()) TextAlertEvents::Show(Localization::Translate(notice));
    }
    if (showNotice && GameSceneNoticeManager::Instance) GameSceneNoticeManager::Instance->Show(SceneNoticeType::Main);
}
