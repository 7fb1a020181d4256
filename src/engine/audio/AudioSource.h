#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AudioClip;

// Plays one clip at a time, and any number of one-shots over it. It keeps its own play position in unscaled time, so
// it behaves the same with and without a sound device. Disabling it stops everything it plays.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    // Plays `clip` from its start.
    void Play();
    void Pause();
    void Resume();
    // Stops the clip and the one-shots.
    void Stop();
    // Plays a clip once over whatever is playing, at a share of the source's volume. Null does nothing, and so does a
    // clip that already sounds `maxCopies` times here or began less than `copyGap` seconds ago: copies of one sound
    // pile up into a din and past the device's range, and two begun together are only one louder.
    void PlayOneShot(const AudioClip* sound, float share = 1);

    // Whether the clip is under way. The global pause does not change this.
    bool IsPlaying() const { return main.clip && !paused; }
    // Seconds into the clip.
    float Position() const { return static_cast<float>(main.position); }
    // The one-shots still sounding, oldest first.
    std::vector<const AudioClip*> OneShots() const;

    // For the engine: moves the play positions on.
    void Advance(float seconds);

    AudioClip* clip = nullptr;
    float volume = 1;  // From 0 to 1; also changes what is already sounding.
    bool loop = false;
    bool playOnEnable = false;
    int maxCopies = 2;
    float copyGap = 0.1f;

private:
    struct Playback {
        const AudioClip* clip = nullptr;
        int voice = 0;
        float share = 1;
        double position = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void StopClip();

    Playback main;
    std::vector<Playback> oneShots;
    bool paused = false;
    bool looping = false;
};
