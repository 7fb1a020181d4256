/*
 * Converts points in time between ticks, text, Unix time and a packed stamp. A DateTime counts
 * ticks of 100 nanoseconds from the start of year 1, and the conversions go through that count.
 * Text and stamps are checked before a value is made from them, and additions stop at the ends of
 * the calendar.
 */
#include "core/time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace {

constexpr std::int64_t ticksPerMicrosecond = 10;
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr std::int64_t daysInCalendar = 3'652'059;
constexpr std::int64_t lastTick = daysInCalendar * TimeSpan::ticksPerDay - 1;
// The bit lies above lastTick, so setting it in ToStamp equals adding it, and FromStamp can
// subtract it again.
constexpr std::int64_t utcFlag = std::int64_t{1} << 62;

std::optional<int> Part(TimeSpan span, char letter) {
    switch (letter) {
        case 'd': return span.Days();
        case 'h': return span.Hours();
        case 'm': return span.Minutes();
        case 's': return span.Seconds();
        default: return std::nullopt;
    }
}

// Whether the text is a whole date, with or without a time of day.
bool HasDateShape(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    // Allows 10, 16 or 19 characters: the date alone, with minutes, or with seconds.
    if (text.size() != shape.find(' ') && text.size() != shape.rfind(':') && text.size() != shape.size()) return false;
    return std::equal(text.begin(), text.end(), shape.begin(), [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

// The digits at that place; 0 past the text's end.
int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    int number = 0;
    // Relies on HasDateShape having passed, so that a part which starts inside the text also ends
    // inside it.
    if (start < text.size()) std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
}

}  // namespace

std::string TimeSpan::ToString(std::string_view format) const {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool hasNext = i + 1 < format.size();
        if (const std::optional<int> part = Part(*this, format[i])) {
            const bool padded = hasNext && format[i + 1] == format[i];
            // The sign is dropped. A doubled letter pads to two digits, so 5 hours are "05" for
            // "hh" and "5" for "h", while 123 days stay "123".
            text += fmt::format("{:0{}}", std::abs(*part), padded ? 2 : 1);
            if (padded) ++i;
        } else {
            // A backslash makes the next character literal, even a part letter; at the very end it
            // stands for itself.
            if (format[i] == '\\' && hasNext) ++i;
            text += format[i];
        }
    }
    return text;
}

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
    return DateTime{daysBeforeUnixEpoch * TimeSpan::ticksPerDay} + TimeSpan{microseconds * ticksPerMicrosecond};
}

std::optional<DateTime> DateTime::FromStamp(std::string_view stamp) {
    std::int64_t packed = 0;
    const char* end = stamp.data() + stamp.size();
    const auto [stop, error] = std::from_chars(stamp.data(), end, packed);
    // The whole text has to be one number, so an empty text or trailing characters are refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    if (packed == 0) return DateTime{};
    if (packed < utcFlag || packed - utcFlag > lastTick) return std::nullopt;
    return DateTime{packed - utcFlag};
}

std::string DateTime::ToStamp() const {
    return std::to_string(ticks | utcFlag);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    using namespace std::chrono;
    if (!HasDateShape(text)) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2);
    const int minute = NumberAt(text, 14, 2);
    const int second = NumberAt(text, 17, 2);
    // The shape lets through days such as 2023-02-30, which ok() refuses, and year 0, which ok()
    // accepts and the calendar here does not have.
    if (!date.ok() || date.year() < year(1) || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    const std::int64_t day = sys_days(date).time_since_epoch().count() + daysBeforeUnixEpoch;
    return DateTime{day * TimeSpan::ticksPerDay}.AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

std::string DateTime::ToString() const {
    using namespace std::chrono;
    // The whole division drops the time of day, which is printed from the span since midnight;
    // fractions of a second are lost.
    const year_month_day date{sys_days(days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch))};
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), (*this - Date()).ToString("hh:mm:ss"));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limits the span and not the sum, so the addition cannot overflow: a day added to the last
    // tick leaves the last tick.
    return {ticks + std::clamp(span.ticks, -ticks, lastTick - ticks)};
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double longest = TimeSpan{lastTick}.TotalSeconds();
    // Limits the seconds while they are still a double, before they become ticks; the addition
    // then applies the exact limits.
    return *this + TimeSpan::FromSeconds(std::clamp(seconds, -longest, longest));
}
