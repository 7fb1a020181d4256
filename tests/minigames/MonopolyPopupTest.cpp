/*
 * Plays the Monopoly popup in a running game and compares what the settings record at the moment
 * of a throw with what the die, the pawn and the card show seconds later. Open() has to run once
 * the town is reached, since it fills the board and dice pointers that the helpers and tests read.
 * The waits in the play scripts put each check at one stage of the animation, so their lengths
 * depend on its timing.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/monopoly/MonopolyBoard.h"
#include "minigames/monopoly/UIPopupMonopoly.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

namespace {

class MonopolyPopupTest : public GameTest {
protected:
    void Open() {
        PopupManager::Instance->Show(PopupType::Monopoly);
        Play("until MonopolyPopup/Panel/Body/RollPanel\nwait 0.6");
        dice = &GameDatabase::Instance->MonopolySettings();
        // The board is looked up among the open popups, inactive objects included, and again at
        // each opening, so a test that closes and reopens does not rely on the earlier pointer.
        for (const auto& frame : PopupManager::Instance->Popups()) {
            if (auto* found = frame->Owner().GetInChildren<Monopoly>(Inactive::Include)) board = found;
        }
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->Nodes().size(), 24u);
    }
    Vec3 Pawn() const { return board->Owner().Find("Pawn")->Position(); }
    Vec3 NodeTarget(int index) const { return board->Nodes()[index]->Target(); }
    // The pawn stands on a node up to the rounding of its parents' transforms.
    bool PawnOn(int index) const { return glm::distance(Pawn(), NodeTarget(index)) < 1e-3f; }

    GameBuilderMonopolySettings* dice = nullptr;
    Monopoly* board = nullptr;
};

TEST_F(MonopolyPopupTest, AThrowIsSettledAtOnceAndThenShownByTheDieAndThePawn) {
    Launch("fairground");
    Play("town");
    Open();
    EXPECT_TRUE(PawnOn(0));
    board->DiceRoll();
    const int landing = dice->CurrentNodeIndex();
    ASSERT_GT(landing, 0);
    EXPECT_EQ(dice->CurrentLife(), 4) << "the life and the landing are saved as the die leaves the hand";
    Play("wait 0.1\nexpect-no MonopolyPopup/Panel/Body/RollPanel\nexpect-no ResultPanel");
    // The pawn starts on node 0 of 24, so the number thrown equals the landing index: a 5 lands on
    // node 5.
    Play("wait 1.4\nexpect ResultPanel/Number \"" + std::to_string(landing) + "\"");
    EXPECT_TRUE(PawnOn(0)) << "the pawn waits a second after the die rests";
    Play("until MonopolyPopup/Panel/Body/RollPanel 6\nexpect-no ResultPanel");
    EXPECT_TRUE(PawnOn(landing));
    EXPECT_TRUE(board->Nodes()[landing]->IsEntered()) << "the tile under the pawn is lit";
    EXPECT_FALSE(board->Nodes()[0]->IsEntered());
}

TEST_F(MonopolyPopupTest, ClosingWhileThePawnWalksFindsItOnTheLandingNodeNextTime) {
    Launch("fairground");
    Play("town");
    Open();
    board->DiceRoll();
    const int landing = dice->CurrentNodeIndex();
    // The die is at rest by 1.5 seconds and the pawn then holds still for one more, so at 2.6 the
    // walk has begun.
    Play("wait 2.6");
    PopupManager::Instance->AllClose();
    Play("wait 0.5");
    Open();
    EXPECT_TRUE(PawnOn(landing));
    Play("expect MonopolyPopup/Panel/Body/RollPanel\nexpect-no ResultPanel");
    EXPECT_EQ(dice->CurrentLife(), 4) << "nothing of the throw is undone or paid again";
}

TEST_F(MonopolyPopupTest, TheCardOfNoThrowsOpensOnlyOnceTheLastThrowHasArrived) {
    Launch("fairground");
    Play("town");
    GameBuilderMonopolySettings& settings = GameDatabase::Instance->MonopolySettings();
    // Four of the five lives go here, which leaves exactly one for the throw below.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(settings.UseLife(0, 0));
    Open();
    board->DiceRoll();
    EXPECT_EQ(dice->CurrentLife(), 0);
    Play("wait 0.5\nexpect-no MonopolyPopup/Panel/Body/NoLives");
    Play(
        "until MonopolyPopup/Panel/Body/NoLives 6\nexpect NoLives/Count \"3/3\"\nexpect NoLives/Message \"Next throw "
        "in\"");
    Play("expect NoLives/Buttons/AdButton\nexpect-no NoLives/Buttons/TicketButton");
    Play("expect-no MonopolyPopup/Panel/Body/RollPanel");  // the card stands in for a button that would do nothing
    settings.ChargeLife(1);
    Play("wait 0.1\nexpect-no MonopolyPopup/Panel/Body/NoLives\nexpect MonopolyPopup/Panel/Body/RollPanel");
}

TEST_F(MonopolyPopupTest, TheLapBarFillsToTheMarkOfTheHighestRewardReached) {
    Launch("fairground");
    Play("town");
    Open();
    auto* track = board->Owner().Parent()->Parent()->GetInChildren<UIMonopolyCompleteReward>();
    ASSERT_NE(track, nullptr);
    const float marks[] = {0, 0.125f, 0.375f, 0.625f, 1};
    // Index -1 means that no reward is reached, hence the shift by one into marks. A reward's mark
    // is the middle of its quarter of the bar, 0.25 + 0.125 = 0.375 for index 1, but the last one
    // fills the bar.
    for (int index = -1; index <= 3; ++index) EXPECT_NEAR(track->FillTarget(index), marks[index + 1], 1e-3);
}

}  // namespace
