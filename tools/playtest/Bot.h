#pragma once

#include <ostream>
#include <string>

class Driver;

// Plays the town through the definitions' and managers' operations for that many seconds, or until every block is
// owned, as a player who keeps the town in view: follows the tutorial, sells what the stand holds, opens crates and
// districts, takes every free reward (presents, the balloon's drops, the station's cars and runs, customers, boxes,
// quests, collections, the offline reward), spends its ad tickets, buys the cheapest block it may and spends the rest
// on upgrades. One that watches ads also watches every ad that is offered, to its end. It prints each milestone as it
// falls, in time since the launch, and at the end what it took and where its gems came from.
void PlayLikeABot(Driver& driver, double seconds, bool watchesAds, std::ostream& output);

// The store's progress in its cloud form, {"s": ..., "sl": ...}, as --save reads it.
void WriteSavedGame(const std::string& file);
