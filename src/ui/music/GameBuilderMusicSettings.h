#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class GameBGM;
struct MusicEntry;

// The music player: which tunes it offers, and which one plays.
class GameBuilderMusicSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderMusicSettings>& schema);

    // Forgets the saved record, makes sure that one tune is a favourite, and plays the first favourite.
    void Init();
    const MusicEntry& Entry() const;
    void PlayBGM(const GameBGM& bgm);

    Event<int> OnMusicBGMChanged;  // The id of the tune now playing.

    std::vector<GameBGM*> BGMs;
    int playBGMId = 0;

private:
    mutable const MusicEntry* entry = nullptr;
};
