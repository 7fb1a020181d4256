// Collections, their tables and their tabs.

#include <fmt/core.h>

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/collections/GameCollectionTable.h"
#include "GameBuilder/collections/GameCollectionType.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

// None of these fields is required by the schema, because which one must be filled depends on the
// collection's Type. Check tests that afterwards.
void GameCollection::CollectionObjectiveData::Describe(Schema<CollectionObjectiveData>& schema) {
    schema.Field("Block", &CollectionObjectiveData::Block);
    schema.Field("RoomCharacter", &CollectionObjectiveData::RoomCharacter);
    schema.Field("RoomTheme", &CollectionObjectiveData::RoomTheme);
    schema.Field("RoomDecoration", &CollectionObjectiveData::RoomDecoration);
    schema.Field("Customer", &CollectionObjectiveData::Customer);
    schema.Field("CustomerStep", &CollectionObjectiveData::CustomerStep);
}

void GameCollection::Describe(Schema<GameCollection>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Type", &GameCollection::Type);
    schema.Field("Objectives", &GameCollection::Objectives);
    schema.Required("RewardItem", &GameCollection::RewardItem);
    schema.Required("RewardAmount", &GameCollection::RewardAmount);
}

void GameCollection::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    for (std::size_t i = 0; i < Objectives.size(); ++i) {
        const CollectionObjectiveData& objective = Objectives[i];
        // Target looks only at the field that matches Type, so a Block collection whose objective
        // fills just Customer is reported here. With Type None it returns null for every
        // objective, so each one is reported.
        check.Require(Target(objective) != nullptr, fmt::format("Objectives[{}]", i),
                      "it must name what a collection of this type collects");
        // A missing customer was reported just above; testing it again keeps the checks below from
        // dereferencing null.
        if (Type == CollectionType::Customer && objective.Customer) {
            // Every customer stands in its first look from the start.
            check.Require(objective.CustomerStep >= 2, fmt::format("Objectives[{}].CustomerStep", i),
                          "a customer collection asks for step 2 or more");
            // Step numbers come from the customer's own rows, so one past the last could not be
            // reached: with steps 1, 2 and 3, an objective asking for 4 would keep the collection
            // locked for good.
            check.Require(std::ranges::any_of(objective.Customer->Steps,
                                              [&](const auto& step) { return step.Step == objective.CustomerStep; }),
                          fmt::format("Objectives[{}].CustomerStep", i), "the customer has no such step");
        }
    }
    // The plain reward rule is enough, as GetReward grants the parsed amount once and never
    // multiplies it.
    ContentRules::Reward(check, "RewardItem", RewardItem, RewardAmount);
}

const CollectionEntry& GameCollection::Entry() const {
    return UserManager::Instance->GetCollection(ID);
}

bool GameCollection::IsRewarded() const {
    return Entry().state == CollectionEntry::rewarded;
}

ItemValue GameCollection::Reward() const {
    return GameItemManager::Parse(RewardItem, RewardAmount);
}

// Gives null both for type None and for an objective whose matching field is empty; Check relies
// on this to find incomplete objectives.
const GameBuilderDatabaseEntry* GameCollection::Target(const CollectionObjectiveData& objective) const {
    switch (Type) {
        case CollectionType::Block: return objective.Block;
        case CollectionType::RoomCharacter: return objective.RoomCharacter;
        case CollectionType::RoomTheme: return objective.RoomTheme;
        case CollectionType::RoomDecoration: return objective.RoomDecoration;
        case CollectionType::Customer: return objective.Customer;
        default: return nullptr;
    }
}

// The field that matches Type must be set, as Check demands, because it is dereferenced here
// without a test.
bool GameCollection::IsMet(const CollectionObjectiveData& objective) const {
    switch (Type) {
        case CollectionType::Block: return objective.Block->HasEntry();
        case CollectionType::RoomCharacter: return objective.RoomCharacter->HasEntry();
        case CollectionType::RoomTheme: return objective.RoomTheme->HasEntry();
        case CollectionType::RoomDecoration: return objective.RoomDecoration->HasEntry();
        // A customer who has moved on still counts: an objective for step 2 stays met at step 3.
        case CollectionType::Customer: return objective.Customer->Step() >= objective.CustomerStep;
        default: return false;
    }
}

// Tests the saved state first, then stops at the first objective not met. An empty objective list
// leaves nothing to fail, so such a collection can be received as long as it has a type and was
// not rewarded yet.
bool GameCollection::CanReceive() const {
    if (IsRewarded() || Type == CollectionType::None) return false;
    for (const CollectionObjectiveData& objective : Objectives) {
        if (!IsMet(objective)) return false;
    }
    return true;
}

void GameCollection::GetReward(Vec2 rootingPosition) {
    // CompleteCollection is the gate: when it returns false, nothing is paid and no event is
    // raised. It runs before the payment, and the event comes last, so listeners run once the
    // reward was granted.
    if (!UserManager::Instance->CompleteCollection(ID)) return;
    Reward()->Get().Rooting(rootingPosition);
    OnCollectionGetRewarded.Raise();
}

void GameCollectionTable::Describe(Schema<GameCollectionTable>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("CollectionType", &GameCollectionTable::CollectionType);
    schema.Field("Collections", &GameCollectionTable::Collections);
}

void GameCollectionTable::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::NoNulls(check, "Collections", Collections);
    for (std::size_t i = 0; i < Collections.size(); ++i) {
        // Null rows are left to NoNulls above and skipped here, so reading Type is always done on
        // a real collection.
        if (Collections[i] && Collections[i]->Type != CollectionType) {
            check.Error(fmt::format("Collections[{}]", i), "it is a collection of another type");
        }
    }
}

void GameCollectionType::Describe(Schema<GameCollectionType>& schema) {
    schema.Extends<GameTabType>();
    schema.Field("Type", &GameCollectionType::Type);
    schema.Field("Table", &GameCollectionType::Table);
}
