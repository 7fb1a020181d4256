/*
 * Checks that stored values survive reopening, killed processes, damaged files and full disks.
 * Prefs answers from memory: EndFrame counts the seconds and hands changes over for writing, Flush
 * has them on the disk when it returns, and reopening writes what is pending. Opening also chooses
 * between the file, the good copy and an empty store. To see what was really saved, the tests read
 * the file through OnDisk or reopen the folder.
 */
#include "engine/platform/Prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Random.h"
#include "engine/platform/PrefsDisk.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace std::literals;

namespace {

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // Writing beyond the limit raises SIGXFSZ, which would end the process; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Just the soft limit is lowered: an ordinary process could not raise the hard one again.
        const rlimit tight{100, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

template <class Condition>
bool Eventually(Condition condition) {
    // Tries for up to 30 seconds. The condition runs once more for the result, so it has to stay
    // true once met.
    for (int tries = 0; tries < 3000 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
    return condition();
}

class PrefsTest : public EngineTest {
protected:
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    void TearDown() override { Prefs::Close(); }

    void Reopen() { Prefs::Open(folder.Path()); }
    std::optional<PrefValue> OnDisk(const char* key) const {
        const PrefValues values = PrefsFile::Read(file);
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    TempFolder folder;
    const std::string file = folder.Path() + "/prefs.db";
};

TEST_F(PrefsTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    // The suffix keeps the zero byte in the string; without it the text would end there.
    const std::string awkward = "'; DROP TABLE prefs; \0 양"s;
    Reopen();
    Prefs::SetInt("count", -7);
    Prefs::SetFloat("volume", 1);
    Prefs::SetString("digits", "0042");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    Prefs::Delete("gone");

    Reopen();
    EXPECT_EQ(Prefs::GetInt("count"), -7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1);
    EXPECT_EQ(Prefs::GetString("digits"), "0042");
    // Text made of digits is not converted; the default comes back.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::Has("gone"));

    Prefs::DeleteAll();
    Prefs::SetInt("count", 1);
    Reopen();
    EXPECT_FALSE(Prefs::Has("volume"));
    EXPECT_EQ(Prefs::GetInt("count"), 1);
}

TEST_F(PrefsTest, WritesByItselfOnceASecond) {
    Reopen();
    Prefs::SetInt("count", 1);
    Prefs::EndFrame(0.6f);
    EXPECT_FALSE(OnDisk("count"));
    Prefs::EndFrame(0.6f);
    Prefs::SetInt("count", 2);
    // The 2 set after EndFrame is not in this write, which happens in the background.
    EXPECT_TRUE(Eventually([&] { return OnDisk("count") == PrefValue(1); }));
}

// Every frame writes its number under several keys, and reports the numbers that it knows to be on the disk.
[[noreturn]] void WriteForEver(const std::string& folder, int report) {
    Prefs::Open(folder);
    Prefs::KeepGoodCopy();
    // Goes on from the last stored frame, so the numbers keep rising from one writer to the next.
    for (int frame = Prefs::GetInt("first") + 1;; ++frame) {
        Prefs::SetInt("first", frame);
        // Length and letter follow from the frame, so the reader can rebuild the text: frame 27
        // gives 20027 times 'b'.
        Prefs::SetString("long", std::string(20000 + frame % 9000, 'a' + frame % 26));
        Prefs::SetInt("last", frame);
        Prefs::EndFrame(60);
        if (frame % 20 != 0) continue;
        Prefs::Flush();
        // Sent after Flush, so a reported frame must be found again. _exit skips the clean-up that
        // belongs to the parent process.
        if (write(report, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(PrefsTest, AKilledWriterLeavesOneWholeRecentFrame) {
    RandomStream chance(7);
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForEver(folder.Path(), ends[1]);
        // With this end left open the parent would never see the end of the pipe, and the loop
        // that drains it would hang.
        close(ends[1]);

        // Every other writer is caught well under way; the rest may die while they open the store.
        int reported = 0;
        if (round % 2 == 1) {
            EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 30000)));
        kill(writer, SIGKILL);
        // The writer has to be gone before the folder is opened again, as a store in use is
        // refused.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        Reopen();
        const int frame = Prefs::GetInt("first");
        ASSERT_EQ(Prefs::HowOpened(), Prefs::Opening::Sound);
        ASSERT_GE(frame, reported);
        // first and last are set on either side of long, so a half-written frame would leave them
        // unequal.
        ASSERT_EQ(Prefs::GetInt("last"), frame);
        ASSERT_TRUE(frame == 0 || Prefs::GetString("long") == std::string(20000 + frame % 9000, 'a' + frame % 26));
        Prefs::Close();
    }
}

// The checksums are those that `cksum` prints for the same bytes.
TEST_F(PrefsTest, ATraceTellsWhatEachFrameChanged) {
    const std::string trace = folder.Path() + "/trace";
    setenv("TUFTWICK_STORE_TRACE", trace.c_str(), 1);
    Reopen();
    unsetenv("TUFTWICK_STORE_TRACE");
    Prefs::SetString("s", "abc");
    Prefs::SetString("korean", "양");
    Prefs::SetInt("count", 3);
    Prefs::EndFrame(0.1f);
    Prefs::EndFrame(0.1f);
    Prefs::SetString("s", "abc");
    Prefs::SetString("empty", "");
    Prefs::Delete("count");
    Prefs::EndFrame(0.1f);

    std::ifstream lines(trace);
    std::vector<std::string> frames;
    for (std::string line; std::getline(lines, line);) frames.push_back(line.substr(line.find(' ')));
    // The second EndFrame had no changes and gets no line; s was set to the same text and is left
    // out. Keys are sorted, and strings appear as checksum and length in bytes.
    EXPECT_THAT(frames,
                testing::ElementsAre(" count=3 korean=1601438757:3 s=1219131554:3", " count=- empty=4294967295:0"));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAndTheGoodCopyUsed) {
    const std::function<void()> damages[] = {
        [&] { folder.Write("prefs.db", "not a database at all, but long enough to be taken for one"); },
        [&] { fs::resize_file(file, 0); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { std::fstream(file).seekp(4096) << std::string(4096, 'x'); },
    };
    Reopen();
    // Longer than two blocks of 4096 bytes, so the last damage overwrites part of the file rather
    // than lengthening it.
    Prefs::SetString("town", std::string(9000, 't'));
    Prefs::KeepGoodCopy();

    int count = 0;
    for (const auto& damage : damages) {
        Prefs::Close();
        damage();
        // Opening moves the damaged file aside, so its size is taken first.
        const auto damagedSize = fs::file_size(file);
        Reopen();
        EXPECT_EQ(Prefs::HowOpened(), Prefs::Opening::RestoredFromCopy);
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file, ++count)), damagedSize);
        Reopen();
        EXPECT_EQ(Prefs::HowOpened(), Prefs::Opening::Sound);
        EXPECT_EQ(Prefs::GetString("town").size(), 9000);
    }
}

TEST_F(PrefsTest, WithoutAGoodCopyADamagedStoreStartsAfresh) {
    folder.Write("prefs.db", "rubbish");
    folder.Write("prefs.good.db", "more rubbish");
    Reopen();
    EXPECT_EQ(Prefs::HowOpened(), Prefs::Opening::StartedAfresh);
    EXPECT_TRUE(fs::exists(file + ".damaged-1"));
    EXPECT_FALSE(Prefs::IsFailingToSave());
}

TEST_F(PrefsTest, AFileLostDuringPlayIsWrittenAgainInFull) {
    Reopen();
    Prefs::SetInt("old", 1);
    Prefs::Flush();
    fs::remove(file);
    // Nothing has changed since the last Flush, so this one has to notice by itself that the file
    // is gone.
    Prefs::Flush();
    EXPECT_EQ(OnDisk("old"), PrefValue(1));

    folder.Write("prefs.db", std::string(5000, 'x'));
    Prefs::SetInt("new", 2);
    Prefs::Flush();
    EXPECT_EQ(OnDisk("old"), PrefValue(1));
}

TEST_F(PrefsTest, TheGoodCopyIsTakenWhenAskedThenEveryTenMinutesAndAtQuit) {
    const auto copyAfter = [](const char* value, float seconds) {
        Prefs::SetString("s", value);
        Prefs::EndFrame(seconds);
        Prefs::Flush();
        return Prefs::GetStringFromGoodCopy("s").value_or("none");
    };
    Reopen();
    EXPECT_EQ(copyAfter("unread", 700), "none");
    Prefs::KeepGoodCopy();
    EXPECT_EQ(copyAfter("first", 1), "first");
    // 590 seconds are short of ten minutes; the 20 below make it 610.
    EXPECT_EQ(copyAfter("second", 590), "first");
    EXPECT_EQ(copyAfter("third", 20), "third");
    Prefs::SetString("s", "at quit");
    Reopen();
    // No copy was asked for since this opening, so even 700 seconds replace nothing.
    EXPECT_EQ(copyAfter("unreadable", 700), "at quit");
    Reopen();
    EXPECT_EQ(Prefs::GetStringFromGoodCopy("s"), "at quit");
}

TEST_F(PrefsTest, AFullDiskIsReportedAndRetried) {
    Reopen();
    std::vector<bool> reports;
    Prefs::OnFailingToSaveChanged.Subscribe(&Object::Create("Listener"), [&](bool on) { reports.push_back(on); });
    {
        const FullDisk full;
        Prefs::SetInt("count", 3);
        Prefs::Flush();
        // The second failure in a row is not reported again.
        Prefs::Flush();
    }
    EXPECT_TRUE(Prefs::IsFailingToSave());
    EXPECT_EQ(Prefs::GetInt("count"), 3);

    // Each try lets a second of game time pass, as the retry depends on EndFrame.
    EXPECT_TRUE(Eventually([] { return Prefs::EndFrame(1), !Prefs::IsFailingToSave(); }));
    EXPECT_EQ(OnDisk("count"), PrefValue(3));
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeIsRetried) {
    const std::string obstacle = folder.Write("obstacle", "");
    // A plain file stands where the parent folder would be, so the folder cannot be made.
    Prefs::Open(obstacle + "/data");
    Prefs::SetInt("count", 3);
    EXPECT_TRUE(Prefs::IsFailingToSave());
    fs::remove(obstacle);
    Prefs::Open(obstacle + "/data");
    EXPECT_EQ(Prefs::GetInt("count"), 3);
}

TEST_F(PrefsTest, ASecondGameOnTheFolderIsRefused) {
    Reopen();
    PrefValues values;
    EXPECT_THROW(PrefsDisk(folder.Path(), values), std::runtime_error);
    Prefs::Close();
    EXPECT_NO_THROW(PrefsDisk(folder.Path(), values));
}

}  // namespace
