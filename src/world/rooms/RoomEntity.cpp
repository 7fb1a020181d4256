/*
 * Keeps the room manager's list of entities free of doubles and of destroyed entries. Spawn stores
 * a record and removes another listed entity with the same id, but does not add itself to the
 * list; Remove and OnDestroy both take an entity off it.
 */
#include "world/rooms/RoomEntity.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/scene/Object.h"
#include "world/rooms/RoomManager.h"

void RoomItemData::Describe(Schema<RoomItemData>& schema) {
    schema.Field("id", &RoomItemData::id);
    schema.Field("prefabName", &RoomItemData::prefabName);
    schema.Field("kind", &RoomItemData::kind);
    schema.Field("x", &RoomItemData::x);
    schema.Field("y", &RoomItemData::y);
    schema.Field("sortingOrder", &RoomItemData::sortingOrder);
    schema.Field("roomId", &RoomItemData::roomId);
}

void RoomEntity::Spawn(Room& /*room*/, const RoomItemData& data) {
    roomItemData = data;
    if (!RoomManager::Instance) return;
    std::vector<RoomEntity*>& items = RoomManager::Instance->RoomItems();
    // The entity itself is passed over, so spawning a listed one again with its own id does not
    // remove it.
    const auto same = std::ranges::find_if(
        items, [&](const RoomEntity* item) { return item != this && item->roomItemData.id == data.id; });
    // Remove erases from this same list, so the iterator must not be used after this call.
    if (same != items.end()) (*same)->Remove();
}

void RoomEntity::Remove() {
    // Off the list first; the erase in OnDestroy then finds nothing and does no harm.
    if (RoomManager::Instance) std::erase(RoomManager::Instance->RoomItems(), this);
    Owner().Destroy();
}

// The list never points at an entity that is gone.
void RoomEntity::OnDestroy() {
    if (RoomManager::Instance) std::erase(RoomManager::Instance->RoomItems(), this);
}
