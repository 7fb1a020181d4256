/*
 * Builds tutorial steps, pointers and guides as small JSON scenes in a booted town and checks
 * which of their objects are switched on and which step ids the user's progress holds as cleared.
 * A refresh through the tutorial manager has the steps decide whether they are due. Calls, clicks,
 * block taps, purchases and settings events then complete them, which records the id and moves on
 * the steps and pointers waiting for it. The manager is reached through its static instance, so
 * steps have to be spawned before anything looks them up or refreshes them.
 */
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/products/GameHair.h"
#include "core/events/GameEvents.h"
#include "core/events/TutorialEvents.h"
#include "engine/canvas/Button.h"
#include "tutorial/core/Tutorial.h"
#include "tutorial/core/TutorialController.h"
#include "tutorial/guides/GuideTriggers.h"
#include "tutorial/triggers/BankTutorialCheck.h"
#include "tutorial/triggers/TutorialMultipleTrigger.h"
#include "tutorial/triggers/TutorialTrigger.h"
#include "world/WorldFixture.h"
#include "world/areas/Unopen.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

namespace {

using testing::ElementsAre;

// The town of the world fixture (its salon 900 owned, 901 for sale at 50 coins) and a tutorial of the test's own.
class TutorialTest : public WorldFixture {
protected:
    TutorialTest() { Boot(false); }

    // The steps, each with a child "Shown", below a manager and its controller.
    Object& Steps(std::string_view steps, std::string_view beside = "") {
        // Doubled braces are format escapes; the two single pairs take the steps and what stands
        // beside them. The second follows the Steps object directly, so a non-empty value has to
        // start with its own comma.
        return Spawn(fmt::format(R"({{ "children": [
            {{ "name": "Manager", "GameTutorialManager": {{ "tutorialController": "Steps" }} }},
            {{ "name": "Steps", "TutorialController": {{}}, "children": [ {} ] }}{} ] }})",
                                 steps, beside));
    }
    // Fields land inside the component's braces, while the last argument lands after the "Shown"
    // child and so needs a leading comma, as in the "Go" button below.
    static std::string Step(std::string_view name, std::string_view component, std::string_view fields,
                            std::string_view more = "") {
        return fmt::format(R"({{ "name": "{}", "{}": {{ {} }}, "children": [ {{ "name": "Shown" }}{} ] }})", name,
                           component, fields, more);
    }
    // The path starts at the root returned by Steps, and the result of Find is used unchecked, so
    // the step has to exist under that name.
    static bool Shown(const Object& root, std::string_view step) {
        return root.Find(fmt::format("Steps/{}/Shown", step))->IsActive();
    }
    // For ids known to be held: the result is dereferenced at once. Tests that expect no step ask
    // the manager directly and compare with nullptr.
    static Tutorial& Get(int id) { return *GameTutorialManager::Instance->GetTutorial(id); }
    static void Refresh() { GameTutorialManager::Instance->RefreshTutorial(); }
    // Ids come in the order they were cleared, which the ElementsAre checks rely on.
    static std::vector<int> Cleared() { return User().GetTutorial().clearIds; }
};

