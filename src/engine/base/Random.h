#pragma once

#include <cstdint>

#include "engine/base/Math.h"

// A small generator whose sequence is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

// The game's one source of chance. What is merely drawn (particles) uses a RandomStream of its own, so that drawing
// or not never changes a seeded run.
namespace Random {

// Seeds both the game's chance and Looks.
void Seed(std::uint64_t seed);

// The chance of what only changes how things look: where a looping animation starts, how a cloud drifts, which way a
// shake swings. Adding or removing scenery, or a shake, draws from it alone, so it never shifts what the game draws for
// its rules.
RandomStream& Looks();

int Range(int min, int max);
float Range(float min, float max);
// From 0 to 1, both included.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// Any element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
