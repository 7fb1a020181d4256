#pragma once

#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class TypeRegistry;

// All sound together.
namespace Audio {

// Holds every source where it is; they still count as playing.
void SetPaused(bool paused);
bool IsPaused();

// For the engine.
void Add(AudioSource& source);
void Remove(AudioSource& source);
// Silence while the game itself is paused, apart from the pause above.
void SetSuspended(bool suspended);
void Update(float realSeconds);
void Reset();

// What the sources were asked to start, for the tools that listen to a game without a device: each clip with its
// volume, the unscaled time, and whether it was left out as one copy too many.
struct Sounding {
    double at = 0;
    std::string clip;
    float volume = 0;
    bool left = false;
};
void Sounded(const AudioClip& clip, float volume, bool left = false);
// Those since the last call, oldest first; they are kept only while somebody has asked.
std::vector<Sounding> TakeSounded();

}  // namespace Audio

void RegisterAudioTypes(TypeRegistry& types);
