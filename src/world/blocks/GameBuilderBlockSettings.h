#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class AudioClip;
class GameBlock;

// What every block shares: the sound of a tap that opens its menu, and the relay of every block's upgrade.
class GameBuilderBlockSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderBlockSettings>& schema);

    // The block, its level before and after.
    mutable Event<GameBlock&, int, int> OnBlockUpgraded;

    AudioClip* ClickAudioClip = nullptr;
};
