/*
 * Keeps the calendar time in one variable, so Now gives the same answer until something sets it.
 * On a real machine, ReadMachine supplies a reading, Anchor fixes the time of boot and Follow adds
 * the time since then. Anchor must come before the first Follow, or the count starts at 1970.
 */
#include "engine/platform/Clock.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/platform/Prefs.h"

namespace Clock {
namespace {

// Holds "<boot id> <UTC time of that boot>".
constexpr std::string_view anchorKey = "ClockAnchor";

Microseconds current = simulatedStart;
Microseconds bootTime = 0;

Microseconds Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * second + time.tv_nsec / 1000;
}

std::string ReadBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::optional<Microseconds> StoredBootTime(const std::string& bootId) {
    const std::string stored = Prefs::GetString(anchorKey);
    // The space after the id keeps a shorter id from matching the start of a longer one.
    if (bootId.empty() || !stored.starts_with(bootId + ' ')) return std::nullopt;
    Microseconds time = 0;
    const auto result = std::from_chars(stored.data() + bootId.size() + 1, stored.data() + stored.size(), time);
    return result.ec == std::errc() ? std::optional(time) : std::nullopt;
}

}  // namespace

Microseconds Now() {
    return current;
}

std::optional<Microseconds> Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    if (!end || *end) return std::nullopt;
    // Saved first, as timegm rewrites the fields it normalises.
    const int day = fields.tm_mday;
    const std::time_t seconds = timegm(&fields);
    // timegm turns 30 February into a day of March.
    return fields.tm_mday == day ? std::optional(seconds * second) : std::nullopt;
}

void Simulate(Microseconds now) {
    current = now;
}

void Advance(double seconds) {
    current += std::llround(seconds * second);
}

Reading ReadMachine() {
    static const std::string bootId = ReadBootId();
    const Microseconds sinceBoot = Read(CLOCK_BOOTTIME);
    // CLOCK_BOOTTIME counts sleep and CLOCK_MONOTONIC does not, so the difference is the time
    // asleep.
    return {bootId, sinceBoot, sinceBoot - Read(CLOCK_MONOTONIC), Read(CLOCK_REALTIME)};
}

void Anchor(const Reading& reading) {
    // With system at 1000 s and 400 s since boot, the boot was at 600 s; a later reading of 450 s
    // gives 1050 s, whatever the system clock then says.
    bootTime = StoredBootTime(reading.bootId).value_or(reading.system - reading.sinceBoot);
    Prefs::SetString(anchorKey, reading.bootId + ' ' + std::to_string(bootTime));
    Follow(reading);
}

void Follow(const Reading& reading) {
    current = bootTime + reading.sinceBoot;
}

}  // namespace Clock
