/*
 * Keeps the pointers of the bank's tutorial in step with each other through the static events of
 * BankTutorialEvents. A part announces its number when it is switched off, and the others react
 * only to number 2.
 */
#include "tutorial/triggers/BankTutorialCheck.h"

#include "engine/assets/Schema.h"
#include "tutorial/core/TutorialController.h"

void BankTutorialCheck::Describe(Schema<BankTutorialCheck>& schema) {
    schema.Required("step", &BankTutorialCheck::step);
    schema.Field("root", &BankTutorialCheck::root);
}

// Subscribed from creation to destruction, not from enable to disable, so a part that is switched
// off can still hide its root.
void BankTutorialCheck::OnCreate() {
    BankTutorialEvents::OnStep.Subscribe(this, &BankTutorialCheck::Stepped);
}

void BankTutorialCheck::OnEnable() {
    if (step == 2) BankTutorialEvents::Hide();
}

void BankTutorialCheck::OnDisable() {
    BankTutorialEvents::Step(step);
}

void BankTutorialCheck::OnDestroy() {
    BankTutorialEvents::OnStep.Unsubscribe(this, &BankTutorialCheck::Stepped);
}

// The part that raised the event hears it as well, hence the second test. When 2 is announced,
// parts 1 and 3 hide their roots and part 2 leaves its own alone; when 1 is announced, nothing
// happens.
void BankTutorialCheck::Stepped(int stepped) {
    if (stepped == 2 && step != 2 && root) root->SetActive(false);
}

void BankTutorialClickCheck::Describe(Schema<BankTutorialClickCheck>& schema) {
    schema.Required("id", &BankTutorialClickCheck::id);
    schema.Required("arrow", &BankTutorialClickCheck::arrow);
}

// The arrow is set once per call and does not follow later changes; both arguments are ignored.
void BankTutorialClickCheck::Init(GameBlock&, bool) {
    if (arrow) arrow->SetActive(!GameTutorialManager::IsClear(id));
}
