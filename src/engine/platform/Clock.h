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

Microseconds Now();
// Reads "2026-03-01T12:00:00Z".
std::optional<Microseconds> Parse(std::string_view text);

// For scripts and tests: from now on the clock stands at that time, and only Advance moves it.
void Simulate(Microseconds now);
void Advance(double seconds);

// What the machine says of the time.
struct Reading {
    std::string bootId;  // Empty if it cannot tell one boot from another.
    Microseconds sinceBoot = 0;
    Microseconds system = 0;
};
using Machine = Reading (*)();

Reading ReadMachine();
// For the engine, once the store is open: follows the machine from the stored anchor, or from a new one.
void Anchor(Machine machine = ReadMachine);

}  // namespace Clock
