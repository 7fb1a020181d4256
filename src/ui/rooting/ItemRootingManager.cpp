/*
 * Turns requests for reward flights into OnItemRooting events, one for each item id, with the
 * settings completed from this manager's defaults. Requests arrive through GameItemManager's event
 * or through direct calls, and every path ends in Raise, which runs Complete first. Nothing is
 * drawn here: UIItemRootingBehaviour listens to the event while it is enabled and plays the
 * flight. No request is kept for later.
 */
#include "ui/rooting/ItemRootingManager.h"

#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "ui/popup/PopupManager.h"

void ItemRootingManager::Describe(Schema<ItemRootingManager>& schema) {
    schema.Field("itemRootingTargetBounce", &ItemRootingManager::itemRootingTargetBounce);
    schema.Field("itemRootingEase", &ItemRootingManager::itemRootingEase);
    schema.Field("itemRootingMoveEase", &ItemRootingManager::itemRootingMoveEase);
    schema.Field("itemRootingScale", &ItemRootingManager::itemRootingScale);
    schema.Field("itemRootingCount", &ItemRootingManager::itemRootingCount);
    schema.Field("itemRootingSpread", &ItemRootingManager::itemRootingSpread);
    schema.Field("itemRootingDuration", &ItemRootingManager::itemRootingDuration);
    schema.Field("itemRootingMoveSpeed", &ItemRootingManager::itemRootingMoveSpeed);
}

void ItemRootingManager::OnCreate() {
    Singleton::OnCreate();
    // Only the instance listens, so a duplicate manager does not raise a second flight for the
    // same request.
    if (IsInstance()) GameItemManager::OnRooting.Subscribe(this, &ItemRootingManager::Rooting);
}

void ItemRootingManager::OnDestroy() {
    GameItemManager::OnRooting.Unsubscribe(this, &ItemRootingManager::Rooting);
}

void ItemRootingManager::Rooting(const GameItemManager::RootingRequest& request) {
    // A content item's icon flies smaller than a currency's.
    const ItemRootingSettings settings =
        request.useItemImage ? ItemRootingSettings{.scale = 0.15f, .useItemImage = true} : ItemRootingSettings{};
    // The start is optional. Without it useFrom ends up false, and the view starts the flight from
    // its own position.
    if (request.from) {
        ItemRooting(Vec3(*request.from, 0), request.id, settings);
    } else {
        ItemRooting(request.id, settings);
    }
}

// Works on its own copy, so the caller's settings stay as they were. A count, scale, spread,
// duration or move speed above 0 is kept, and 0 or less takes the default: a request with only
// scale 0.15 keeps that scale and gets the other four from the fields. The bounce and both eases
// are overwritten whatever the caller set.
ItemRootingSettings ItemRootingManager::Complete(bool useFrom, ItemRootingSettings settings) const {
    settings.useFrom = useFrom;
    settings.targetBounce = itemRootingTargetBounce;
    settings.ease = itemRootingEase;
    settings.moveEase = itemRootingMoveEase;
    if (settings.count <= 0) settings.count = itemRootingCount;
    if (settings.scale <= 0) settings.scale = itemRootingScale;
    if (settings.spread <= 0) settings.spread = itemRootingSpread;
    if (settings.duration <= 0) settings.duration = itemRootingDuration;
    if (settings.moveSpeed <= 0) settings.moveSpeed = itemRootingMoveSpeed;
    return settings;
}

void ItemRootingManager::Raise(Vec3 from, bool useFrom, int itemId, const ItemRootingSettings& settings) const {
    const ItemRootingSettings completed = Complete(useFrom, settings);
    OnItemRooting.Raise(from, itemId, completed);
}

void ItemRootingManager::ItemRooting(int itemId, const ItemRootingSettings& settings) {
    Raise(Vec3(0), false, itemId, settings);
}

void ItemRootingManager::ItemRooting(const std::vector<int>& itemIds, const ItemRootingSettings& settings) {
    for (const int itemId : itemIds) Raise(Vec3(0), false, itemId, settings);
}

void ItemRootingManager::ItemRooting(Vec3 from, int itemId, const ItemRootingSettings& settings) {
    Raise(from, true, itemId, settings);
}

void ItemRootingManager::ItemRooting(Vec3 from, const std::vector<int>& itemIds, const ItemRootingSettings& settings) {
    // Each id becomes a flight of its own with the full icon count, all from the same point; an
    // empty list raises nothing.
    for (const int itemId : itemIds) Raise(from, true, itemId, settings);
}

void ItemRootingManager::ItemRootingFromWorld(Vec3 worldPosition, int itemId) {
    // A popup covers the town: what the town makes meanwhile is counted without crossing the popup.
    if (PopupManager::Instance && PopupManager::Instance->PopupCount() > 0) return;
    const Camera* camera = Camera::Main();
    // Without a main camera the flight starts at screen point (0, 0), because useFrom is still
    // passed as true.
    const Vec2 point = camera ? camera->WorldToScreen(Vec2(worldPosition)) : Vec2(0);
    Raise(Vec3(point, 0), true, itemId, {});
}
