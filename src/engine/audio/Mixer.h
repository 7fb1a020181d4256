#pragma once

class AudioClip;

// The sound device. Without one, every call does nothing.
namespace Mixer {

// One playing of a clip. It may be used after the sound has ended; 0 is none.
using Voice = int;

// Warns if there is no device.
void Open();
void Close();

Voice Play(const AudioClip& clip, float volume, bool loop);
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);
// Holds every voice, whatever its own pause.
void SetAllPaused(bool paused);

}  // namespace Mixer
