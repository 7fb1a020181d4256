/*
 * Sends music to one source, which holds a single clip at a time, and sounds to another, which
 * plays them as one-shots.
 */
#include "core/audio/AudioSystem.h"

#include "engine/assets/Schema.h"
#include "engine/audio/AudioSource.h"

void AudioSystem::Describe(Schema<AudioSystem>& schema) {
    schema.Required("_musicSource", &AudioSystem::musicSource);
    schema.Required("_soundsSource", &AudioSystem::soundsSource);
}

void AudioSystem::PlayMusic(AudioClip* clip) {
    musicSource->clip = clip;
    musicSource->Play();
}

void AudioSystem::PlaySound(const AudioClip* clip, Vec3 position, float volume) {
    // The sounds share one source, so this moves it for later calls too: the overload without a
    // position plays from wherever the last positioned sound left it.
    soundsSource->Owner().SetPosition(position);
    PlaySound(clip, volume);
}

void AudioSystem::PlaySound(const AudioClip* clip, float volume) {
    soundsSource->PlayOneShot(clip, volume);
}
