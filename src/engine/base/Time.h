#pragma once

#include <cstdint>

// Frame time, in seconds. The calendar is the platform's Clock.
namespace Time {

// The longest frame the game sees: a stall or a scene load makes nothing jump.
inline constexpr float maxDelta = 0.1f;
// The game time between two physics steps.
inline constexpr float physicsStep = 0.02f;

// This frame's length in game time.
float Delta();
// This frame's length whatever the scale.
float UnscaledDelta();
// Game time since the start.
double Elapsed();
double UnscaledElapsed();
// The number of this frame, from 1.
std::uint64_t Frame();

// How fast game time runs; 1 is normal and 0 stops it. Takes effect with the next frame.
float Scale();
void SetScale(float scale);

// For the engine: begins a frame.
void Advance(float realSeconds);
void Reset();

}  // namespace Time
