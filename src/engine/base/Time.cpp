/*
 * Holds the game's clock in one global state. Advance moves it by a frame, and the getters return
 * the same values until the next Advance or Reset.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace {

struct {
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::uint64_t frame = 0;
    float scale = 1;
} state;

}  // namespace

float Time::Delta() {
    return state.delta;
}

float Time::UnscaledDelta() {
    return state.unscaledDelta;
}

double Time::Elapsed() {
    return state.elapsed;
}

double Time::UnscaledElapsed() {
    return state.unscaledElapsed;
}

std::uint64_t Time::Frame() {
    return state.frame;
}

float Time::Scale() {
    return state.scale;
}

void Time::SetScale(float scale) {
    // Takes effect at the next Advance; 0 halts scaled time while unscaled time runs on.
    state.scale = std::max(scale, 0.0f);
}

void Time::Advance(float realSeconds) {
    // A long stall counts as maxDelta at most, so even the unscaled total can fall behind real
    // time.
    state.unscaledDelta = std::clamp(realSeconds, 0.0f, maxDelta);
    state.delta = state.unscaledDelta * state.scale;
    state.unscaledElapsed += state.unscaledDelta;
    state.elapsed += state.delta;
    ++state.frame;
}

void Time::Reset() {
    state = {};
}