// Three steps in a chain, 1 then 2 then 3, where clearing 2 also clears the ids 7 and 8 that have
// no step of their own.
TEST_F(TutorialTest, AStepWaitsForItsPreviousOneThenClearsItselfAndItsGroupAndTheNextOneShowsAtOnce) {
    Object& root =
        Steps(Step("First", "BasicTutorial", R"("id": 1)") + "," +
              Step("Second", "BasicTutorial", R"("id": 2, "usePrev": true, "prevId": 1, "groupIds": [7, 8])") + "," +
              Step("Third", "BasicTutorial", R"("id": 3, "usePrev": true, "prevId": 2)"));
    // Cleared before anyone subscribes, so any 8 heard later can come from the group of step 2
    // alone.
    User().CompleteTutorial(8);
    std::vector<int> told, saved;
    TutorialEvents::OnTutorialComplete.Subscribe(&recorder, [&told](int id) { told.push_back(id); });
    GameEvents::OnTutorialCompleted.Subscribe(&recorder, [&saved](int id) { saved.push_back(id); });
    Refresh();
    EXPECT_TRUE(Shown(root, "First"));
    EXPECT_FALSE(Shown(root, "Second"));

    // Step 2 waits for 1, so this call has to leave the progress as it was, holding just the 8
    // from above.
    Get(2).Complete();
    EXPECT_THAT(Cleared(), ElementsAre(8)) << "a step whose previous one is not cleared cannot complete";

    Get(1).Complete();
    // Completing a cleared step again does nothing: 1 turns up once in the progress and once in
    // each kind of news.
    Get(1).Complete();
    EXPECT_FALSE(Shown(root, "First"));
    EXPECT_TRUE(Shown(root, "Second")) << "within the same call";
    Get(2).Complete();
    // 8 from the setup, then 1, then 2 followed by its group; the group's own 8 is not stored a
    // second time.
    EXPECT_THAT(Cleared(), ElementsAre(8, 1, 2, 7));
    EXPECT_THAT(told, ElementsAre(1, 2, 7, 8)) << "the group is told, cleared before or not";
    EXPECT_THAT(saved, ElementsAre(1, 2, 7)) << "only what is newly saved goes to the game-wide news";
    EXPECT_TRUE(Shown(root, "Third"));
    EXPECT_TRUE(GameTutorialManager::IsClear(7));
    EXPECT_FALSE(GameTutorialManager::IsClear(3));
}

// Step 2 sits on a switched-off object when the controller gathers its steps, so looking it up
// gives the same null as id 42, which no step has.
TEST_F(TutorialTest, OnlyTheStepsActiveAsTheControllerIsSwitchedOnAreHeldAndAnUnknownIdHasNone) {
    Steps(Step("Here", "BasicTutorial", R"("id": 1)") + R"(, { "name": "Away", "active": false,
        "BasicTutorial": { "id": 2 } })");
    EXPECT_NE(GameTutorialManager::Instance->GetTutorial(1), nullptr);
    EXPECT_EQ(GameTutorialManager::Instance->GetTutorial(2), nullptr);
    EXPECT_EQ(GameTutorialManager::Instance->GetTutorial(42), nullptr);
    EXPECT_FALSE(GameTutorialManager::IsClear(1));
}

// Block 901 is the test mint the step names. Its button is a child of the step here, next to
// "Shown".
TEST_F(TutorialTest, ABlockStepHidesItsButtonUntilTheBlockIsBoughtThenAClickClearsItAndTheButtonStays) {
    Object& root = Steps(Step("Build", "BuildBlockTutorial", R"("id": 1, "block": "Database/Blocks/test-mint",
        "button": "Go")",
                              R"(, { "name": "Go", "Button": {} })"));
    Object& go = *root.Find("Steps/Build/Go");
    Refresh();
    EXPECT_FALSE(go.IsActive());
    // Raises the event itself rather than tapping, so the click reaches the step although the
    // button is hidden and the step has to turn it down.
    go.Require<Button>().onClick.Raise();
    EXPECT_TRUE(Cleared().empty()) << "waiting, it cannot be completed";

    // No refresh is called between the purchase and the checks, so the step must react to the
    // purchase by itself.
    Block(901).Buy();
    EXPECT_TRUE(go.IsActive()) << "its purchase has it look again";
    EXPECT_TRUE(Shown(root, "Build"));
    go.Require<Button>().onClick.Raise();
    EXPECT_THAT(Cleared(), ElementsAre(1));
    EXPECT_FALSE(Shown(root, "Build"));
    // A refresh judges the cleared step anew, and this must not put the button back into its
    // hidden waiting state.
    Refresh();
    EXPECT_TRUE(go.IsActive()) << "the button stays once the step is cleared";
}

