#pragma once

#include <ostream>
#include <string>

class Driver;

// Plays the town through the definitions' and managers' operations for that many seconds, or until every block is
// owned: sells what the stand holds, opens crates and districts, buys the cheapest block it may and spends the rest
// on upgrades. It prints each milestone as it falls, in time since the launch.
void PlayLikeABot(Driver& driver, double seconds, std::ostream& output);

// The store's progress in its cloud form, {"s": ..., "sl": ...}, as --save reads it.
void WriteSavedGame(const std::string& file);
