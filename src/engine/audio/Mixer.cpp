/*
 * Plays clips through SDL_mixer and hands out a voice number for each start. Play puts a long clip
 * on the single music stream and a short one on a free channel, then notes the new voice in that
 * slot; later calls find the slot by its voice. Once a slot is reused, the old voice matches
 * nothing and calls with it do nothing. Open has to succeed first, or Play returns 0.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Mixer {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 48;
// The slot after the channels is the one stream, for a clip too long to decode at once.
constexpr int streamSlot = channelCount;
constexpr float longestDecodedSeconds = 10;

using Encoded = std::shared_ptr<const std::string>;

struct Slot {
    Voice voice = 0;
    bool paused = false;
};

struct Device {
    std::array<Slot, channelCount + 1> slots;
    // Keyed by the address of the shared bytes, so a clip is decoded once and kept until the
    // device closes.
    std::map<Encoded, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> decoded;
    Encoded streamed;
    // Declared after `streamed`, so it is destroyed before the bytes it reads.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Device> device;
Voice lastVoice = 0;
bool allPaused = false;

SDL_RWops* Reader(const Encoded& encoded) {
    return SDL_RWFromConstMem(encoded->data(), static_cast<int>(encoded->size()));
}

// The slot that has the voice, or -1.
int SlotOf(Voice voice) {
    // Empty slots hold voice 0, so looking it up would find one of them.
    if (!device || voice == 0) return -1;
    const auto found = std::ranges::find(device->slots, voice, &Slot::voice);
    return found == device->slots.end() ? -1 : static_cast<int>(found - device->slots.begin());
}

void ApplyVolume(int slot, float volume) {
    const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
    slot == streamSlot ? Mix_VolumeMusic(level) : Mix_Volume(slot, level);
}

void ApplyPause(int slot) {
    // Either pause is enough, so lifting the global one leaves a voice that was paused by itself
    // silent.
    const bool paused = allPaused || device->slots[slot].paused;
    if (slot == streamSlot) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(slot) : Mix_Resume(slot);
    }
}

bool StartStream(const Encoded& encoded, int repeats) {
    // This frees the old stream before the next line lets go of the bytes it was reading.
    device->stream.reset(Mix_LoadMUS_RW(Reader(encoded), SDL_TRUE));
    device->streamed = encoded;
    return device->stream && Mix_PlayMusic(device->stream.get(), repeats) == 0;
}

bool StartChannel(int channel, const Encoded& encoded, int repeats) {
    // A failed decode leaves a null entry, and the next start tries again.
    auto& chunk = device->decoded.try_emplace(encoded, nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(Reader(encoded), SDL_TRUE));
    return chunk && Mix_PlayChannel(channel, chunk.get(), repeats) >= 0;
}

}  // namespace

void Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(channelCount);
    device = std::make_unique<Device>();
}

void Close() {
    if (!device) return;
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Play(const AudioClip& clip, float volume, bool loop) {
    if (!device) return 0;
    // A clip of 10 seconds still takes a channel, and one of 10.5 replaces whatever is on the
    // stream. With no channel free the result is -1.
    const int slot = clip.Length() > longestDecodedSeconds ? streamSlot : Mix_GroupAvailable(-1);
    // With every channel sounding, one more would not be heard anyway.
    if (slot < 0) return 0;

    const int repeats = loop ? -1 : 0;
    // Set before the start, so the sound does not begin at the level left by the slot's last user.
    ApplyVolume(slot, volume);
    if (!(slot == streamSlot ? StartStream(clip.Encoded(), repeats) : StartChannel(slot, clip.Encoded(), repeats))) {
        Log::Warning("Cannot play {}: {}", clip.Path(), SDL_GetError());
        return 0;
    }
    device->slots[slot] = {++lastVoice};
    ApplyPause(slot);
    return lastVoice;
}

void SetVolume(Voice voice, float volume) {
    if (const int slot = SlotOf(voice); slot >= 0) ApplyVolume(slot, volume);
}

void SetPaused(Voice voice, bool paused) {
    const int slot = SlotOf(voice);
    if (slot < 0) return;
    device->slots[slot].paused = paused;
    ApplyPause(slot);
}

void Stop(Voice voice) {
    const int slot = SlotOf(voice);
    if (slot < 0) return;
    slot == streamSlot ? Mix_HaltMusic() : Mix_HaltChannel(slot);
    device->slots[slot] = {};
}

void SetAllPaused(bool paused) {
    // Remembered without a device too, because Play applies it to each voice it starts.
    allPaused = paused;
    if (!device) return;
    for (int slot = 0; slot <= streamSlot; ++slot) ApplyPause(slot);
}

}  // namespace Mixer