// Steps 2 and 3 both wait for step 1 and differ in useOpen: with it the waiting step hides its
// button, without it the button is left alone.
TEST_F(TutorialTest, AButtonStepHidesItsButtonWhileWaitingOnlyWhenItOpensIt) {
    Object& root =
        Steps(Step("Prev", "BasicTutorial", R"("id": 1)") + "," +
                  Step("Opens", "ButtonTutorial",
                       R"("id": 2, "usePrev": true, "prevId": 1, "useOpen": true, "button": "Open")") +
                  "," + Step("Keeps", "ButtonTutorial", R"("id": 3, "usePrev": true, "prevId": 1, "button": "Keep")"),
              R"(, { "name": "Open", "Button": {} }, { "name": "Keep", "Button": {} })");
    Refresh();
    EXPECT_FALSE(root.Find("Open")->IsActive());
    EXPECT_TRUE(root.Find("Keep")->IsActive());
    Get(1).Complete();
    EXPECT_TRUE(root.Find("Open")->IsActive());
    // Both steps are due by now, yet a click clears just the step whose button it was, so 3 stays
    // out of the list.
    root.Find("Open")->Require<Button>().onClick.Raise();
    EXPECT_THAT(Cleared(), ElementsAre(1, 2));
    EXPECT_TRUE(root.Find("Open")->IsActive());
}

// The salon 900 is owned from the start, so its step is due at the first refresh; the mint 901 is
// not, so the station step waits.
TEST_F(TutorialTest, TapStepsCompleteOnTheirOwnBlockOnlyAndAStationStepIgnoresASkippedBuild) {
    Object& root = Steps(Step("Bank", "BankTutorial", R"("id": 1, "block": "Database/Blocks/test-salon")") + "," +
                         Step("Station", "StationTutorial", R"("id": 2, "block": "Database/Blocks/test-mint")"));
    Refresh();
    EXPECT_TRUE(Shown(root, "Bank"));
    EXPECT_FALSE(Shown(root, "Station"));
    // The step compares the tapped block with its own, so a tap on 902 must not clear it even
    // though it is due.
    BlockClickBehaviour::BlockClicked(root, Block(902));
    EXPECT_TRUE(Cleared().empty()) << "another block's tap";
    BlockClickBehaviour::BlockClicked(root, Block(900));
    EXPECT_THAT(Cleared(), ElementsAre(1));

    // Owned without the added news: a build from the save changes nothing until the next refresh, a live one does.
    User().TestBlockBuild(901);
    // The flag alone tells the two calls apart. The mint is owned in both, so a step that looked
    // at ownership after every build would already show here.
    Block(901).Builded(true);
    EXPECT_FALSE(Shown(root, "Station"));
    Block(901).Builded(false);
    EXPECT_TRUE(Shown(root, "Station"));
}

// The click comes before the mission is shown and again after it, and only the second one may
// count. The card stands outside the step, beside the Steps object.
TEST_F(TutorialTest, TheSpecialMissionsStepWaitsForTheMissionToShowThenItsButtonClearsIt) {
    Object& root = Steps(Step("Order", "SpecialMissionTutorial", R"("id": 1, "button": "Card",
        "specialMissionSettings": "Database/Settings/SpecialMission_SETTINGS")"),
                         R"(, { "name": "Card", "Button": {} })");
    Refresh();
    Button& card = root.Find("Card")->Require<Button>();
    card.onClick.Raise();
    EXPECT_FALSE(Shown(root, "Order"));
    EXPECT_TRUE(Cleared().empty()) << "the mission is not shown yet";
    // Showing the mission goes through the same settings asset the step names, which is how the
    // step hears of it without a refresh.
    Database().SpecialMissionSettings().Show();
    EXPECT_TRUE(Shown(root, "Order")) << "its showing has the step look again";
    card.onClick.Raise();
    EXPECT_THAT(Cleared(), ElementsAre(1));
}

