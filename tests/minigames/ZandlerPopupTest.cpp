/*
 * Plays the Zandler popup and its stall in a running game: scoring and combos, payment of
 * milestones, the characters in their holes, and the card shown when no lives are left. Open()
 * finds the popup and the settings, and Close() waits until the popup has had time to go, so tests
 * can pair them to check what survives a closing. Scores are mostly driven through ZLEvents
 * instead of taps, which keeps the sums exact, while the tests of a single character call it
 * directly or tap its place on the screen.
 */
#include <fmt/format.h>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/input/Pointers.h"
#include "engine/input/Refusal.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "minigames/zandler/UIPopupZandler.h"
#include "minigames/zandler/ZandlerBoard.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

class ZandlerPopupTest : public GameTest, public Tracked {
protected:
    void Open() {
        PopupManager::Instance->Show(PopupType::Zandler);
        Play("until ZandlerPopup/Panel/Body/Score\nwait 0.6");
        mole = &GameDatabase::Instance->ZandlerSettings();
        for (const auto& frame : PopupManager::Instance->Popups()) {
            // Found again at each opening, so after Close() the old pointer must not be used until
            // Open() has run once more.
            if (auto* found = frame->Owner().GetInChildren<UIPopupZandlerBehaviour>()) popup = found;
        }
        ASSERT_NE(popup, nullptr);
    }
    void Close() {
        PopupManager::Instance->AllClose();
        Play("wait 0.5");
    }
    // Raises the score event itself, with no character involved, so neither the timing of the
    // holes nor a missed tap can change the sum. One hit is worth 120 before the combo multiplies
    // it.
    static void Hits(int count) {
        for (int i = 0; i < count; ++i) ZLEvents::GetScore(GameBuilderZandlerSettings::hitScore);
    }
    // Amounts are kept as text, so the tests convert them with std::stoi before adding a reward.
    static std::string Hearts() { return UserManager::Instance->GetCurrency(hearts).amount; }

    static constexpr int hearts = 2;
    GameBuilderZandlerSettings* mole = nullptr;
    UIPopupZandlerBehaviour* popup = nullptr;
};

// The stall in the town shows one of its three moles, chosen as the town is built, and keeps it.
TEST_F(ZandlerPopupTest, TheStallInTheTownShowsOneOfItsMolesAndKeepsIt) {
    const auto up = [] {
        std::vector<std::string> moles;
        // Active moles are gathered over every stall found, so a single name in the list means one
        // mole up in all, not one for each stall.
        for (const Object* stall : Stage::FindAll("BlockRoot/mole-stall")) {
            for (const Object* part : stall->Children()) {
                if (part->Name().starts_with("mole-") && part->IsActiveSelf()) moles.push_back(part->Name());
            }
        }
        return moles;
    };
    Launch("fairground");
    Play("town\nwait 1");
    const std::vector<std::string> first = up();
    ASSERT_EQ(first.size(), 1u);
    Play("wait 10");
    EXPECT_EQ(up(), first);
}

TEST_F(ZandlerPopupTest, AGameScoresWithItsComboAndPaysTheMilestonesReachedOnceWhenTheTimeIsUp) {
    Launch("fairground");
    Play("town");
    Open();
    popup->GameStart();
    EXPECT_EQ(mole->CurrentLife(), 4);
    Play("wait 0.3\nexpect-no ZandlerPopup/Panel/Body/PlayButton\nwait 1");
    ASSERT_TRUE(popup->IsPlaying());

    // Steps at 5, 10 and 20 hits in a row double, treble and quadruple a hit.
    Hits(4);
    // Four single hits make 4 x 120 = 480. The fifth reaches the first step and is itself doubled,
    // which adds 240.
    EXPECT_EQ(popup->Score(), 480);
    Hits(1);
    EXPECT_EQ(popup->Score(), 720) << "the fifth hit counts double";
    Hits(2);
    EXPECT_EQ(popup->Score(), 1200);
    ZLEvents::Wrong();
    EXPECT_EQ(popup->Combo(), 0) << "a wrong hit breaks the combo and keeps the score";
    Hits(1);
    EXPECT_EQ(popup->Score(), 1320);
    Hits(14);  // 120 x 3, then 240 x 5, then 360 x 6
    EXPECT_EQ(popup->Score(), 1320 + 360 + 1200 + 2160);
    Play("wait 0.2\nexpect Combo/Count \"15 COMBO\"");

    const std::string before = Hearts();
    // About 37.5 seconds into the game the warning is still absent, and six seconds later it is
    // there. The play button returns only when the game is over, so waiting for it also waits for
    // the payment. The score stands at 5,040 by then, past the first milestone.
    Play("wait 36\nexpect-no HurryUp\nwait 6\nexpect HurryUp\nuntil ZandlerPopup/Panel/Body/PlayButton 20");
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_EQ(std::stoi(Hearts()), std::stoi(before) + 20) << "milestone 1, 3,600 points, pays 20 hearts";
    Close();
    EXPECT_EQ(std::stoi(Hearts()), std::stoi(before) + 20) << "closing after the end pays nothing more";
}

TEST_F(ZandlerPopupTest, ClosingDuringAGameKeepsTheLifeSpentAndPaysWhatWasReachedOnlyOnce) {
    Launch("fairground");
    Play("town");
    Open();
    popup->GameStart();
    Play("wait 1.2");
    // Twenty hits without a break make 4 x 120 + 5 x 240 + 10 x 360 + 480 = 5,760, enough for the
    // first milestone.
    Hits(20);
    const std::string before = Hearts();
    Close();
    EXPECT_EQ(std::stoi(Hearts()), std::stoi(before) + 20);
    Open();
    EXPECT_EQ(mole->CurrentLife(), 4);
    EXPECT_FALSE(popup->IsPlaying());
    // This outlasts a whole game, so a round that had gone on after the closing would have ended
    // by now and paid a second time.
    Play("wait 65");
    EXPECT_EQ(std::stoi(Hearts()), std::stoi(before) + 20);
    EXPECT_EQ(popup->Score(), 0) << "a showing starts from an empty score";
}

