#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The calendar, in UTC. Changing the machine's time does not move it: it counts the time since boot, sleep included,
// from an anchor that is taken once per boot and kept in the preference store.
namespace Clock {

// Microseconds since 1970-01-01 00:00:00 UTC.
using Microseconds = std::int64_t;
inline constexpr Microseconds second = 1'000'000;
// Where scripts and tests begin: 2026-03-01T12:00:00Z.
inline constexpr Microseconds simulatedStart = 1'772'366'400 * second;

// The time at which this frame began.
Microseconds Now();
// Reads "2026-03-01T12:00:00Z".
std::optional<Microseconds> Parse(std::string_view text);

// For scripts and tests, in which nothing else moves the clock.
void Simulate(Microseconds now = simulatedStart);
void Advance(double seconds);

// What the machine says of the time.
struct Reading {
    std::string bootId;  // Empty if it cannot tell one boot from another.
    Microseconds sinceBoot = 0;
    Microseconds asleep = 0;  // The part of that in which the machine slept.
    Microseconds system = 0;
};

Reading ReadMachine();
// For the window, once the store is open: takes the stored anchor if it is of this boot, or else stores a new one.
void Anchor(const Reading& reading);
// For the window, between frames: moves the clock on.
void Follow(const Reading& reading);

}  // namespace Clock