// No block is set up to lead to the added room, so the step has nothing to wait for and must stay
// hidden instead of failing. The room's id equals that of the salon tapped below, and that tap
// still clears nothing.
TEST_F(TutorialTest, ARoomStepWithNoBlockLeadingToItsRoomIsNeverDue) {
    AddContent("Database/Rooms/test-nowhere.json", R"({ "class": "GameRoom", "ID": 900 })");
    Object& root = Steps(Step("Room", "RoomTutorial", R"("id": 1, "room": "Database/Rooms/test-nowhere")"));
    Refresh();
    EXPECT_FALSE(Shown(root, "Room"));
    BlockClickBehaviour::BlockClicked(root, Block(900));
    EXPECT_TRUE(Cleared().empty());
}

// Step 2 waits for id 9, which is not cleared here. Steps 1 and 3 are ready, and 1 completing
// while the sale is still being raised must not keep 3 from hearing it.
TEST_F(TutorialTest, EveryReadyStepWatchingSalesCompletesOnOneSale) {
    Object& root = Steps(
        Step("Sell", "ProductionSellTutorial", R"("id": 1, "hairSettings": "Database/Settings/Hair_SETTINGS")") + "," +
        Step("AlsoSell", "ProductionSellTutorial", R"("id": 2, "usePrev": true, "prevId": 9,
                              "hairSettings": "Database/Settings/Hair_SETTINGS")") +
        "," +
        Step("SellToo", "ProductionSellTutorial", R"("id": 3, "hairSettings": "Database/Settings/Hair_SETTINGS")"));
    Refresh();
    // Raised on the settings asset the steps name, with a wig from the database as the one sold.
    Database().HairSettings().OnHairSold.Raise(*Database().Hairs().Find(900));
    EXPECT_THAT(Cleared(), ElementsAre(1, 3)) << "the one still waiting for step 9 stays";
    EXPECT_FALSE(Shown(root, "Sell"));
}

// ---- Pointers

TEST_F(TutorialTest, APointerShowsOnlyWhileItsStepIsDueAndATapHidesItAtOnce) {
    // The steps have no button of their own, so the click below can clear step 2 only through the
    // pointer.
    Object& root = Steps(Step("First", "BasicTutorial", R"("id": 1)") + "," +
                         Step("Second", "BasicTutorial", R"("id": 2, "usePrev": true, "prevId": 1)"));
    // Pointers live outside the Steps tree and find their step by id. A path of "." means the
    // object itself, here the one that also carries the Button. The hands start switched on, so a
    // hidden one was hidden by its trigger.
    Object& pointers = Spawn(R"({ "children": [
        { "name": "Press", "Button": {}, "TutorialClickTrigger": { "id": 2, "effetRoot": "Hand", "button": "." },
          "children": [ { "name": "Hand" } ] },
        { "name": "Lost", "TutorialArrowTrigger": { "id": 42, "effetRoot": "Hand" }, "children": [ { "name": "Hand" } ] },
        { "name": "Either", "TutorialMultipleTrigger": { "root": "Hand", "ids": [1, 2] }, "children": [ { "name": "Hand" } ] } ] })");
    Object& hand = *pointers.Find("Press/Hand");
    // Refreshed after the pointers are spawned, so that they are there to follow the steps' state.
    Refresh();
    EXPECT_FALSE(hand.IsActive()) << "its step waits for the first";
    EXPECT_FALSE(pointers.Find("Lost/Hand")->IsActive()) << "an id without a step is never due";
    // This pointer shows while one of its ids is due: 1 now, 2 after 1 is cleared, and neither
    // once both are.
    EXPECT_TRUE(pointers.Find("Either/Hand")->IsActive());

    Get(1).Complete();
    EXPECT_TRUE(hand.IsActive());
    EXPECT_TRUE(pointers.Find("Either/Hand")->IsActive()) << "for its second id";
    // One click does two things: it hides the hand and completes step 2, which in turn hides the
    // other pointer too.
    pointers.Find("Press")->Require<Button>().onClick.Raise();
    EXPECT_FALSE(hand.IsActive());
    EXPECT_THAT(Cleared(), ElementsAre(1, 2));
    EXPECT_FALSE(pointers.Find("Either/Hand")->IsActive());
    EXPECT_TRUE(Shown(root, "First") == false && Shown(root, "Second") == false);
}

