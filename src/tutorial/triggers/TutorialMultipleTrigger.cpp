#include "tutorial/triggers/TutorialMultipleTrigger.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "engine/assets/Schema.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/core/TutorialController.h"
#include "tutorial/core/TutorialEvents.h"
#include "ui/overlay/UIOverlayMenu.h"

void TutorialMultipleTrigger::Describe(Schema<TutorialMultipleTrigger>& schema) {
    schema.Required("root", &TutorialMultipleTrigger::root);
    schema.Required("ids", &TutorialMultipleTrigger::ids);
}

void TutorialMultipleTrigger::OnCreate() {
    if (root) root->SetActive(false);
    TutorialEvents::OnTutorialRefresh.Subscribe(this, &TutorialMultipleTrigger::TutorialRefreshed);
}

void TutorialMultipleTrigger::OnEnable() {
    Init();
    started = true;
}

void TutorialMultipleTrigger::OnDestroy() {
    Teardown();
}

void TutorialMultipleTrigger::Teardown() {
    TutorialEvents::OnTutorialRefresh.Unsubscribe(this, &TutorialMultipleTrigger::TutorialRefreshed);
}

void TutorialMultipleTrigger::TutorialRefreshed(int refreshedId) {
    if (started && std::ranges::find(ids, refreshedId) != ids.end()) Init();
}

void TutorialMultipleTrigger::Init() {
    if (!root) return;
    root->SetActive(false);
    if (!GameTutorialManager::Instance) return;
    for (const int id : ids) {
        const Tutorial* step = GameTutorialManager::Instance->GetTutorial(id);
        if (step && step->Ready() && !GameTutorialManager::IsClear(id) && Check()) {
            root->SetActive(true);
            return;
        }
    }
}

// ---- Pointers on blocks

void TutorialBlockTrigger::Describe(Schema<TutorialBlockTrigger>& schema) {
    schema.Extends<TutorialMultipleTrigger>();
    schema.Field("block", &TutorialBlockTrigger::block);
}

void TutorialBlockTrigger::Block(GameBlock* newBlock) {
    block = newBlock;
    RegisterHandler();
}

void TutorialBlockTrigger::RegisterHandler() {
    if (!block) return;
    block->OnBlockBuilded.Unsubscribe(this, &TutorialBlockTrigger::BlockBuilded);
    block->OnBlockBuilded.Subscribe(this, &TutorialBlockTrigger::BlockBuilded);
}

void TutorialBlockTrigger::UnregisterHandler() {
    if (block) block->OnBlockBuilded.Unsubscribe(this, &TutorialBlockTrigger::BlockBuilded);
}

void TutorialBlockTrigger::Teardown() {
    TutorialMultipleTrigger::Teardown();
    UnregisterHandler();
}

bool OwnedBlockTrigger::Check() {
    return block && block->HasEntry();
}

bool RoomTrigger::Check() {
    return block && block->UnlockedRoom();
}

void RoomTrigger::RegisterHandler() {
    TutorialBlockTrigger::RegisterHandler();
    if (!block || !block->RoomOpenRequirementBlock) return;
    block->RoomOpenRequirementBlock->OnBlockBuilded.Unsubscribe(this, &RoomTrigger::BlockBuilded);
    block->RoomOpenRequirementBlock->OnBlockBuilded.Subscribe(this, &RoomTrigger::BlockBuilded);
}

void RoomTrigger::UnregisterHandler() {
    TutorialBlockTrigger::UnregisterHandler();
    if (block && block->RoomOpenRequirementBlock) {
        block->RoomOpenRequirementBlock->OnBlockBuilded.Unsubscribe(this, &RoomTrigger::BlockBuilded);
    }
}

void RoomEnterTrigger::Describe(Schema<RoomEnterTrigger>& schema) {
    schema.Extends<TutorialMultipleTrigger>();
    schema.Required("uiOverlayMenuRoom", &RoomEnterTrigger::uiOverlayMenuRoom);
    schema.Required("room", &RoomEnterTrigger::room);
}

bool RoomEnterTrigger::Check() {
    const GameBlock* block = uiOverlayMenuRoom ? uiOverlayMenuRoom->Block() : nullptr;
    return block && block->GameRoom && room && block->GameRoom->ID == room->ID && block->UnlockedRoom();
}

// ---- The treasure box's pointer

void TutorialTreasureBoxOpenTrigger::Describe(Schema<TutorialTreasureBoxOpenTrigger>& schema) {
    schema.Required("id", &TutorialTreasureBoxOpenTrigger::id);
    schema.Required("root", &TutorialTreasureBoxOpenTrigger::root);
}

void TutorialTreasureBoxOpenTrigger::OnEnable() {
    if (root) root->SetActive(!GameTutorialManager::IsClear(id));
    started = true;
}
