/*
 * Links a town block to its room in two ways: one component answers the block's events by
 * announcing the room or by running the walk and camera that lead into it, and the other offers
 * the room's owned characters to the townspeople's manager. Both get their block through Init. The
 * manager holds addresses of records stored here, so their list must not grow or move while it may
 * still use them.
 */
#include "world/rooms/BlockRoomBehaviours.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/people/WorldNPC.h"
#include "world/rooms/RoomManager.h"
#include "world/screen/TownScreen.h"

// ---- Entering

void BlockRoomBehaviour::Init(GameBlock& newBlock) {
    // A repeated Init first lets go of the old block, so its events no longer arrive here.
    Unsubscribe();
    block = &newBlock;
    if (block->UseRoomOpenRequirement && block->RoomOpenRequirementBlock) {
        // The block is remembered, so that Unsubscribe reaches the one subscribed to even if the
        // setting changes later.
        requirementBlock = block->RoomOpenRequirementBlock;
        requirementBlock->OnBlockBuilded.Subscribe(this, &BlockRoomBehaviour::BlockBuilded);
    }
    block->OnBlockRoomEnter.Subscribe(this, &BlockRoomBehaviour::BlockRoomEnter);
}

void BlockRoomBehaviour::OnDestroy() {
    Unsubscribe();
}

void BlockRoomBehaviour::Unsubscribe() {
    if (requirementBlock) requirementBlock->OnBlockBuilded.Unsubscribe(this, &BlockRoomBehaviour::BlockBuilded);
    requirementBlock = nullptr;
    if (block) block->OnBlockRoomEnter.Unsubscribe(this, &BlockRoomBehaviour::BlockRoomEnter);
}

void BlockRoomBehaviour::BlockBuilded(GameBlock& /*built*/, bool isSkipBuild) {
    // A skipped build shows no alert and does not unlock the room here.
    if (isSkipBuild || !block->GameRoom) return;
    const GameRoom& room = *block->GameRoom;
    UnlockAlertEvents::Show(room.entryIcon, Localization::Translate(room.entryDisplayName));
    room.Unlock();
}

void BlockRoomBehaviour::BlockRoomEnter() {
    Run(IBlockRoomEnter());
}

Routine BlockRoomBehaviour::IBlockRoomEnter() {
    if (!block->GameRoom || !block->RoomEnterNPC || !block->RoomEnterWaypointTemplate || !WorldNPCManager::Instance) {
        co_return;
    }
    WorldNPC* walker = WorldNPCManager::Instance->SpawnNPC(*block->RoomEnterNPC, *block->RoomEnterWaypointTemplate);
    // Without an area or a usable route there is no figure to follow; leaving before AllHide keeps
    // the town screen as it was.
    if (!walker || !walker->Root()) co_return;
    TownScreen::AllHide();
    GameDatabase::Instance->CameraSettings().Follow(CameraId::block, walker->Root()->Owner(),
                                                    block->RoomEnterZoomOffset, 5);
    co_await Seconds(2);
    if (RoomManager::Instance) RoomManager::Instance->OpenRoom(*block->GameRoom);
}

// ---- Resting in the town

void BlockRoomCharacterBehaviour::Init(GameBlock& newBlock) {
    block = &newBlock;
    hasRoomCharacters.clear();
    if (!block->UseRoom || !block->GameRoom) return;
    std::vector<std::pair<int, WorldNPCManager::RoomWorldNPCData>> owned;
    for (const GameRoom::RoomCharacterData& row : block->GameRoom->RoomCharacters) {
        if (row.RoomCharacter && row.RoomCharacter->HasEntry() && row.RoomCharacter->WorldNPC) {
            owned.push_back({0, {.block = block, .npc = row.RoomCharacter->WorldNPC}});
        }
    }
    // A fresh order each time the town is built; equal keys keep their list order.
    for (auto& [key, data] : owned) key = Random::Range(0, static_cast<int>(owned.size()));
    // Keys 2, 0, 2 put the second character first, then the first and the third.
    std::ranges::stable_sort(owned, {}, &std::pair<int, WorldNPCManager::RoomWorldNPCData>::first);
    // The manager keeps pointers to the records, so the list is filled before any is handed over.
    for (const auto& [key, data] : owned) hasRoomCharacters.push_back(data);
    if (!WorldNPCManager::Instance) return;
    // Each record can be paired as soon as it is added, so this order decides who is first to get
    // a free break point.
    for (WorldNPCManager::RoomWorldNPCData& data : hasRoomCharacters) WorldNPCManager::Instance->AddRoomNPC(data);
}