// The pointer starts switched off, so its block is handed over before the object has ever been
// active, and builds have to reach it even then.
TEST_F(TutorialTest, ABlocksPointerLooksAgainAtEveryBuildEvenBeforeItWasFirstShown) {
    Steps(Step("OnMint", "BasicTutorial", R"("id": 1)"));
    Object& pointer = Spawn(R"({ "name": "Pointer", "active": false, "BankTrigger": { "root": "Hand", "ids": [1] },
        "children": [ { "name": "Hand" } ] })");
    auto& trigger = pointer.Require<BankTrigger>();
    trigger.Block(&Block(901));
    // Giving the same block twice must leave the pointer working just as after the first time.
    trigger.Block(&Block(901));
    Block(901).Builded(true);
    // The hand starts switched on, so finding it off shows that the build was heard. Its own flag
    // is read because the parent is off throughout.
    EXPECT_FALSE(pointer.Find("Hand")->IsActiveSelf()) << "a block not owned";
    User().TestBlockBuild(901);
    Block(901).Builded(true);
    EXPECT_TRUE(pointer.Find("Hand")->IsActiveSelf());
}

// Arrow carries both checks on one hand: the click check shows it for id 11, and the step check,
// itself of step 1, hides it when the step 2 object is switched off.
TEST_F(TutorialTest, TheBanksArrowShowsWhileItsIdIsOpenAndGoesWhenTheSecondStepsObjectGoes) {
    Object& parts = Spawn(R"({ "children": [
        { "name": "Arrow", "BankTutorialClickCheck": { "id": 11, "arrow": "Hand" },
          "BankTutorialCheck": { "step": 1, "root": "Hand" }, "children": [ { "name": "Hand", "active": false } ] },
        { "name": "First", "BankTutorialCheck": { "step": 1 } },
        { "name": "Second", "BankTutorialCheck": { "step": 2 } } ] })");
    Object& hand = *parts.Find("Arrow/Hand");
    auto& arrow = parts.Find("Arrow")->Require<BankTutorialClickCheck>();
    // Id 11 is not cleared yet, so this switches on the hand that the scene starts switched off.
    arrow.Init(Block(900), true);
    EXPECT_TRUE(hand.IsActiveSelf());
    parts.Find("First")->SetActive(false);
    EXPECT_TRUE(hand.IsActiveSelf()) << "only the second step's going hides the others";
    parts.Find("Second")->SetActive(false);
    EXPECT_FALSE(hand.IsActiveSelf());

    User().CompleteTutorial(11);
    // Switched on by hand first, so that the next Init has something to hide now that 11 is
    // cleared.
    hand.SetActive(true);
    arrow.Init(Block(900), true);
    EXPECT_FALSE(hand.IsActiveSelf()) << "looked at when the bank is built";
}

// ---- Guides

TEST_F(TutorialTest, TheGuideOfABlockListShowsWhileItsFirstBlockNotOwnedCanBeBought) {
    Object& guides = Spawn(R"({ "children": [
        { "name": "Mint", "GuideBlockTrigger": { "root": "Arrow",
            "blocks": [ "Database/Blocks/test-salon", "Database/Blocks/test-mint" ] }, "children": [ { "name": "Arrow" } ] },
        { "name": "Dear", "GuideBlockTrigger": { "root": "Arrow",
            "blocks": [ "Database/Blocks/tea-garden", "Database/Blocks/test-mint" ] }, "children": [ { "name": "Arrow" } ] } ] })");
    const Object& arrow = *guides.Find("Mint/Arrow");
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_FALSE(guides.Find("Dear/Arrow")->IsActive()) << "only the first block not owned counts";
    // Spending 60 of 100 coins leaves 40, below the 50 asked; adding them back covers it again.
    // The guide follows each change without a refresh.
    ASSERT_TRUE(User().UseCurrency(1, "60"));
    EXPECT_FALSE(arrow.IsActive()) << "40 coins do not buy it";
    User().AddCurrency(1, "60");
    EXPECT_TRUE(arrow.IsActive());
    Block(901).Buy();
    EXPECT_FALSE(arrow.IsActive()) << "all of the list is owned";
}

