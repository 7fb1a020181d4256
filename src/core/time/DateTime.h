#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, in ticks of 100 nanoseconds. It may be negative.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * ticksPerSecond)};
    }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }

    // The parts as a clock shows them: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks % ticksPerDay / ticksPerHour); }
    int Minutes() const { return static_cast<int>(ticks % ticksPerHour / ticksPerMinute); }
    int Seconds() const { return static_cast<int>(ticks % ticksPerMinute / ticksPerSecond); }

    // Writes those parts, without a sign, for the letters d, h, m and s; a doubled letter pads to two digits and a
    // backslash quotes the next character: "hh:mm:ss", "m:ss", "h\\h".
    std::string ToString(std::string_view format) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A moment in UTC, in ticks since 0001-01-01 00:00:00. The default is that earliest moment, which stands for "not set".
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime FromUnixMicroseconds(std::int64_t microseconds);

    // A stamp is the decimal text of the ticks with the UTC flag (bit 62) set. Nothing for any other text but "0".
    static std::optional<DateTime> FromStamp(std::string_view stamp);
    std::string ToStamp() const;

    // Reads "2026-03-01", "2026-03-01 12:30" or "2026-03-01 12:30:00", whatever the locale.
    static std::optional<DateTime> Parse(std::string_view text);
    // The last of those forms.
    std::string ToString() const;

    // Midnight at the start of its day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::ticksPerDay}; }

    // These stop at the ends of the calendar, the years 1 and 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
