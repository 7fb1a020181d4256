/*
 * Ties a list of collections, held by pointer, to one collection type; its Check reports each
 * listed collection whose own type differs.
 */
#pragma once

#include <vector>

#include "GameBuilder/collections/CollectionType.h"
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameCollection;

// The collections of one tab, in display order.
class GameCollectionTable final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameCollectionTable>& schema);
    void Check(ContentCheck& check) const override;

    ::CollectionType CollectionType = ::CollectionType::None;
    std::vector<GameCollection*> Collections;
};
