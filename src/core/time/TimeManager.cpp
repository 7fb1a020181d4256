/*
 * Turns moments into stamps under keys in the preference store and back, and owns the timer
 * objects that count down to them. The saves all end in one SaveTime, which writes the text. The
 * loads that return a moment go through LoadOrStore, which also writes when nothing usable is
 * stored, so a load can change the store. Init hangs the daily timer and the offline checker under
 * this object and then lets Update drive the town's day. Now is in UTC, so days turn at UTC
 * midnight.
 */
#include "core/time/TimeManager.h"

#include "core/time/GameDailyTimer.h"
#include "core/time/GameTimer.h"
#include "core/time/IClockSettings.h"
#include "engine/assets/Schema.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"

namespace {

// The next midnight, not 24 hours on: 2026-03-01 23:59 gives 2026-03-02 00:00, one minute away.
DateTime Tomorrow() {
    return TimeManager::Now().Date().AddDays(1);
}

// The first load of a key fixes its moment. LoadTimeAddSeconds(key, 60) at 12:00:00 stores
// 12:01:00, and the same call at 12:00:40 returns that moment again, not 12:01:40. The earliest
// moment counts as not set and is overwritten.
DateTime LoadOrStore(std::string_view key, DateTime fallback) {
    const DateTime stored = TimeManager::ConvertStringToDateTime(Prefs::GetString(key));
    if (stored != DateTime{}) return stored;
    TimeManager::SaveTime(key, fallback.ToStamp());
    return fallback;
}

}  // namespace

void TimeManager::Describe(Schema<TimeManager>& schema) {
    schema.Required("timeSettings", &TimeManager::timeSettings);
    schema.Required("offlineRewardSettings", &TimeManager::offlineRewardSettings);
    schema.Field("useGameTime", &TimeManager::useGameTime);
    schema.Method("ToggleUseGameTime", &TimeManager::ToggleUseGameTime);
    schema.Method("ToggleGameTime", &TimeManager::ToggleGameTime);
}

void TimeManager::Update() {
    // The toggle stops only the town's day; the daily timer and the countdowns run on.
    if (isInited && useGameTime) timeSettings->AddTime();
}

void TimeManager::ToggleGameTime() {
    timeSettings->ToggleTime();
}

void TimeManager::Init() {
    AddGameDailyTimer();
    AddOfflineRewardChecker();
    isInited = true;
}

void TimeManager::AddOfflineRewardChecker() {
    // Without this, a second boot would leave the old checker under this object beside the new
    // one.
    if (offlineRewardChecker) offlineRewardChecker->Owner().Destroy();
    offlineRewardChecker = offlineRewardSettings->AddChecker(Owner());
}

void TimeManager::AddGameDailyTimer() {
    if (gameDailyTimer) gameDailyTimer->Owner().Destroy();
    gameDailyTimer = Object::Create("DailyTimer", &Owner()).Add<GameDailyTimer>();
    gameDailyTimer->Init(*timeSettings);
}

GameTimer& TimeManager::GetTimer(std::string_view key) {
    for (GameTimer* timer : gameTimers) {
        // An empty handle is passed over, so its key gets a new timer.
        if (timer && timer->Key() == key) return *timer;
    }
    GameTimer& timer = Object::Create(std::string(key), &Owner()).Add<GameTimer>();
    // This loads the end through LoadTime, which stores now for a key that is not set; such a
    // timer is over until AddSeconds is called.
    timer.Init(std::string(key));
    gameTimers.emplace_back(timer);
    return timer;
}

GameTimer& TimeManager::GetTimer(std::string_view key, std::string_view initialTime) {
    SaveTime(key, initialTime);
    return GetTimer(key);
}

DateTime TimeManager::Now() {
    return DateTime::FromUnixMicroseconds(Clock::Now());
}

std::string TimeManager::RemainTimeToString(DateTime time, std::string_view format, std::string_view zeroText) {
    const TimeSpan left = RemainTime(time);
    // The zero text appears only once nothing is left. With 0.4 seconds to go, "mm:ss" still gives
    // "00:00", since the parts are cut down to whole units.
    return left.ticks > 0 ? left.ToString(format) : std::string(zeroText);
}

DateTime TimeManager::ConvertStringToDateTime(std::string_view stamp) {
    return DateTime::FromStamp(stamp).value_or(DateTime{});
}

// Counts from the stamp, not from now: "0" and 5 hours give 05:00 on the first day of the year 1,
// which is long past.
std::string TimeManager::AddHours(std::string_view stamp, int hours) {
    return ConvertStringToDateTime(stamp).AddHours(hours).ToStamp();
}

std::string TimeManager::AddSeconds(std::string_view stamp, int seconds) {
    return ConvertStringToDateTime(stamp).AddSeconds(seconds).ToStamp();
}

void TimeManager::SaveTime(std::string_view key, std::string_view stamp) {
    // Only empty text is replaced; other text is stored as it comes and is judged when it is
    // loaded.
    Prefs::SetString(key, std::string(stamp.empty() ? unsetStamp : stamp));
}

void TimeManager::SaveTime(std::string_view key) {
    SaveTime(key, Now().ToStamp());
}

void TimeManager::SaveTimeAddSeconds(std::string_view key, int seconds) {
    SaveTime(key, Now().AddSeconds(seconds).ToStamp());
}

void TimeManager::SaveTimeAddMinutes(std::string_view key, int minutes) {
    SaveTime(key, Now().AddMinutes(minutes).ToStamp());
}

void TimeManager::SaveTimeAddDays(std::string_view key, int days) {
    SaveTime(key, Now().AddDays(days).ToStamp());
}

void TimeManager::SaveTimeAddTomorrow(std::string_view key) {
    SaveTime(key, Tomorrow().ToStamp());
}

// Unlike LoadTime, this leaves the store alone: text that is not a stamp is reported as "0" but
// stays where it is.
std::string TimeManager::LoadTimeToString(std::string_view key) {
    const std::string stamp = Prefs::GetString(key);
    return DateTime::FromStamp(stamp) ? stamp : std::string(unsetStamp);
}

DateTime TimeManager::LoadTime(std::string_view key) {
    return LoadOrStore(key, Now());
}

DateTime TimeManager::LoadTimeAddSeconds(std::string_view key, int seconds) {
    return LoadOrStore(key, Now().AddSeconds(seconds));
}

DateTime TimeManager::LoadTimeAddMinutes(std::string_view key, int minutes) {
    return LoadOrStore(key, Now().AddMinutes(minutes));
}

DateTime TimeManager::LoadTimeAddDays(std::string_view key, int days) {
    return LoadOrStore(key, Now().AddDays(days));
}

DateTime TimeManager::LoadTimeAddTomorrow(std::string_view key) {
    return LoadOrStore(key, Tomorrow());
}
