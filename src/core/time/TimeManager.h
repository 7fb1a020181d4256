#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/time/DateTime.h"

class GameDailyTimer;
class GameTimer;
class IDayClock;
class IOfflineTime;

// The game's clock, the moments it keeps in the preference store, and the timers. A stamp is a moment as text (see
// DateTime); "0", or any text that is not a stamp, means "not set".
class TimeManager final : public Singleton<TimeManager> {
public:
    static constexpr std::string_view unsetStamp = "0";

    static void Describe(Schema<TimeManager>& schema);

    // Called once per boot, when the saved progress is there.
    void Init();
    // Replaces the daily timer, which checks at once whether the day has turned.
    void AddGameDailyTimer();
    // Replaces the offline-reward checker, which counts the time away at once.
    void AddOfflineRewardChecker();

    // The timer of that key, made on first request.
    GameTimer& GetTimer(std::string_view key);
    // Stores the stamp under the key first; a timer that exists already does not load it.
    GameTimer& GetTimer(std::string_view key, std::string_view initialTime);

    // Stops or resumes the town's day and night.
    void ToggleUseGameTime() { useGameTime = !useGameTime; }
    // Flips the town between day and night until its clock turns again.
    void ToggleGameTime();

    static DateTime Now();
    // Whether now is strictly later.
    static bool IsAfter(DateTime time) { return Now() > time; }
    static bool IsAfterDay(DateTime time) { return Now().Date() > time.Date(); }
    // Negative once the time has passed.
    static TimeSpan RemainTime(DateTime time) { return time - Now(); }
    static TimeSpan RemainTime(std::string_view stamp) { return RemainTime(ConvertStringToDateTime(stamp)); }
    static std::string RemainTimeToString(DateTime time, std::string_view format, std::string_view zeroText);

    // A stamp that is not set gives the earliest moment there is.
    static DateTime ConvertStringToDateTime(std::string_view stamp);
    static std::string ConvertDateTimeToString(DateTime time) { return time.ToStamp(); }
    static std::string AddHours(std::string_view stamp, int hours);
    static std::string AddSeconds(std::string_view stamp, int seconds);

    static void SaveTime(std::string_view key, std::string_view stamp);
    // These store now, or a moment counted from now.
    static void SaveTime(std::string_view key);
    static void SaveTimeAddSeconds(std::string_view key, int seconds);
    static void SaveTimeAddMinutes(std::string_view key, int minutes);
    static void SaveTimeAddDays(std::string_view key, int days);
    static void SaveTimeAddTomorrow(std::string_view key);

    static std::string LoadTimeToString(std::string_view key);
    // A key that is not set first gets what the matching save would store.
    static DateTime LoadTime(std::string_view key);
    static DateTime LoadTimeAddSeconds(std::string_view key, int seconds);
    static DateTime LoadTimeAddMinutes(std::string_view key, int minutes);
    static DateTime LoadTimeAddDays(std::string_view key, int days);
    static DateTime LoadTimeAddTomorrow(std::string_view key);

private:
    // Advances the town's day, once the game has booted.
    void Update() override;

    // The town's time settings and offline-reward settings, named in the content.
    IDayClock* timeSettings = nullptr;
    IOfflineTime* offlineRewardSettings = nullptr;
    bool isInited = false;
    bool useGameTime = true;
    Handle<GameDailyTimer> gameDailyTimer;
    Handle<Component> offlineRewardChecker;
    std::vector<Handle<GameTimer>> gameTimers;
};
