/*
 * Picks the tune that the audio manager plays and passes the manager's events on to the interface.
 * Init starts the first favourite, and from then on the end of a tune leads through AudioBGMEnded
 * back to PlayBGM, so the music keeps going round. Favourites are written through UserManager and
 * read back through a cached pointer into the saved data.
 */
#include "ui/music/GameBuilderMusicSettings.h"

#include <algorithm>

#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameBuilderMusicSettings::Describe(Schema<GameBuilderMusicSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BGMs", &GameBuilderMusicSettings::BGMs);
}

void GameBuilderMusicSettings::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    if (!BGMs.empty() && std::ranges::none_of(BGMs, [](const GameBGM* bgm) { return bgm && bgm->StartHave; })) {
        check.Error("BGMs", "no tune is owned from the start, so a new town plays nothing");
    }
}

const MusicEntry& GameBuilderMusicSettings::Entry() const {
    // Looked up on first use and then kept, so UserManager must exist by then. After Reset or Init
    // the next call looks it up again.
    if (!entry) entry = &UserManager::Instance->s.music;
    return *entry;
}

GameBGM* GameBuilderMusicSettings::FirstFavorite() const {
    // Follows the order of the saved ids, not of the list: with 7, 3 saved and 3, 7 listed, tune 7
    // is first.
    for (const int id : Entry().favoritesBGMIds) {
        const auto found = std::ranges::find_if(BGMs, [id](const GameBGM* bgm) { return bgm->ID == id; });
        if (found != BGMs.end()) return *found;
    }
    return nullptr;
}

// A saved favourite whose tune has left the list counts for nothing, so the first owned tune stands in.
void GameBuilderMusicSettings::Init() {
    // Must come before FirstFavorite, which would otherwise read the record cached earlier.
    entry = nullptr;
    if (!FirstFavorite()) {
        const auto owned = std::ranges::find_if(BGMs, [](const GameBGM* bgm) { return bgm->HasEntry(); });
        if (owned != BGMs.end()) SetFavoritesBGM(**owned, true);
    }
    if (GameBGM* first = FirstFavorite()) PlayBGM(*first);

    GameAudioManager::OnAudioBGMTimer.Subscribe(this, &GameBuilderMusicSettings::AudioBGMTimer);
    GameAudioManager::OnAudioBGMStarted.Subscribe(this, &GameBuilderMusicSettings::AudioBGMStarted);
    GameAudioManager::OnAudioBGMEnded.Subscribe(this, &GameBuilderMusicSettings::AudioBGMEnded);
}

// A saved id whose tune has left the list could never play, so it leaves the last real favourite no company.
void GameBuilderMusicSettings::SetFavoritesBGM(const GameBGM& bgm, bool isOn) {
    if (!isOn && std::ranges::count_if(BGMs, [](const GameBGM* tune) { return tune->IsFavorites(); }) <= 1) return;
    UserManager::Instance->SetFavoritesBGM(bgm.ID, isOn);
}

void GameBuilderMusicSettings::PlayBGM(const GameBGM& bgm) {
    // Set before the audio is asked to play, so whoever hears of the start already finds the new
    // id.
    playBGMId = bgm.ID;
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlayBGM(bgm.AudioClip);
}

void GameBuilderMusicSettings::AudioBGMStarted() {
    OnMusicBGMChanged.Raise();
}

void GameBuilderMusicSettings::AudioBGMTimer(float totalTime, float currentTime) {
    OnMusicBGMTimer.Raise(totalTime, currentTime);
}

void GameBuilderMusicSettings::AudioBGMEnded() {
    const auto playing = std::ranges::find_if(BGMs, [this](const GameBGM* bgm) { return bgm->ID == playBGMId; });
    // With A, B, C, D listed and A and C favourites, A is followed by C; after C nothing is found
    // up to the end, and FirstFavorite takes over. A single favourite so follows itself. If the
    // playing id is not in the list, the search starts at the top.
    const auto after = playing == BGMs.end() ? BGMs.begin() : playing + 1;
    const auto next = std::find_if(after, BGMs.end(), [](const GameBGM* bgm) { return bgm->IsFavorites(); });
    if (next != BGMs.end()) return PlayBGM(**next);
    if (GameBGM* first = FirstFavorite()) PlayBGM(*first);
}

void GameBuilderMusicSettings::UpdateEntryData(const GameBuilderMusicSettings& other) {
    entryDisplayName = other.entryDisplayName;
    entryIcon = other.entryIcon;
    entryDescription = other.entryDescription;
    // Copies pointers, so both objects then share the same tunes; the cached record and the
    // playing id stay as they were.
    BGMs = other.BGMs;
}
