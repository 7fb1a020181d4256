/*
 * Checks stamps, dates, time spans and timers against a clock that the tests set and move
 * themselves. The fixture fixes the start at midnight of 2024-01-01 and then creates the core
 * managers, so stamps and day changes have known values. Timers get their end from a stamp stored
 * in Prefs or from a call, and report through events that the fixture writes down in order.
 */
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TimeTest : public EngineTest, public Tracked {
protected:
    TimeTest() {
        Clock::Simulate(*Clock::Parse("2024-01-01T00:00:00Z"));
        Assets::Get<Template>("Templates/Essential/Core").Instantiate();
    }

    // Subscribes before the timer is started, so what Go reports at once is heard too. Times left
    // are rounded to whole seconds, which hides the small drift of frame times.
    GameTimer& Watched(std::string_view key) {
        GameTimer& timer = TimeManager::Instance->GetTimer(key);
        timer.OnTimerStarted.Subscribe(this, [this] { heard.push_back("started"); });
        timer.OnTimerChanged.Subscribe(
            this, [this](TimeSpan left) { heard.push_back(std::to_string(std::lround(left.TotalSeconds()))); });
        timer.OnTimerEnded.Subscribe(this, [this] { heard.push_back("ended"); });
        return timer;
    }

    std::vector<std::string> heard;
};

TEST_F(TimeTest, StampsArePackedUtcTicks) {
    // Bit 62 marks UTC and the rest counts 100-nanosecond ticks since year 1: 4611686018427387904
    // + 638396640000000000 gives this number.
    EXPECT_EQ(TimeManager::Now().ToStamp(), "5250082658427387904");
    EXPECT_EQ(TimeManager::Now().ToString(), "2024-01-01 00:00:00");
    const std::string earlier = TimeManager::AddHours("5250082658427387904", -2);
    EXPECT_EQ(TimeManager::RemainTime(earlier).TotalHours(), -2);
    EXPECT_FALSE(TimeManager::IsAfter(TimeManager::Now()));
    // Two hours before midnight lies on December 31, so the day has changed although far less than
    // 24 hours have passed.
    EXPECT_TRUE(TimeManager::IsAfterDay(TimeManager::ConvertStringToDateTime(earlier)));
}

TEST_F(TimeTest, AStampThatIsUnsetOrDamagedBecomesNow) {
    for (const char* stamp :
         {"0", "", "soon", "-5", "12", "5250082658427387904x", "9223372036854775807", "99999999999999999999999"}) {
        Prefs::SetString("mark", stamp);
        EXPECT_EQ(TimeManager::LoadTimeToString("mark"), "0") << stamp;
        const DateTime first = TimeManager::Now();
        // Loading a bad stamp also stores the moment it returns: five seconds later the same time
        // comes back, not a newer one.
        EXPECT_EQ(TimeManager::LoadTime("mark"), first) << stamp;
        Clock::Advance(5);
        EXPECT_EQ(TimeManager::LoadTime("mark"), first) << stamp;
    }
}

TEST_F(TimeTest, DatesAndSpansAsText) {
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59")->AddMinutes(1), DateTime::Parse("2024-03-01"));
    for (const char* bad :
         {"", "2023-02-29", "0000-01-01", "3/1/2026 12:00:00 AM", "2024-01-01 24:00", "2024-01-01 "}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // A sum past the calendar's end stops at its last second instead of overflowing.
    EXPECT_EQ(TimeManager::Now().AddDays(1e12).ToString(), "9999-12-31 23:59:59");
    // 90065.9 seconds are 1 day, 1 hour, 1 minute and 5.9 seconds; hh leaves the day out and the
    // fraction is cut, not rounded.
    EXPECT_EQ(TimeSpan::FromSeconds(90'065.9).ToString(R"(hh\:mm\:ss)"), "01:01:05");
    EXPECT_EQ(TimeSpan::FromSeconds(65).ToString(R"(m\m ss\s)"), "1m 05s");
}

TEST_F(TimeTest, ATimerCountsFromNowAndTicksToItsEnd) {
    GameTimer& timer = Watched("boost");
    timer.AddSeconds(100);
    // Replaces the 100 seconds, since the end is counted from now and not from the earlier end.
    timer.AddSeconds(2);
    timer.Go();
    Wait(1.5f);
    // Go itself reports the start and the time left twice; the 1 comes from the first tick a
    // second later.
    EXPECT_THAT(heard, ElementsAre("started", "2", "2", "1"));

    Clock::Advance(10);
    EXPECT_TRUE(timer.IsRun()) << "it has not looked at the clock yet";
    // The end was at 2 seconds and the clock now stands at 11.5. OverTime reads the clock
    // directly, while IsRun changes only at a tick.
    EXPECT_NEAR(timer.OverTime(), 9.5, 0.01);
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("started", "2", "2", "1", "0", "ended"));
}

TEST_F(TimeTest, ATimerThatPassedWhileClosedEndsInsideGoAndCanBeRearmedThere) {
    TimeManager::SaveTimeAddSeconds("visitor", -30);
    GameTimer& timer = Watched("visitor");
    // Runs after the fixture's own handler, so "ended" is noted before the new start.
    timer.OnTimerEnded.Subscribe(this, [&] {
        timer.AddSeconds(60);
        timer.Go();
    });
    timer.Go();
    EXPECT_THAT(heard, ElementsAre("started", "-30", "0", "ended", "started", "60", "60"));

    heard.clear();
    // Starting a running timer reports again but keeps its end, and the ticks still come once a
    // second.
    timer.Go();
    Wait(2.5f);
    EXPECT_THAT(heard, ElementsAre("started", "60", "60", "59", "58"));
}

TEST_F(TimeTest, AnInitialTimeReachesOnlyANewTimer) {
    const DateTime end = TimeManager::Now().AddMinutes(5);
    GameTimer& timer = TimeManager::Instance->GetTimer("speed", end.ToStamp());
    EXPECT_EQ(&TimeManager::Instance->GetTimer("speed", ""), &timer);
    EXPECT_EQ(timer.Time(), end);
    // The initial time stays in the timer; the stored value still reads as unset.
    EXPECT_EQ(Prefs::GetString("speed"), "0");
}

}  // namespace
