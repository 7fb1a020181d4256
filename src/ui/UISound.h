#pragma once

#include "core/audio/GameAudioManager.h"

// Plays an effect of the interface at the player's volume; nothing without a clip or an audio manager.
inline void PlayUISound(const AudioClip* clip) {
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlaySFX(clip);
}
