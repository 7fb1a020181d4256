#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

// A place to rest in a room.
class GameRoomBreakPoint final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameRoomBreakPoint>& schema);

    void Init() {}
    void Reset() {}

    int BreakTime = 120;  // Seconds.
};
