#pragma once

#include "core/singleton/Singleton.h"

class AudioClip;
class AudioSource;

// Plays one tune at a time and any number of effects over it, at the volumes the player has stored.
class GameAudioManager final : public Singleton<GameAudioManager> {
public:
    // Each frame while a tune plays: its length and the play position, in seconds.
    static inline Event<float, float> OnAudioBGMTimer;
    static inline Event<> OnAudioBGMStarted;
    // The tune has played to its end.
    static inline Event<> OnAudioBGMEnded;

    void PlayBGM(AudioClip* clip);
    // No end event follows.
    void PauseBGM();
    bool IsPlayingBGM() const { return isPlayingBGM; }
    // The tune on the music source, and how far into it it is, in seconds.
    const AudioClip* BGMClip() const;
    float BGMPosition() const;
    // Null does nothing.
    void PlaySFX(const AudioClip* clip);

    // Volumes run from 0 to 1.
    float BGMVolume() const { return bgmVolume; }
    float SFXVolume() const { return sfxVolume; }
    void SetBGMVolume(float value);
    void SetSFXVolume(float value);
    void LoadVolume();
    void LoadBGMVolume();
    void LoadSFXVolume();

private:
    void OnCreate() override;
    void OnStart() override { LoadVolume(); }
    void Update() override;

    Handle<AudioSource> bgmAudioSource;
    Handle<AudioSource> sfxAudioSource;
    float bgmVolume = 0;
    float sfxVolume = 0;
    bool isPlayingBGM = false;
};
