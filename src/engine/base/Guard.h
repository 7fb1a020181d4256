#pragma once

#include <exception>

#include "engine/base/Log.h"

// Runs a piece of game code. If it throws, the error is logged and the frame goes on: one broken feature must not
// cost the player the town. `describe` names the culprit, and is only called then.
template <class Step, class Describe>
void Guard(Step&& step, Describe&& describe) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", describe(), error.what());
    }
}
