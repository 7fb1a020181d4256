#pragma once

#include <memory>

class IRedDotObserver;

// The dots of the two mini-games: shown while the game is unlocked and has a life to spend.
std::unique_ptr<IRedDotObserver> CreateMonopolyRedDot();
std::unique_ptr<IRedDotObserver> CreateZandlerRedDot();
// The blessing's dot: shown while the blessing is unlocked and not running.
std::unique_ptr<IRedDotObserver> CreateIdolYarrelRedDot();
