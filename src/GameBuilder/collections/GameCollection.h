#pragma once

#include <vector>

#include "GameBuilder/collections/CollectionType.h"
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/items/IBaseItem.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameBlock;
class GameCustomer;
class GameItem;
class GameRoomCharacter;
class GameRoomDecoration;
class GameRoomTheme;
struct CollectionEntry;

// A reward, given once, for owning a set of things of one kind.
class GameCollection final : public GameBuilderDatabaseEntry {
public:
    // Only the field of the collection's type counts.
    struct CollectionObjectiveData {
        static void Describe(Schema<CollectionObjectiveData>& schema);

        GameBlock* Block = nullptr;
        GameRoomCharacter* RoomCharacter = nullptr;
        GameRoomTheme* RoomTheme = nullptr;
        GameRoomDecoration* RoomDecoration = nullptr;
        GameCustomer* Customer = nullptr;
        int CustomerStep = 0;
    };

    static void Describe(Schema<GameCollection>& schema);
    void Check(ContentCheck& check) const override;

    const CollectionEntry& Entry() const;
    bool IsRewarded() const;
    ItemValue Reward() const;
    // The definition that an objective asks for.
    const GameBuilderDatabaseEntry* Target(const CollectionObjectiveData& objective) const;
    bool IsMet(const CollectionObjectiveData& objective) const;
    bool CanReceive() const;
    // Grants the reward, once, and flies it from a point of the screen. It does not test the objectives.
    void GetReward(Vec2 rootingPosition);

    Event<> OnCollectionGetRewarded;

    CollectionType Type = CollectionType::None;
    std::vector<CollectionObjectiveData> Objectives;
    GameItem* RewardItem = nullptr;
    std::string RewardAmount;
};
