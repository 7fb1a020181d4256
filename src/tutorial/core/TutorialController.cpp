/*
 * Passes a refresh from the scene's manager down to its steps and finds a step by its id. The
 * manager reaches the steps through a handle to the controller, and while that is empty it does
 * nothing or gives null.
 */
#include "tutorial/core/TutorialController.h"

#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Schema.h"
#include "tutorial/core/Tutorial.h"

void TutorialController::Describe(Schema<TutorialController>&) {}

void TutorialController::OnEnable() {
    // Cleared first, so that enabling again does not list a step twice. A step inactive at this
    // moment is left out until the controller is next enabled.
    tutorials.clear();
    for (Tutorial* tutorial : Owner().GetAllInChildren<Tutorial>(Inactive::Skip)) tutorials.emplace_back(tutorial);
}

void TutorialController::Refresh() {
    // A step may be destroyed while the others look; the handle then reads empty.
    for (const Handle<Tutorial>& tutorial : std::vector(tutorials)) {
        if (tutorial) tutorial->Refresh();
    }
}

Tutorial* TutorialController::GetTutorial(int id) const {
    for (const Handle<Tutorial>& tutorial : tutorials) {
        if (tutorial && tutorial->Id() == id) return tutorial.Get();
    }
    return nullptr;
}

void GameTutorialManager::Describe(Schema<GameTutorialManager>& schema) {
    schema.Required("tutorialController", &GameTutorialManager::tutorialController);
}

void GameTutorialManager::RefreshTutorial() {
    if (tutorialController) tutorialController->Refresh();
}

void GameTutorialManager::ActiveTutorial(bool enable) {
    if (tutorialController) tutorialController->Owner().SetActive(enable);
}

Tutorial* GameTutorialManager::GetTutorial(int id) const {
    return tutorialController ? tutorialController->GetTutorial(id) : nullptr;
}

bool GameTutorialManager::IsClear(int id) {
    // Also false without a user manager, so false alone does not prove that progress was read;
    // Tutorial::Ready tests for that first.
    return UserManager::Instance && UserManager::Instance->IsTutorialCleared(id);
}
