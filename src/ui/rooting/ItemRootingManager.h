#pragma once

#include <vector>

#include "GameBuilder/items/GameItemManager.h"
#include "core/singleton/Singleton.h"
#include "ui/rooting/ItemRootingSettings.h"

// Asks for reward flights: icons of an item burst from a point and fly to its counter. It fills what the caller left
// at 0 from its defaults; the flight view on the display plays the request.
class ItemRootingManager final : public Singleton<ItemRootingManager> {
public:
    static void Describe(Schema<ItemRootingManager>& schema);

    // The start point (screen pixels), the item or currency id and the completed settings.
    static inline Event<Vec3, int, const ItemRootingSettings&> OnItemRooting;

    // From the flight view's own place.
    void ItemRooting(int itemId, const ItemRootingSettings& settings = {});
    void ItemRooting(const std::vector<int>& itemIds, const ItemRootingSettings& settings = {});
    // From a screen point.
    void ItemRooting(Vec3 from, int itemId, const ItemRootingSettings& settings = {});
    void ItemRooting(Vec3 from, const std::vector<int>& itemIds, const ItemRootingSettings& settings = {});
    // From a place in the world, as the main camera sees it.
    void ItemRootingFromWorld(Vec3 worldPosition, int itemId);

    // The request as it is raised.
    ItemRootingSettings Complete(bool useFrom, ItemRootingSettings settings) const;

private:
    // Plays the flights that the items ask for.
    void OnCreate() override;
    void OnDestroy() override;
    void Rooting(const GameItemManager::RootingRequest& request);
    void Raise(Vec3 from, bool useFrom, int itemId, const ItemRootingSettings& settings) const;

    Vec3 itemRootingTargetBounce{};
    Ease itemRootingEase = Ease::OutQuad;
    Ease itemRootingMoveEase = Ease::OutQuad;
    float itemRootingScale = 0;
    int itemRootingCount = 0;
    float itemRootingSpread = 0;
    float itemRootingDuration = 0;
    float itemRootingMoveSpeed = 0;
};
