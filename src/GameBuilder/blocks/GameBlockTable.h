/*
 * Holds the block list as nested content rows: the table owns its groups, a group owns its rows,
 * and a row merely points at a block, null until content fills it.
 */
#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameBlock;

// The rows of the block list, one per group.
class GameBlockTable final : public GameBuilderDatabaseEntry {
public:
    struct BlockTableData {
        static void Describe(Schema<BlockTableData>& schema);

        GameBlock* Block = nullptr;
    };

    struct BlockTableGroupData {
        static void Describe(Schema<BlockTableGroupData>& schema);

        std::vector<BlockTableData> BlockTables;
    };

    static void Describe(Schema<GameBlockTable>& schema);

    std::vector<BlockTableGroupData> BlockTableGroups;
};
