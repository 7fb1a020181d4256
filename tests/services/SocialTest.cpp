/*
 * Exercises sign-in, cloud saves, loads, achievements and scores of the social manager against a
 * cloud that is a plain folder. The fixture spawns the service and the manager, and SignIn has to
 * come before a cloud operation that should succeed. Accepted operations answer some frames later,
 * so tests call Frames before they look; refused ones answer inside the call. NoteSave and
 * NoteLoad gather the answers in order of arrival, while Read and Write reach the file directly,
 * past the manager.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "services/social/CloudFolderService.h"
#include "services/social/SocialManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string saved = R"({"s":{"level":1},"sl":{}})";

class SocialTest : public EngineTest {
protected:
    SocialTest() {
        CloudFolderService::faults = {};
        Spawn(R"({ "children": [ { "name": "Cloud", "CloudFolderService": {} },
                                 { "name": "Social", "SocialManager": { "fileName": "save.json" } } ] })");
        Frames();
    }
    ~SocialTest() override { CloudFolderService::faults = {}; }

    SocialManager& Social() { return *SocialManager::Instance; }
    std::string CloudFile() const { return Application::CloudFolder() + "/save.json"; }
    std::string Read() const {
        // Binary mode keeps the bytes as they are on platforms that translate line ends, so the
        // comparison with the written text is exact.
        std::ifstream file(CloudFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Write(const std::string& text) const {
        // An ofstream doesn't create missing folders. The temporary stream on the next line closes
        // at the end of its statement, so the text is on disk before a load starts.
        std::filesystem::create_directories(Application::CloudFolder());
        std::ofstream(CloudFile(), std::ios::binary) << text;
    }
    void SignIn() {
        Social().Login(SocialType::GPGS, nullptr);
        Frames(2);
        // A fatal assertion leaves this helper, not the calling test, and needs a function that
        // returns void.
        ASSERT_EQ(Social().LoginType(), SocialType::GPGS);
    }
    std::function<void(bool)> NoteSave() {
        return [this](bool success) { saves.push_back(success); };
    }
    std::function<void(bool, const std::string&)> NoteLoad() {
        return [this](bool success, const std::string& text) { loads.emplace_back(success, text); };
    }

    std::vector<bool> saves;
    std::vector<std::pair<bool, std::string>> loads;
};

TEST_F(SocialTest, OnlyThisPlatformsServicesSignIn) {
    std::vector<bool> answers;
    Social().Login(SocialType::GameCenter, [&](bool success) { answers.push_back(success); });
    Social().Login(SocialType::None, [&](bool success) { answers.push_back(success); });
    // These two were refused before any frame ran. The GPGS login below goes through the service,
    // so its failure takes frames to arrive.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(Social().IsLogin());

    CloudFolderService::faults.fail = true;
    Social().Login(SocialType::GPGS, [&](bool success) { answers.push_back(success); });
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(Social().LoginType(), SocialType::None);
}

TEST_F(SocialTest, ASavedGameComesBackAsItWent) {
    SignIn();
    Social().SaveCloud(saved, NoteSave());
    Frames(2);
    EXPECT_THAT(saves, ElementsAre(true));
    EXPECT_EQ(Read(), saved);
    // The text goes to a ".part" file beside the saved game first; none may be left after a save
    // that succeeded.
    EXPECT_FALSE(std::filesystem::exists(CloudFile() + ".part"));

    Social().LoadCloud(NoteLoad());
    Frames(2);
    EXPECT_THAT(loads, ElementsAre(std::pair(true, saved)));
}

TEST_F(SocialTest, ASaveBehindASaveWritesTheLastTextAndBothHearItsResult) {
    SignIn();
    Social().SaveCloud(R"({"first":1})", NoteSave());
    Social().SaveCloud(R"({"second":2})", NoteSave());
    Social().SaveCloud(saved, NoteSave());
    // No frame ran between the three calls, so the later two overlap the first. Six frames leave
    // room for the work to finish, and each callback must then have heard exactly one result.
    Frames(6);
    EXPECT_THAT(saves, ElementsAre(true, true, true));
    EXPECT_EQ(Read(), saved);
}

TEST_F(SocialTest, ALoadDuringAnyOperationOrASaveDuringALoadIsRefusedAtOnce) {
    SignIn();
    Social().SaveCloud(saved, NoteSave());
    Social().LoadCloud(NoteLoad());
    // The save is still under way, so the load is refused inside the call and its answer is there
    // before any frame.
    EXPECT_THAT(loads, ElementsAre(std::pair(false, std::string())));
    Frames(2);
    Social().LoadCloud(NoteLoad());
    Social().SaveCloud(R"({"other":1})", NoteSave());
    Social().LoadCloud(NoteLoad());
    // The first value is the finished save; the second is the save refused because a load is
    // running.
    EXPECT_THAT(saves, ElementsAre(true, false));
    Frames(2);
    // Still two answers after the load has ended: a save refused by a load isn't kept for later.
    // The load's own result comes last in the list below, behind both refusals.
    EXPECT_THAT(saves, ElementsAre(true, false));
    EXPECT_THAT(loads,
                ElementsAre(std::pair(false, std::string()), std::pair(false, std::string()), std::pair(true, saved)));
}

TEST_F(SocialTest, ASaveWhileSignedOutFailsAtOnceAndKeepsItsText) {
    Social().SaveCloud(saved, NoteSave());
    EXPECT_THAT(saves, ElementsAre(false));
    // The caller is told of the failure, yet the text remains waiting in the manager.
    EXPECT_TRUE(Social().ReadyCloud());
    SignIn();
    Social().SaveCloud("", NoteSave());
    Frames(2);
    EXPECT_THAT(saves, ElementsAre(false, false)) << "the waiting text was replaced by the empty one";
    // Signing in doesn't write the waiting text by itself, and after its replacement there is
    // nothing left to write.
    EXPECT_FALSE(std::filesystem::exists(CloudFile()));
}

TEST_F(SocialTest, ABadCloudFileReadsAsAFailureAndStaysAsItWas) {
    SignIn();
    for (const std::string& text :
         {std::string(), std::string(R"({"s":{"lev)"), std::string("\xff\xfe junk"), std::string("[1, 2]")}) {
        Write(text);
        // Each round expects a single answer, so those of the round before must go.
        loads.clear();
        Social().LoadCloud(NoteLoad());
        Frames(2);
        EXPECT_THAT(loads, ElementsAre(std::pair(false, std::string()))) << text;
        EXPECT_EQ(Read(), text);
    }
    // A file that doesn't exist has to give the same failure as an unreadable one.
    std::filesystem::remove(CloudFile());
    loads.clear();
    Social().LoadCloud(NoteLoad());
    Frames(2);
    EXPECT_THAT(loads, ElementsAre(std::pair(false, std::string())));
}

TEST_F(SocialTest, AWriteThatCannotFinishKeepsTheEarlierFile) {
    SignIn();
    Write(saved);
    // Nothing can be written beside the saved game, whoever runs the test.
    std::filesystem::create_directory(CloudFile() + ".part");
    Social().SaveCloud(R"({"s":{},"sl":{}})", NoteSave());
    Frames(2);
    EXPECT_THAT(saves, ElementsAre(false));
    EXPECT_EQ(Read(), saved);
}

TEST_F(SocialTest, AchievementsAndTheBestScoreAreKeptBesideTheSavedGame) {
    // Maps the game's names to the service's ids; the ids are what the achievements file holds.
    Social().SetAchievement({{"firstWig", "wig-1"}, {"tenShops", "shops-10"}, {"oneRoom", "room-1"}});
    std::vector<bool> answers;
    // Nobody is signed in yet and no leaderboard id is set, so this gives the one false answer.
    Social().ReportLeaderboard(50, [&](bool success) { answers.push_back(success); });
    SignIn();
    Social().UnlockAchievement("firstWig", [&](bool success) { answers.push_back(success); });
    Frames(2);
    // The repeated "firstWig" must not add a second line to the file, and the name without a
    // mapping is passed over, yet the completion callback still runs.
    Social().CheckCompleteAchievement({"firstWig", "tenShops", "unmapped"}, [&] { answers.push_back(true); });
    Social().UnlockAchievement("oneRoom", nullptr);
    Frames(2);
    Social().SetLeaderboardId("wigs");
    Social().ReportLeaderboard(50, [&](bool success) { answers.push_back(success); });
    Frames(2);
    // A score below the best is answered with success inside the call, since no frame follows
    // before the check, and the file keeps 50.
    Social().ReportLeaderboard(20, [&](bool success) { answers.push_back(success); });
    EXPECT_THAT(answers, ElementsAre(false, true, true, true, true));

    std::ifstream achievements(Application::CloudFolder() + "/achievements.txt");
    std::vector<std::string> unlocked;
    for (std::string line; std::getline(achievements, line);) unlocked.push_back(line);
    EXPECT_THAT(unlocked, ElementsAre("wig-1", "shops-10", "room-1")) << "two unlocks in one frame both stay";
    std::ifstream best(Application::CloudFolder() + "/leaderboard-wigs.txt");
    // Starts at 0 so that a missing or unreadable file fails the comparison.
    int score = 0;
    best >> score;
    EXPECT_EQ(score, 50);
}

}  // namespace