TEST_F(ZandlerPopupTest, ACharacterCanBeHitOnlyOnceItIsUpAndOnlyOnce) {
    Launch("fairground");
    Play("town");
    Open();
    // Gives the character time to finish its first peek, before which it would not be ready.
    Play("wait 1");
    auto* character = popup->Owner().GetInChildren<Developer_ZL_HoleCharacter>();
    ASSERT_NE(character, nullptr);
    int scores = 0;
    ZLEvents::OnGetScore.Subscribe(this, [&](int add) { scores += add; });
    ASSERT_TRUE(character->IsReady()) << "after its first peek";
    // Catch() in the same frame as Up() scores nothing. A quarter of a second later the first call
    // scores, and the second finds the character already caught.
    character->Up();
    character->Catch();
    EXPECT_EQ(scores, 0) << "still rising";
    Play("wait 0.25");
    character->Catch();
    character->Catch();
    EXPECT_EQ(scores, GameBuilderZandlerSettings::hitScore);
    EXPECT_FALSE(character->IsReady());
    Play("wait 0.4");
    EXPECT_TRUE(character->IsReady()) << "down again and free";
}

TEST_F(ZandlerPopupTest, ABasketPressedBetweenRoundsWobblesAndSaysNoButAMissInARoundStaysQuiet) {
    Launch("fairground");
    Play("town");
    Open();
    Play("wait 1");
    int refusals = 0;
    Refusal::OnRefused.Subscribe(this, [&] { ++refusals; });
    auto* character = popup->Owner().GetInChildren<Developer_ZL_HoleCharacter>();
    ASSERT_NE(character, nullptr);
    // The basket that wobbles is two levels above the character, so its position is the one to
    // watch.
    Object& hole = *character->Owner().Parent()->Parent();
    const std::optional<Vec2> point = Pointers::TapPoint(character->Owner());
    ASSERT_TRUE(point);
    const Vec3 place = hole.LocalPosition();
    // The script counts y from the top of the screen and TapPoint from the bottom, so y is turned
    // over: on a screen 1,000 high, 300 becomes 700.
    Play(fmt::format("tap {} {}\nwait 0.1", point->x, Screen::Size().y - point->y));
    EXPECT_EQ(refusals, 1);
    EXPECT_NE(hole.LocalPosition().x, place.x) << "the basket wobbles";
    Play("wait 0.5");
    EXPECT_EQ(hole.LocalPosition(), place) << "and comes back";

    // The events alone open and close a round here. The character is not up, so Catch() is a miss
    // in each case, and only the state of the round decides whether it is refused.
    ZLEvents::GameStart();
    character->Catch();
    EXPECT_EQ(refusals, 1);
    ZLEvents::GameEnd();
    character->Catch();
    EXPECT_EQ(refusals, 2);
}

TEST_F(ZandlerPopupTest, ThePanelOfNoLivesGoesAsSoonAsALifeComesBack) {
    Launch("fairground");
    Play("town");
    GameBuilderZandlerSettings& settings = GameDatabase::Instance->ZandlerSettings();
    // UseLife() returns false once nothing is left, so the loop empties the lives whatever their
    // number.
    while (settings.UseLife()) {
    }
    Open();
    Play("expect ZandlerPopup/Panel/Body/NoLives \"3/3\"\nexpect NoLives/Message \"Next try in\"");
    Play("expect NoLives/Buttons/AdButton\nexpect-no NoLives/Buttons/TicketButton");
    Play("expect-no ZandlerPopup/Panel/Body/PlayButton");  // the card stands in for a button that would do nothing
    settings.ChargeLife(1);
    Play("wait 0.1\nexpect-no ZandlerPopup/Panel/Body/NoLives\nexpect ZandlerPopup/Panel/Body/PlayButton");

    // The poster's road: a life for the ad watched to its end, and one of the day's three charges gone.
    ASSERT_TRUE(settings.UseLife());
    Close();
    Open();
    // The poster has to stay up for 5.5 seconds before it is closed, because an ad closed early
    // pays nothing.
    Play("tap NoLives/Buttons/AdButton\nuntil PosterAd/CloseButton 10\nwait 5.5\ntap PosterAd/CloseButton\nwait 0.5");
    Play("expect-no ZandlerPopup/Panel/Body/NoLives\nexpect ZandlerPopup/Panel/Body/PlayButton");
    // Of the two lives gained in this test only the one from the ad counts against the day's three
    // charges, hence two remain.
    EXPECT_EQ(settings.CurrentLife(), 1);
    EXPECT_EQ(settings.RemainAdCount(), 2);
}

TEST_F(ZandlerPopupTest, TheMilestoneBarFillsToEvenlySpreadMarks) {
    Launch("fairground");
    Play("town");
    Open();
    auto* track = popup->Owner().GetInChildren<UIZLCompleteReward>();
    ASSERT_NE(track, nullptr);
    const float marks[] = {0, 0.125f, 0.375f, 0.625f, 1};
    // The index is the number of milestones reached, so 0 is an empty bar. The first three marks
    // are the middles of their quarters and the fourth is the full bar.
    for (int reached = 0; reached <= 4; ++reached) EXPECT_NEAR(track->FillTarget(reached), marks[reached], 1e-3);
}

}  // namespace
