#pragma once

// Whether the game has booted: the content, the saved progress and the clock are there to be read. The start-up, which
// stands above everything that asks, gives the answer as the game starts; until it does, the answer is no.
struct Boot {
    static bool Done() { return booted && booted(); }

    static inline bool (*booted)() = nullptr;
};
