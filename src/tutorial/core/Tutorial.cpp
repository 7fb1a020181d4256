/*
 * Runs a tutorial step along two paths that meet in the saved list of cleared ids. A refresh hides
 * the children and looks again: a step that is due shows them, a cleared one lets its hooks go. A
 * trigger event with the step's id, or a direct call, leads to Complete, which saves, raises the
 * events and then has the manager refresh the steps.
 */
#include "tutorial/core/Tutorial.h"

#include "GameBuilder/user/UserManager.h"
#include "core/events/TutorialEvents.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "tutorial/core/TutorialController.h"

void Tutorial::Describe(Schema<Tutorial>& schema) {
    schema.Required("id", &Tutorial::id);
    schema.Field("usePrev", &Tutorial::usePrev);
    schema.Field("prevId", &Tutorial::prevId);
    schema.Field("groupIds", &Tutorial::groupIds);
}

void Tutorial::Check(ContentCheck& check) const {
    check.Require(!usePrev || prevId != id, "prevId", "a step cannot wait for itself");
}

bool Tutorial::IsCleared() const {
    return GameTutorialManager::IsClear(id);
}

bool Tutorial::Ready() const {
    // Nothing is due before the saved progress is there, as where a scene is started before the boot.
    if (!UserManager::Instance || !UserManager::Instance->IsInitialized()) return false;
    if (usePrev && !GameTutorialManager::IsClear(prevId)) return false;
    return IsReady();
}

void Tutorial::OnCreate() {
    TutorialEvents::OnTutorialTrigger.Subscribe(this, &Tutorial::Triggered);
    Init();
}

void Tutorial::OnDestroy() {
    TutorialEvents::OnTutorialTrigger.Unsubscribe(this, &Tutorial::Triggered);
    Clear();
}

void Tutorial::Triggered(TutorialTrigger&, int triggeredId) {
    if (triggeredId == id) Complete();
}

void Tutorial::Refresh() {
    ShowChildren(false);
    RefreshTutorial();
    TutorialEvents::TutorialRefresh(id);
    Look();
}

void Tutorial::Look() {
    StartTutorial();
    if (!Ready()) return;
    if (!IsCleared()) {
        ShowChildren(true);
        ActionTutorial();
    } else {
        EndTutorial();
        // Runs at each look that finds the step cleared, and once more on destruction, so a
        // derived Clear must bear being called repeatedly.
        Clear();
    }
}

void Tutorial::Complete() {
    // A second trigger for a cleared step ends here, so it raises no events and starts no further
    // refresh.
    if (!Ready() || IsCleared()) return;
    ShowChildren(false);
    UserManager::Instance->CompleteTutorial(id);
    TutorialEvents::TutorialComplete(id);
    // The group is told even where an id was cleared before; the save adds it only once.
    for (const int groupId : std::vector(groupIds)) {
        UserManager::Instance->CompleteTutorial(groupId);
        TutorialEvents::TutorialComplete(groupId);
    }
    CompleteTutorial();
    if (GameTutorialManager::Instance) GameTutorialManager::Instance->RefreshTutorial();
}

void Tutorial::ShowChildren(bool on) {
    // Walks a copy, since switching a child runs component code that may add or remove children
    // and so upset a loop over the live list.
    for (Object* child : std::vector(Owner().Children())) child->SetActive(on);
}
