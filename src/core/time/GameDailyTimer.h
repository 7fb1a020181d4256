#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

// Runs the daily reset at the first UTC midnight after the player's access day; once, however many days have passed.
class GameDailyTimer final : public Component {
public:
    // Checks at once, then every second.
    void Init();
    void CheckDaily();

private:
    Routine Tick();

    DateTime tomorrow;
};
