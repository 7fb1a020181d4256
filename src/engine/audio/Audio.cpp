/*
 * Passes sound control for the whole game on to the enabled sources and the mixer. Pause and
 * suspension are kept as separate flags, and the mixer is held while either is set, so lifting one
 * does not undo the other.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/LiveList.h"
#include "engine/base/Time.h"

namespace Audio {
namespace {

LiveList<AudioSource> sources;
bool isPaused = false;
bool isSuspended = false;
bool keepsSounded = false;
std::vector<Sounding> sounded;

void Hold(bool paused, bool suspended) {
    isPaused = paused;
    isSuspended = suspended;
    Mixer::SetAllPaused(paused || suspended);
}

}  // namespace

void SetPaused(bool paused) {
    Hold(paused, isSuspended);
}

bool IsPaused() {
    return isPaused;
}

void Add(AudioSource& source) {
    sources.Add(&source);
}

void Remove(AudioSource& source) {
    sources.Remove(&source);
}

void SetSuspended(bool suspended) {
    Hold(isPaused, suspended);
}

void Update(float realSeconds) {
    if (!isPaused) sources.ForEach([&](AudioSource& source) { source.Advance(realSeconds); });
}

// Lifts both holds; the list of sources and the recorded sounds stay.
void Reset() {
    Hold(false, false);
}

void Sounded(const AudioClip& clip, float volume, bool left) {
    if (keepsSounded) {
        sounded.push_back({.at = Time::UnscaledElapsed(), .clip = clip.Path(), .volume = volume, .left = left});
    }
}

// The first call turns recording on and returns an empty list, since Sounded drops its reports
// until then.
std::vector<Sounding> TakeSounded() {
    keepsSounded = true;
    return std::exchange(sounded, {});
}

}  // namespace Audio
