#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class GameBlock;
class WaypointTemplate;

// A place in the town that room characters walk to for a rest.
class GameBreakPoint final : public GameBuilderDatabaseEntry {
public:
    // A block whose characters may come, and their route.
    struct BreakPointCallBlockData {
        static void Describe(Schema<BreakPointCallBlockData>& schema);

        GameBlock* Block = nullptr;
        ::WaypointTemplate* WaypointTemplate = nullptr;
    };

    static void Describe(Schema<GameBreakPoint>& schema);
    void Check(ContentCheck& check) const override;
    void Init() {}
    void Reset() {}

    float StartDelayMin = 5;  // Seconds until it is free, at first and after each visit.
    float StartDelayMax = 10;
    int BreakTime = 120;                              // Seconds that a visitor stays.
    std::vector<BreakPointCallBlockData> CallBlocks;  // In order of preference.
};
