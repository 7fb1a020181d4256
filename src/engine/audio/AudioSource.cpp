/*
 * Starts one main clip and a list of one-shots, each tied to a mixer voice, and follows them by
 * its own clock. Advance adds the time passed to each position and compares it with the clip's
 * length to decide what has ended. Enabling adds the source to Audio, whose Update calls Advance;
 * disabling stops its sounds and removes it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("maxCopies", &AudioSource::maxCopies);
    schema.Field("copyGap", &AudioSource::copyGap);
    schema.Method("Play", &AudioSource::Play);
    schema.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    StopClip();
    if (!clip || !IsActiveAndEnabled()) return;
    // The mixer is told about looping only at the start, so the flag is fixed for this run;
    // changing `loop` takes effect at the next Play.
    looping = loop;
    main = {.clip = clip, .voice = Mixer::Play(*clip, volume, looping)};
    Audio::Sounded(*clip, volume);
}

void AudioSource::Pause() {
    paused = true;
    Mixer::SetPaused(main.voice, true);
}

void AudioSource::Resume() {
    paused = false;
    Mixer::SetPaused(main.voice, false);
}

void AudioSource::Stop() {
    StopClip();
    for (const Playback& shot : oneShots) Mixer::Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClip* sound, float share) {
    if (!sound || !IsActiveAndEnabled()) return;
    int copies = 0;
    bool tooSoon = false;
    for (const Playback& shot : oneShots) {
        if (shot.clip != sound) continue;
        ++copies;
        // With a `copyGap` of 0.1, a copy that is 0.05 seconds in blocks a new one, and a copy at
        // 0.2 does not.
        tooSoon = tooSoon || shot.position < copyGap;
    }
    if (tooSoon || copies >= maxCopies) {
        Audio::Sounded(*sound, volume * share, true);
        return;
    }
    oneShots.push_back({.clip = sound, .voice = Mixer::Play(*sound, volume * share, false), .share = share});
    Audio::Sounded(*sound, volume * share);
}

std::vector<const AudioClip*> AudioSource::OneShots() const {
    std::vector<const AudioClip*> sounds;
    for (const Playback& shot : oneShots) sounds.push_back(shot.clip);
    return sounds;
}

void AudioSource::Advance(float seconds) {
    // The device runs a little behind, so a voice that has ended here is left to ring out.
    const auto advance = [&](Playback& playback) {
        Mixer::SetVolume(playback.voice, volume * playback.share);
        playback.position += seconds;
    };
    const auto hasEnded = [](const Playback& playback) { return playback.position >= playback.clip->Length(); };

    for (Playback& shot : oneShots) advance(shot);
    std::erase_if(oneShots, hasEnded);

    // Pause holds only the main clip, so the one-shots above move on regardless. Past this point
    // `main.clip` is not null, which the lines below rely on.
    if (!IsPlaying()) return;
    advance(main);
    // Wrapping keeps a looping clip from counting as ended: 5.2 seconds into a clip of 5 becomes
    // 0.2.
    if (looping) main.position = std::fmod(main.position, main.clip->Length());
    if (hasEnded(main)) main = {};
}

void AudioSource::OnEnable() {
    Audio::Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Remove(*this);
}

void AudioSource::StopClip() {
    Mixer::Stop(main.voice);
    main = {};
    paused = false;
}
