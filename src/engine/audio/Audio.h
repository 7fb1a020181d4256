#pragma once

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

}  // namespace Audio

void RegisterAudioTypes(TypeRegistry& types);
