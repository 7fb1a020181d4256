/*
 * Shows an effect on the thing a single tutorial step wants used, and reports when it has been
 * used. Refresh decides the visibility from the step's state and the kind's Check, on enabling and
 * whenever the step with the same id is refreshed. Send goes the other way: it hides the effect
 * and raises TutorialEvents::TutorialTrigger with the id. The derived kinds supply the test, the
 * source of the signal, or both.
 */
#include "tutorial/triggers/TutorialTrigger.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockTable.h"
#include "GameBuilder/products/GameHair.h"
#include "core/events/TutorialEvents.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "tutorial/bubbles/TutorialUIBubble.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/core/TutorialController.h"
#include "ui/blocks/NewUIPopupBlockList.h"
#include "ui/hair/UIPopupHairList.h"
#include "world/areas/Unopen.h"
#include "world/blocks/BuildBox.h"

void TutorialTrigger::Describe(Schema<TutorialTrigger>& schema) {
    schema.Required("id", &TutorialTrigger::id);
    schema.Required("effetRoot", &TutorialTrigger::effetRoot);
}

void TutorialTrigger::OnCreate() {
    TutorialEvents::OnTutorialRefresh.Subscribe(this, &TutorialTrigger::TutorialRefreshed);
}

// Init runs on the first enabling only, so switching the object off and on does not subscribe its
// handlers again. Refresh runs every time, since the step may have moved on while the object was
// off.
void TutorialTrigger::OnEnable() {
    if (!started) Init();
    Refresh();
    started = true;
}

// Clear is the counterpart of Init and runs here, not on disabling, because Init would not be run
// again on the next enabling.
void TutorialTrigger::OnDestroy() {
    TutorialEvents::OnTutorialRefresh.Unsubscribe(this, &TutorialTrigger::TutorialRefreshed);
    Clear();
}

// Until the first enabling Init has not run, so refreshes are ignored; the Refresh in OnEnable
// then catches up with them.
void TutorialTrigger::TutorialRefreshed(int refreshedId) {
    if (started && refreshedId == id) Refresh();
}

void TutorialTrigger::Refresh() {
    const Tutorial* step = GameTutorialManager::Instance ? GameTutorialManager::Instance->GetTutorial(id) : nullptr;
    const bool due = step && step->Ready() && !GameTutorialManager::IsClear(id);
    // A test with a side effect, such as the bubbles' words, runs only for a step that is due.
    const bool show = due && Check();
    if (effetRoot) effetRoot->SetActive(show);
}

// The effect is hidden before the event goes out. If a listener causes a Refresh that shows it
// again, that result stands; in the other order it would be wiped out.
void TutorialTrigger::Send() {
    if (effetRoot) effetRoot->SetActive(false);
    TutorialEvents::TutorialTrigger(*this, id);
}

// ---- Button triggers

void TutorialButtonTrigger::Describe(Schema<TutorialButtonTrigger>& schema) {
    schema.Extends<TutorialTrigger>();
    schema.Field("button", &TutorialButtonTrigger::button);
    schema.Method("Click", &TutorialButtonTrigger::Click);
}

void TutorialButtonTrigger::Init() {
    if (button) button->onClick.Subscribe(this, &TutorialButtonTrigger::Click);
}

void TutorialHairListTrigger::Describe(Schema<TutorialHairListTrigger>& schema) {
    schema.Extends<TutorialButtonTrigger>();
    schema.Required("uiItemHairList", &TutorialHairListTrigger::uiItemHairList);
    schema.Required("hair", &TutorialHairListTrigger::hair);
}

// The list item's data is read at each look, so an item refilled with another product is judged by
// what it shows now. Nothing shown means no pointer.
bool TutorialHairListTrigger::Check() {
    const GameHair* shown = uiItemHairList ? uiItemHairList->Data() : nullptr;
    return shown && hair && shown->ID == hair->ID;
}

void TutorialBlockListTrigger::Describe(Schema<TutorialBlockListTrigger>& schema) {
    schema.Extends<TutorialButtonTrigger>();
    schema.Required("uiItemBlockList", &TutorialBlockListTrigger::uiItemBlockList);
    schema.Required("block", &TutorialBlockListTrigger::block);
}

// One matching row is enough for the whole group. For a group with blocks 3, none and 7 and a
// wanted block 7, the empty row is skipped and the third gives true.
bool TutorialBlockListTrigger::Check() {
    const GameBlockTable::BlockTableGroupData* group = uiItemBlockList ? uiItemBlockList->Data() : nullptr;
    if (!group || !block) return false;
    for (const GameBlockTable::BlockTableData& row : group->BlockTables) {
        if (row.Block && row.Block->ID == block->ID) return true;
    }
    return false;
}

void TutorialPrevCheckTrigger::Describe(Schema<TutorialPrevCheckTrigger>& schema) {
    schema.Extends<TutorialButtonTrigger>();
    schema.Required("messageTerm", &TutorialPrevCheckTrigger::messageTerm);
    schema.Field("leftBubble", &TutorialPrevCheckTrigger::leftBubble);
    schema.Field("rightBubble", &TutorialPrevCheckTrigger::rightBubble);
}

// Not a real test but the place where the bubbles get their words: it always agrees, so visibility
// rests on the step being due. Either bubble may be missing. Calling it outside Refresh would show
// the words for a step that is not due.
bool TutorialPrevCheckTrigger::Check() {
    if (leftBubble) leftBubble->Show(messageTerm);
    if (rightBubble) rightBubble->Show(messageTerm);
    return true;
}

// ---- The crate, the district's sign and the plain arrow

void TutorialBuildBoxTrigger::Describe(Schema<TutorialBuildBoxTrigger>& schema) {
    schema.Extends<TutorialTrigger>();
    schema.Required("buildBox", &TutorialBuildBoxTrigger::buildBox);
}

// The crate's onOpen is the signal here instead of a button's click. Clear must take the same
// handler off, as the crate may outlast this trigger.
void TutorialBuildBoxTrigger::Init() {
    if (buildBox) buildBox->onOpen.Subscribe(this, &TutorialBuildBoxTrigger::Open);
}

void TutorialBuildBoxTrigger::Clear() {
    if (buildBox) buildBox->onOpen.Unsubscribe(this, &TutorialBuildBoxTrigger::Open);
}

// Open is registered with the schema by name, whereas the crate's trigger subscribes its own Open
// to an event in code; renaming the method means keeping the registered name for data that refers
// to it.
void TutorialUnopenLockTrigger::Describe(Schema<TutorialUnopenLockTrigger>& schema) {
    schema.Extends<TutorialTrigger>();
    schema.Required("unopenLock", &TutorialUnopenLockTrigger::unopenLock);
    schema.Method("Open", &TutorialUnopenLockTrigger::Open);
}
