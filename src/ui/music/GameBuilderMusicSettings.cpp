#include "ui/music/GameBuilderMusicSettings.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "engine/assets/Schema.h"

void GameBuilderMusicSettings::Describe(Schema<GameBuilderMusicSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BGMs", &GameBuilderMusicSettings::BGMs);
}

const MusicEntry& GameBuilderMusicSettings::Entry() const {
    if (!entry) entry = &UserManager::Instance->s.music;
    return *entry;
}

void GameBuilderMusicSettings::Init() {
    entry = nullptr;
    if (Entry().favoritesBGMIds.empty()) {
        const auto owned = std::ranges::find_if(BGMs, [](const GameBGM* bgm) { return bgm->HasEntry(); });
        if (owned != BGMs.end()) UserManager::Instance->SetFavoritesBGM((*owned)->ID, true);
    }
    if (Entry().favoritesBGMIds.empty()) return;
    if (const GameBGM* first = GameDatabase::Instance->BGMs().Find(Entry().favoritesBGMIds.front())) PlayBGM(*first);
}

void GameBuilderMusicSettings::PlayBGM(const GameBGM& bgm) {
    playBGMId = bgm.ID;
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlayBGM(bgm.AudioClip);
    OnMusicBGMChanged.Raise(playBGMId);
}