// The same town, its database and progress made but not yet loaded, as in a scene that starts before the boot.
class GuideBeforeTheBootTest : public DatabaseFixture {
protected:
    // The user manager and the database exist, so guides can find them, but nothing has loaded the
    // progress into them.
    GuideBeforeTheBootTest() : DatabaseFixture(WorldFixtureContent::fixture) {
        Spawn(R"({ "children": [ { "name": "User", "UserManager": {} }, { "name": "Data", "GameDatabase": {} } ] })");
    }
};

// Both arrows start switched on, so the guides have to hide them actively. With the progress
// loaded, the same mint and box would show theirs, as the tests around this one check.
TEST_F(GuideBeforeTheBootTest, GuidesWaitForTheSavedProgressAndStayHidden) {
    Object& guides = Spawn(R"({ "children": [
        { "name": "Mint", "GuideBlockTrigger": { "root": "Arrow", "blocks": [ "Database/Blocks/test-mint" ] },
          "children": [ { "name": "Arrow" } ] },
        { "name": "Box", "GuideTreasureBoxFree": { "root": "Arrow",
            "treasureBoxSettings": "Database/Settings/TreasureBox_SETTINGS" }, "children": [ { "name": "Arrow" } ] } ] })");
    EXPECT_FALSE(guides.Find("Mint/Arrow")->IsActive());
    EXPECT_FALSE(guides.Find("Box/Arrow")->IsActive());
}

TEST_F(TutorialTest, TheGuideOfTheFreeBoxShowsUntilTheBoxIsTakenAndHidesAtItsNextShowing) {
    Object& guide = Spawn(R"({ "name": "Box", "GuideTreasureBoxFree": { "root": "Arrow",
        "treasureBoxSettings": "Database/Settings/TreasureBox_SETTINGS" }, "children": [ { "name": "Arrow" } ] })");
    EXPECT_TRUE(guide.Find("Arrow")->IsActive());
    Database().TreasureBoxSettings().UseFree();
    EXPECT_TRUE(guide.Find("Arrow")->IsActive()) << "looked at only when switched on";
    // Switching the guide off and on is what makes it look again; taking the box alone does not
    // reach it.
    guide.SetActive(false);
    guide.SetActive(true);
    EXPECT_FALSE(guide.Find("Arrow")->IsActive());
}

// The sign's lock raises its news with a district's id, and the guide shows its arrow only if that
// id is the orchard's.
TEST_F(TutorialTest, TheGuideOnADistrictsSignFollowsItsOwnDistrictOnly) {
    Object& sign = Spawn(R"({ "name": "Sign", "UnopenLock": {},
        "GuideUnopenLockTrigger": { "root": "Arrow", "openArea": "Database/OpenAreas/orchard", "unopenLock": "." },
        "children": [ { "name": "Arrow", "active": false } ] })");
    auto& lock = sign.Require<UnopenLock>();
    const int orchard = Database().OpenAreas().Get(1).ID;
    lock.OnUnlock.Raise(orchard);
    EXPECT_TRUE(sign.Find("Arrow")->IsActive());
    // News of another district's unlocking hides the arrow rather than leaving it as it was.
    lock.OnUnlock.Raise(orchard + 1);
    EXPECT_FALSE(sign.Find("Arrow")->IsActive());
    // Shown once more first, so that the lock news right after has an arrow to hide.
    lock.OnUnlock.Raise(orchard);
    lock.OnLock.Raise(orchard);
    EXPECT_FALSE(sign.Find("Arrow")->IsActive());
}

}  // namespace
