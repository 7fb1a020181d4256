/*
 * Runs the music and effects sources and reports the course of a tune through static events.
 * PlayBGM() sets a flag that Update() checks each frame against the source, raising the timer
 * event while it plays and the end event once it has stopped. Volumes live in Prefs; the fields
 * and the sources hold copies loaded from there.
 */
#include "core/audio/GameAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"

namespace {

constexpr std::string_view bgmVolumeKey = "BGMVolume";
constexpr std::string_view sfxVolumeKey = "SFXVolume";
constexpr float fullVolume = 1;

}  // namespace

void GameAudioManager::OnCreate() {
    // This override replaces the base version, which therefore runs only because it is called
    // here.
    Singleton::OnCreate();
    bgmAudioSource = Object::Create("BGM", &Owner()).Add<AudioSource>();
    sfxAudioSource = Object::Create("SFX", &Owner()).Add<AudioSource>();
}

void GameAudioManager::Update() {
    if (!isPlayingBGM) return;
    if (bgmAudioSource->IsPlaying()) {
        OnAudioBGMTimer.Raise(bgmAudioSource->clip->Length(), bgmAudioSource->Position());
    } else {
        // Cleared before the event, so that a listener may start the next tune with PlayBGM() and
        // the flag stays set; it also keeps the event to one per tune.
        isPlayingBGM = false;
        OnAudioBGMEnded.Raise();
    }
}

void GameAudioManager::PlayBGM(AudioClip* clip) {
    bgmAudioSource->clip = clip;
    bgmAudioSource->Play();
    isPlayingBGM = true;
    OnAudioBGMStarted.Raise();
}

const AudioClip* GameAudioManager::BGMClip() const {
    return bgmAudioSource->clip;
}

float GameAudioManager::BGMPosition() const {
    return bgmAudioSource->Position();
}

void GameAudioManager::PauseBGM() {
    bgmAudioSource->Pause();
    // Without this, Update() would take the silent source for a tune that has ended.
    isPlayingBGM = false;
}

void GameAudioManager::PlaySFX(const AudioClip* clip) {
    sfxAudioSource->PlayOneShot(clip);
}

void GameAudioManager::SetBGMVolume(float value) {
    // Stored first and then read back, so the preference, the field and the source agree.
    Prefs::SetFloat(bgmVolumeKey, value);
    LoadBGMVolume();
}

void GameAudioManager::SetSFXVolume(float value) {
    Prefs::SetFloat(sfxVolumeKey, value);
    LoadSFXVolume();
}

void GameAudioManager::LoadVolume() {
    LoadBGMVolume();
    LoadSFXVolume();
}

void GameAudioManager::LoadBGMVolume() {
    // A player who has stored nothing yet gets full volume.
    bgmAudioSource->volume = bgmVolume = Prefs::GetFloat(bgmVolumeKey, fullVolume);
}

void GameAudioManager::LoadSFXVolume() {
    sfxAudioSource->volume = sfxVolume = Prefs::GetFloat(sfxVolumeKey, fullVolume);
}
