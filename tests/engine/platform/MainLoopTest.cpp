/*
 * Drives the main loop turn by turn with made-up clock readings and compares the diary that a
 * component keeps of its callbacks. Each note also goes into Prefs, to show what had reached the
 * disk by a given turn. The clock tests at the end check how the time is worked out from the time
 * since boot, and which texts are read as times.
 */
#include "engine/platform/MainLoop.h"

#include "engine/base/Time.h"
#include "engine/platform/PrefsFile.h"
#include "engine/platform/Session.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

constexpr Clock::Microseconds second = Clock::second;

// Notes each call with the seconds on the clock.
class Diarist final : public Component {
public:
    explicit Diarist(std::vector<std::string>& diary) : diary(diary) {}

private:
    void Update() override { Note("frame"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void Note(std::string_view what) {
        diary.push_back(fmt::format("{} {}", what, Clock::Now() / second));
        Prefs::SetString("last", diary.back());
    }

    std::vector<std::string>& diary;
};

class MainLoopTest : public EngineTest {
protected:
    MainLoopTest() { Object::Create("Diarist").Add<Diarist>(diary); }

    // Both times are totals, not steps: asleep stays at 40 in the turn after a sleep of 40
    // seconds.
    void Turn(int sinceBoot, int asleep = 0, bool minimised = false) {
        loop.Turn({.sinceBoot = sinceBoot * second, .asleep = asleep * second}, minimised, nullptr);
    }

    std::vector<std::string> diary;
    // session needs the folder and loop needs session, so their order has to stay.
    TempFolder folder;
    Session session{{.dataFolder = folder.Path()}};
    MainLoop loop{session, {}};
};

TEST_F(MainLoopTest, AMinimisedGameIsSavedAndRunsNoFrames) {
    Turn(1);
    Turn(2, 0, true);
    // Read from the file itself, so the pause was saved within that turn.
    EXPECT_EQ(PrefsFile::Read(folder.Path() + "/prefs.db")["last"], PrefValue("pause 2"));
    Turn(50, 40, true);
    Turn(60, 40);
    EXPECT_THAT(diary, ElementsAre("frame 1", "pause 2", "resume 60", "frame 60"));
    // The 58 seconds spent minimised do not count as frame time.
    EXPECT_LT(Time::Delta(), 0.02f);
}

TEST_F(MainLoopTest, ASleepPausesAtTheTimeBeforeItAndAStallDoesNot) {
    Turn(30);
    // Of these 3600 seconds 3599 were slept, so the pause is dated 30, the last turn before.
    Turn(3630, 3599);
    Application::Quit();
    Turn(3631, 3599);
    EXPECT_THAT(diary, ElementsAre("frame 30", "pause 30", "resume 3630", "frame 3630", "quit 3631"));
}

using ClockTest = EngineTest;

TEST_F(ClockTest, IgnoresTheSystemTimeUntilTheNextBoot) {
    Clock::Anchor({.bootId = "one", .sinceBoot = 10, .system = 1000});
    Clock::Follow({.bootId = "one", .sinceBoot = 15, .system = 9000});
    // The offset is 1000 - 10 = 990, so 15 gives 1005; the system's 9000 is ignored.
    EXPECT_EQ(Clock::Now(), 1005);
    Clock::Anchor({.bootId = "one", .sinceBoot = 20, .system = 9005});
    EXPECT_EQ(Clock::Now(), 1010);
    // The time since boot has started over under a new id, so the system time is taken afresh.
    Clock::Anchor({.bootId = "two", .sinceBoot = 3, .system = 9100});
    EXPECT_EQ(Clock::Now(), 9100);
}

TEST_F(ClockTest, ReadsOnlyRealUtcTimes) {
    EXPECT_EQ(Clock::Parse("2026-03-01T12:00:00Z"), Clock::simulatedStart);
    for (const char* text : {"", "2026-03-01", "2026-02-30T12:00:00Z", "2026-03-01T12:00:00Z!"}) {
        EXPECT_FALSE(Clock::Parse(text)) << text;
    }
}

}  // namespace
