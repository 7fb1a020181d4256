/*
 * Produces repeatable random numbers from two separate streams: the Random functions draw from
 * shared, while Looks hands out the other. Every result comes from Next, which advances the state,
 * so the number and order of draws decide all later values.
 */
#include "engine/base/Random.h"

namespace {

RandomStream shared;
RandomStream looks(~std::uint64_t{0});

}  // namespace

// SplitMix64. The standard library's distributions differ between implementations, which would break replays.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a wide range from overflowing int. Range(3, 7) has a count of 4
    // and gives 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    // 24 random bits divided by their largest value give a share from 0 to 1 with both ends
    // reachable.
    constexpr std::uint64_t steps = (1 << 24) - 1;
    const double share = static_cast<double>(Next() & steps) / steps;
    return static_cast<float>(min + (double{max} - min) * share);
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points in the corners of the square are thrown away, which keeps the spread even. About 79%
    // pass, so the number of draws varies.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) return {x, y};
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
    // The inverted seed always differs from the seed, so the two streams start apart. Assigning in
    // place keeps references from Looks valid.
    looks = RandomStream(~seed);
}

RandomStream& Random::Looks() {
    return looks;
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

float Random::Value() {
    return shared.Range(0.0f, 1.0f);
}

Vec2 Random::InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere() {
    return shared.InsideUnitSphere();
}
