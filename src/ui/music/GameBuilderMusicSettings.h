#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class GameBGM;
struct MusicEntry;

// The music player: the tunes it offers in list order, the favourites it plays one after another, and the one that
// plays now. The favourites are saved; what plays is not, and starts again from the favourites at each launch.
class GameBuilderMusicSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderMusicSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Forgets the saved record, makes sure that an owned tune is a favourite, plays the first favourite and follows
    // the music source. Nothing plays while no tune is owned.
    void Init();
    void Reset() { entry = nullptr; }
    const MusicEntry& Entry() const;
    int PlayBGMId() const { return playBGMId; }

    // Switching off the last favourite is refused; saved ids of tunes no longer in the list do not count.
    void SetFavoritesBGM(const GameBGM& bgm, bool isOn);
    void PlayBGM(const GameBGM& bgm);

    // Handlers of the music source's events.
    void AudioBGMStarted();
    void AudioBGMTimer(float totalTime, float currentTime);
    // Plays the next favourite in list order, or the first favourite.
    void AudioBGMEnded();

    // For the content tools: takes the other's name, icon, description and tunes.
    void UpdateEntryData(const GameBuilderMusicSettings& other);

    // A tune started.
    Event<> OnMusicBGMChanged;
    // Each frame while a tune plays: its length and the position, in seconds.
    Event<float, float> OnMusicBGMTimer;

    std::vector<GameBGM*> BGMs;

private:
    // The first favourite that is in the list, or null.
    GameBGM* FirstFavorite() const;

    mutable const MusicEntry* entry = nullptr;
    int playBGMId = 0;
};
