/*
 * Extends a general tab with a collection type and a pointer to the table of collections that
 * belongs to it.
 */
#pragma once

#include "GameBuilder/collections/CollectionType.h"
#include "GameBuilder/templates/GameTabType.h"

class GameCollectionTable;

// A tab of the collection list.
class GameCollectionType final : public GameTabType {
public:
    static void Describe(Schema<GameCollectionType>& schema);

    CollectionType Type = CollectionType::None;
    GameCollectionTable* Table = nullptr;
};
