#pragma once

#include "core/singleton/Singleton.h"

class AudioClip;
class AudioSource;

// A plain player over two authored sources, without stored volumes or events.
class AudioSystem final : public StaticInstance<AudioSystem> {
public:
    static void Describe(Schema<AudioSystem>& schema);

    void PlayMusic(AudioClip* clip);
    void PlaySound(const AudioClip* clip, Vec3 position, float volume = 1);
    void PlaySound(const AudioClip* clip, float volume = 1);

private:
    Handle<AudioSource> musicSource;
    Handle<AudioSource> soundsSource;
};
