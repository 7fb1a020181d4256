/*
 * Runs the cloud popup against a temporary folder that plays the cloud, from signing in to saving,
 * loading, failing and being busy. A test launches the game and calls Open, which collects the
 * alert texts in toasts, reaches the town and shows the popup. Scripted taps then answer the
 * popup's questions, and the checks compare the toasts, the cloud file and the user's data. The
 * folder setting and the fault settings are made before Launch or before the call they affect.
 */
#include <filesystem>
#include <fstream>

#include "GameBuilder/user/UserManager.h"
#include "core/scenes/Statics.h"
#include "engine/base/TempFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "services/social/CloudFolderService.h"
#include "services/social/SocialManager.h"
#include "support/GameTest.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/cloud/UIPopupCloud.h"
#include "ui/popup/PopupManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CloudPopupTest : public GameTest, public Tracked {
protected:
    // The faults are static and outlive a test, so they are cleared on both sides of it; otherwise
    // the late frames set by one test would slow the calls of the next. The folder is a member,
    // already built when this body reads its path.
    CloudPopupTest() {
        CloudFolderService::faults = {};
        options.launch.settings.cloudFolder = cloud.Path();
    }
    ~CloudPopupTest() override { CloudFolderService::faults = {}; }

    // Subscribes before the popup shows, so that no alert it raises is missed.
    void Open() {
        TextAlertEvents::OnTextAlertShow.Subscribe(this, [this](const std::string& text) { toasts.push_back(text); });
        ReachTheTown();
        PopupManager::Instance->Show(PopupType::Cloud);
        Play("wait 0.5");
    }
    std::string CloudFile() const { return cloud.Path() + "/" + SocialManager::Instance->FileName(); }
    // Reads the bytes unchanged, so the result can be compared with the saved string. A file that
    // cannot be opened gives an empty string.
    std::string ReadCloud() const {
        std::ifstream file(CloudFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::string Coins() { return UserManager::Instance->GetCurrency(1).amount; }
    // Polls for at most 300 steps of 0.1 s, about 30 s, until the town is the current scene and
    // the user manager exists. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void ReachTheTown() {
        for (int i = 0; i < 300 && (Scenes::Current() != SceneNames::town || !UserManager::Instance); ++i) {
            Play("wait 0.1");
        }
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("town");
    }

    TempFolder cloud;
    std::vector<std::string> toasts;
};

TEST_F(CloudPopupTest, SignedOutOnlyTheSignInShowsAndSigningInBringsTheRest) {
    Launch();
    ReachTheTown();
    // Signing out comes before Open, so the popup is already signed out when it first shows.
    SocialManager::Instance->Logout();
    Open();
    Play("expect CloudPopup/Panel/Body/Desktop/LoginButton\nexpect-no SaveButton\nexpect-no LoadButton");
    Play("tap LoginButton\nwait 0.3");
    EXPECT_THAT(toasts, ElementsAre("Done!"));
    Play("expect-no LoginButton\nexpect SaveButton\nexpect LoadButton");
}

TEST_F(CloudPopupTest, ASavedTownComesBackOnAnotherDataFolderAfterARestart) {
    Launch();
    Open();
    UserManager::Instance->AddCurrency(1, "4321");
    const std::string coins = Coins();
    // Answering no must leave no file and no cover. It raises no toast either: the single "Done!"
    // expected further down belongs to the save that is answered with yes.
    Play("tap SaveButton\nuntil AlertPopup/Panel/Body/NoButton\ntap NoButton\nwait 0.3");
    EXPECT_FALSE(std::filesystem::exists(CloudFile()));
    Play("expect-no LoadingCover");
    Play("tap SaveButton\nuntil AlertPopup/Panel/Body/YesButton\ntap YesButton\nwait 0.5");
    EXPECT_THAT(toasts, ElementsAre("Done!"));
    EXPECT_EQ(ReadCloud(), UserManager::Instance->GetCloudData());
    Play("expect CloudPopup/Panel/Body/Desktop/SaveButton");

    // A new data folder with the same cloud folder leaves the cloud file as the only way for the
    // coins to come back.
    TempFolder elsewhere;
    Shutdown();
    options.launch.settings.dataFolder = elsewhere.Path();
    Launch();
    Open();
    // The new town must start with other coins, or the equality at the end would prove nothing.
    ASSERT_NE(Coins(), coins);
    Play("tap LoadButton\nuntil AlertPopup/Panel/Body/YesButton\ntap YesButton\nwait 0.5");
    EXPECT_NE(Scenes::Current(), SceneNames::town) << "the game starts again from the logo";
    ReachTheTown();
    EXPECT_EQ(Coins(), coins);
    // The game closes here because the second data folder is a local and goes away when the test
    // body ends.
    Shutdown();
}

TEST_F(CloudPopupTest, ACloudFileThatIsNoSavedGameFailsAndKeepsTheTown) {
    Launch();
    Open();
    const std::string before = UserManager::Instance->GetCloudData();
    // Three texts that parse as JSON but have the wrong shape: "s" as a string, no "s" at all, and
    // "s" as an object whose currencies are a string.
    for (const char* text : {R"({"s":"text","sl":7})", R"({"something":"else"})", R"({"s":{"currencies":"many"}})"}) {
        std::filesystem::create_directories(cloud.Path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load reads it.
        std::ofstream(CloudFile(), std::ios::binary) << text;
        toasts.clear();
        Play("tap LoadButton\nuntil AlertPopup/Panel/Body/YesButton\ntap YesButton\nwait 0.5");
        EXPECT_THAT(toasts, ElementsAre("That did not work. Please try again.")) << text;
        EXPECT_EQ(Scenes::Current(), SceneNames::town);
        EXPECT_EQ(UserManager::Instance->GetCloudData(), before);
        EXPECT_EQ(ReadCloud(), text);
        Play("expect-no LoadingCover\nexpect CloudPopup/Panel/Body/Desktop/LoadButton");
    }
}

TEST_F(CloudPopupTest, TheButtonsDoNothingWhileACallRuns) {
    Launch();
    Open();
    // Holds the answer back for 120 frames, so the save is still running when the methods are
    // called below.
    CloudFolderService::faults.lateFrames = 120;
    Play("tap SaveButton\nuntil AlertPopup/Panel/Body/YesButton\ntap YesButton\nwait 0.3");
    UIPopupCloud& popup = Stage::FindAll("CloudPopup")[0]->Require<UIPopupCloud>();
    ASSERT_TRUE(popup.IsBusy());
    // Calls the methods directly, so it is their own busy check that is tested and not whether a
    // tap gets through. One "Done!" at the end shows that none of the three started a call.
    popup.LoadCloud();
    popup.SaveCloud();
    popup.SocialLogin();
    Play("wait 0.3\nexpect-no AlertPopup/Panel/Body/YesButton");
    Play("wait 2");
    EXPECT_THAT(toasts, ElementsAre("Done!"));
    EXPECT_FALSE(popup.IsBusy());
}

}  // namespace
