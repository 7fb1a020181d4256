/*
 * Runs the room code against a small room built from templates written in the fixture, and against
 * the rooms and blocks of the content database. Some tests place pieces straight into the
 * fixture's room, while others go through the save and the room manager and then compare what is
 * shown with what is stored. The last test drives the animation helpers by hand, without a room.
 * The stage, the managers and the save are shared state, so the order of saving, spawning and
 * running frames matters throughout. Random draws are checked over many rounds by their range or
 * their set of results.
 */
#include <set>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/templates/InstallationTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "support/DatabaseFixture.h"
#include "world/people/WorldNPCManager.h"
#include "world/rooms/AIMovement.h"
#include "world/rooms/BlockRoomBehaviours.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomAnimation.h"
#include "world/rooms/RoomEntity.h"
#include "world/rooms/RoomManager.h"

namespace {

// A room of the test's own: a floor from x -5 to 5 and y -3 to 1, and a table in its middle whose footprint blocks
// x -1 to 1 and y -1.5 to -0.5. Pieces and a walker are installation templates written in the test.
class RoomTest : public DatabaseFixture {
protected:
    // The room's template has to be registered before Spawn extends it, and the database is loaded
    // first because the test's room is spawned beside the RoomManager. The floor's collider is
    // centred at y -1 and 4 high, which gives y -3 to 1.
    RoomTest() : DatabaseFixture({}) {
        AddContent("Templates/Test/Room.json", R"({ "name": "Room", "Room": { "notWalkableArea": "NotWalkable" },
            "NavigationSurface": { "floor": "Floor", "obstacles": "NotWalkable", "cellSize": 0.05, "margin": 0.2 },
            "children": [ { "name": "Floor", "position": [0, -1], "BoxCollider": { "size": [10, 4] } },
                          { "name": "NotWalkable" } ] })");
        AddContent("Templates/Test/Root.json", R"({ "name": "Piece", "InstallationRoot": {} })");
        AddContent("Templates/Test/CharacterRoot.json", R"({ "name": "Character", "InstallationNPCRoot": {} })");
        AddContent("Templates/Test/Table.json", R"({ "name": "Table", "BoxCollider": { "size": [2, 1] } })");
        AddContent("Templates/Test/Body.json", R"({ "name": "Body" })");
        // Hop can start from any state through Build and falls back to Idle by itself after half a
        // second. Idle and Walk follow the Speed parameter.
        AddContent("Animations/Test/hop.json", R"({ "class": "AnimatorController",
            "states": { "Idle": { "to": { "Walk": "Speed > 0" } }, "Walk": { "to": { "Idle": "Speed == 0" } },
                        "Hop": { "length": 0.5, "to": { "Idle": "end" } } },
            "any": { "Hop": "Build" } })");
        LoadDatabase(R"({ "name": "Rooms", "RoomManager": {} })");
        room = Spawn(R"({ "extends": "Templates/Test/Room" })").Get<Room>();
        Piece(table, "Templates/Test/Table");
        // This flag decides the parent: the piece goes under the room's NotWalkable child, the one
        // that the navigation surface reads its obstacles from. Without it the wanderer would have
        // no table to walk around.
        table.NotWalkable = true;
        table.InstallPosition = Vec3(0, -1, 0);
    }

    // Fills in the two prefabs a piece is made of: the root that carries the behaviour and the
    // visual that hangs under it. Position, flags and animator are left to the caller.
    static void Piece(InstallationTemplate& piece, std::string_view visual) {
        piece.RootPrefab = Assets::Find<Template>("Templates/Test/Root");
        piece.VisualPrefab = Assets::Find<Template>(visual);
    }

    // A walker is an ordinary piece with an agent. WalkRadius bounds how far from its install
    // position it may go, and WalkDelay holds the shortest and the longest pause, here 0.5 and 1.5
    // seconds.
    static void Walker(InstallationTemplate& walker, Vec3 at) {
        Piece(walker, "Templates/Test/Body");
        walker.InstallPosition = at;
        walker.UseNavMeshAgent = true;
        walker.NavMeshAgentSpeed = 2;
        walker.NavMeshAgentAcceleration = 8;
        walker.NavMeshAgentRadius = 0.3f;
        walker.WalkRadius = 4;
        walker.WalkDelay = Vec2(0.5f, 1.5f);
    }

    // Points at a room that lives on the stage; the fixture does not own it.
    Room* room = nullptr;
    InstallationTemplate table;
};

// InstallPosition is where the visual ends up and Position is the visual's offset within the root,
// so the root stands at their difference: (3, 2) less (0.5, 1) is (2.5, 1). The table differs from
// the lamp in its NotWalkable flag and so gets another parent.
TEST_F(RoomTest, APieceStandsItsVisualAtTheInstallPositionAndFurnitureGoesUnderTheNotWalkableArea) {
    InstallationTemplate lamp;
    Piece(lamp, "Templates/Test/Body");
    lamp.Position = Vec3(0.5f, 1, 0);
    lamp.InstallPosition = Vec3(3, 2, 0);
    lamp.Animator = Assets::Find<AnimatorController>("Animations/Test/hop");
    Object& placed = *room->AddInstallation(lamp, true);
    InstallationRoot& root = placed.Require<InstallationRoot>();
    EXPECT_EQ(placed.Position(), Vec3(2.5f, 1, 0));
    EXPECT_EQ(root.Visual()->Position(), Vec3(3, 2, 0));
    EXPECT_EQ(placed.Parent(), &room->Owner());
    // One frame is enough for the animator to take up the build, and Hop lasts half a second, so
    // it is still playing at the check.
    Frames(1);
    EXPECT_TRUE(root.GetAnimator()->IsIn("Hop")) << "a placed piece plays its build";

    lamp.InstallScale = Vec3(2);
    EXPECT_EQ(room->AddInstallation(lamp, true)->Position(), Vec3(2.5f, 1, 0)) << "the offset ignores the scale";
    EXPECT_EQ(room->AddInstallation(table, true)->Parent(), &room->NotWalkableArea());
}

// Follows one walker frame by frame and holds it to three limits: the floor, the table's footprint
// and the distance from home. The changes of IsMoving mark where a walk starts and ends.
TEST_F(RoomTest, AWandererPausesWalksToTheFloorNearHomeAndNeverEntersTheFurnitureOrLeavesTheFloor) {
    // A fixed seed makes the pauses and targets the same in each run, so a failure can be
    // repeated.
    Random::Seed(7);
    room->AddInstallation(table, true);
    InstallationTemplate walker;
    Walker(walker, Vec3(-3, -1, 0));
    Object& placed = *room->AddInstallation(walker, false);
    AIMovement& movement = placed.Require<AIMovement>();
    NavigationAgent& agent = placed.Require<NavigationAgent>();
    // The first pause is already drawn when the piece is placed, before a single frame has run.
    EXPECT_GE(movement.Timer(), 0.5f);
    EXPECT_LE(movement.Timer(), 1.5f);
    EXPECT_EQ(movement.StartPosition(), Vec3(-3, -1, 0));

    int walks = 0, stops = 0;
    bool wasMoving = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frames(1);
        const Vec3 at = placed.Position();
        ASSERT_TRUE(at.x >= -5 && at.x <= 5 && at.y >= -3 && at.y <= 1) << "off the floor at " << at.x << ", " << at.y;
        ASSERT_FALSE(at.x > -1 && at.x < 1 && at.y > -1.5f && at.y < -0.5f) << "inside the table at " << at.x;
        // A target is drawn up to WalkRadius, 4 units, from home and may then shift by up to
        // sampleDistance to reach the floor. The last hundredth absorbs rounding.
        ASSERT_LE(glm::distance(Vec2(at), Vec2(-3, -1)), 4 + AIMovement::sampleDistance + 0.01f);
        if (movement.IsMoving() && !wasMoving) ++walks;
        // The frame in which moving turns to standing is the one where the arrival can be checked:
        // the remaining distance is within the stopping distance, a new pause has been drawn, and
        // the walker stands exactly on its target in x and y.
        if (!movement.IsMoving() && wasMoving) {
            ++stops;
            EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance) << "it stops on arrival";
            EXPECT_GE(movement.Timer(), 0.5f);
            EXPECT_LE(movement.Timer(), 1.5f);
            EXPECT_EQ(Vec2(placed.Position()), Vec2(movement.MovePosition())) << "and stands where it was going";
        }
        wasMoving = movement.IsMoving();
    }
    EXPECT_GT(walks, 10) << "it keeps wandering";
    // The loop may end in the middle of a walk, so one start may lack its stop.
    EXPECT_GE(stops, walks - 1);
}

// Home is at (40, 40) and the radius is 1, while the floor ends at x 5 and y 1, so no draw comes
// near it. Pauses of at most 1.5 seconds leave time for at least six draws in the ten seconds, and
// after each the walker has to pause again rather than set off.
TEST_F(RoomTest, AWandererWithNoFloorNearItsDrawsPausesAgain) {
    InstallationTemplate walker;
    Walker(walker, Vec3(40, 40, 0));
    walker.WalkRadius = 1;
    Object& placed = *room->AddInstallation(walker, true);
    Wait(10);
    EXPECT_FALSE(placed.Require<AIMovement>().IsMoving());
    EXPECT_EQ(placed.Position(), Vec3(40, 40, 0));
}

// Equips an unknown id next to a known one for both people and pieces, and an unknown theme. What
// is shown has to leave the unknown ids out, while the save has to keep them in their order.
TEST_F(RoomTest, TheRoomSkipsSavedIdsTheContentLacksAndKeepsThemAndShowsTheStartThemeForAnUnknownOne) {
    GameRoom& salon = Database().Rooms().Get(1);
    salon.EquipTheme(9999);
    // The unknown id comes first, so a room that gave up at it would show nobody and fail below.
    User().EquipRoomCharacter(1, 9998);
    User().EquipRoomCharacter(1, 1);
    const GameRoomTheme& start = *salon.StartTheme();
    User().EquipRoomDecoration(start.ID, 9997);
    User().EquipRoomDecoration(start.ID, 1);

    // The shown theme falls back to the start theme, but the stored id is untouched: it still
    // reads 9999 at the end.
    EXPECT_EQ(salon.ShownTheme(), &start);
    // The room is built only now, after the save is set up, because Spawn reads what is equipped
    // at that moment.
    Object& made = salon.RoomPrefab->Instantiate();
    made.Require<Room>().Spawn(salon);
    // A character's root also counts as an InstallationRoot, so the total further down is three:
    // the shell, the known piece and this one person.
    const auto people = made.GetAllInChildren<InstallationNPCRoot>();
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0]->Npc(), Database().RoomCharacters().Get(1).WorldNPC);
    // The shell and the one known piece.
    EXPECT_EQ(made.GetAllInChildren<InstallationRoot>().size(), 3u);
    EXPECT_EQ(salon.EquipCharacterIds(), (std::vector<int>{9998, 1})) << "the unknown id stays in the save";
    EXPECT_EQ(start.EquipDecorationIds(), (std::vector<int>{9997, 1}));
    EXPECT_EQ(salon.EquipThemeId(), 9999);
}

// Equips the same piece and the same character twice. The second round must change neither the
// room nor the save, so the count grows by two and not by four, and both lists hold a single 1.
TEST_F(RoomTest, PlacingOnceSavesOnceAndShowsTheNewPieceOnceInTheRunningRoom) {
    GameRoom& salon = Database().Rooms().Get(1);
    RoomManager& manager = *RoomManager::Instance;
    // OpenRoom chooses the room and SpawnRoom builds it; SpawnedRoom is dereferenced right after,
    // so both have to come first.
    manager.OpenRoom(salon);
    manager.SpawnRoom();
    Room& built = *manager.SpawnedRoom();
    const std::size_t before = built.Owner().GetAllInChildren<InstallationRoot>().size();
    GameRoomDecoration& basin = Database().RoomDecorations().Get(1);
    GameRoomCharacter& stylist = Database().RoomCharacters().Get(1);
    for (int i = 0; i < 2; ++i) {
        manager.EquipDecoration(basin);
        manager.EquipCharacter(stylist);
    }
    EXPECT_EQ(built.Owner().GetAllInChildren<InstallationRoot>().size(), before + 2);
    EXPECT_EQ(salon.ShownTheme()->EquipDecorationIds(), std::vector<int>{1});
    EXPECT_EQ(salon.EquipCharacterIds(), std::vector<int>{1});
    EXPECT_TRUE(manager.IsEquippedDecoration(basin));
    EXPECT_TRUE(manager.IsEquippedCharacter(stylist));
    EXPECT_TRUE(manager.IsEquippedTheme(*salon.ShownTheme()));
}

// Three people can wait in 3 x 2 x 1 = 6 orders. Twelve seeds have to produce at least two of
// them, which a fixed order would fail.
TEST_F(RoomTest, ABlocksOwnedCharactersWaitForARestInTheTownInAFreshOrderEachTime) {
    GameBlock& salon = Database().Blocks().Get(2);
    // A price of 0 makes the purchase independent of the balance.
    for (int id : {1, 2, 3}) ASSERT_TRUE(User().BuyRoomCharacter(id, 1, "0"));
    Spawn(R"({ "name": "People", "WorldNPCManager": { "worldNPCPrefab": "Templates/Town/People/Walker",
        "roomWorldNPCPrefab": "Templates/Town/People/RoomWalker" } })");
    std::set<std::vector<GameNPC*>> orders;
    for (int seed = 0; seed < 12; ++seed) {
        Random::Seed(seed);
        // Each round starts from a freshly initialised manager, because the check expects exactly
        // three waiting, not three on top of the last round's.
        WorldNPCManager::Instance->Init();
        Object& look = Spawn(R"({ "name": "Look" })");
        BlockRoomCharacterBehaviour& characters = look.Add<BlockRoomCharacterBehaviour>();
        characters.Init(salon);
        ASSERT_EQ(characters.HasRoomCharacters().size(), 3u);
        ASSERT_EQ(WorldNPCManager::Instance->RoomWorldNPCs().size(), 3u) << "with no bench free, all three wait";
        std::vector<GameNPC*> order;
        // The order is kept as the people's pointers, which stay the same between rounds because
        // the database owns them, while the waiting entries are made anew.
        for (const auto* waiting : WorldNPCManager::Instance->RoomWorldNPCs()) order.push_back(waiting->npc);
        orders.insert(order);
        WorldNPCManager::Instance->Init();
        look.Destroy();
        Frames(1);
    }
    EXPECT_GT(orders.size(), 1u);

    GameBlock& mill = Database().Blocks().Get(1);
    Object& look = Spawn(R"({ "name": "Look" })");
    look.Add<BlockRoomCharacterBehaviour>().Init(mill);
    EXPECT_TRUE(WorldNPCManager::Instance->RoomWorldNPCs().empty()) << "a block without a room sends nobody";
}

// Spawning an entity removes the one with the same id from the manager's list and from the stage.
// The match is by id and not by type: a RoomBg with id 5 displaces a RoomDeco with id 5, and the
// RoomNPC with id 6 stays.
TEST_F(RoomTest, ARoomEntityTakesOutTheOneOfItsIdThatTheManagerHolds) {
    // A reference to the manager's own list, so the removals made by the entities show up here.
    std::vector<RoomEntity*>& items = RoomManager::Instance->RoomItems();
    RoomDeco& first = Spawn(R"({ "name": "First", "RoomDeco": {} })").Require<RoomDeco>();
    RoomNPC& other = Spawn(R"({ "name": "Other", "RoomNPC": {} })").Require<RoomNPC>();
    first.Spawn(*room, {.id = 5, .prefabName = "lamp"});
    other.Spawn(*room, {.id = 6});
    // The list is filled by hand since Spawn does not add the entity to it.
    items = {&first, &other};
    RoomBg& second = Spawn(R"({ "name": "Second", "RoomBg": {} })").Require<RoomBg>();
    second.Spawn(*room, {.id = 5});
    EXPECT_EQ(items, std::vector<RoomEntity*>{&other}) << "it does not add itself";
    // The displaced object is gone after this frame, so it is looked up by name and the reference
    // to it is not used again.
    Frames(1);
    EXPECT_TRUE(Stage::FindAll("First").empty());
    EXPECT_EQ(second.Data().id, 5);
    other.Owner().Destroy();
    Frames(1);
    EXPECT_TRUE(items.empty()) << "an entity that goes leaves the list";
}

// Builded(true) stands for a block restored at the start and Builded(false) for one finished
// during play. Only the second may raise the banner and the unlock event.
TEST_F(RoomTest, ARoomOpensWithABannerOnlyWhenTheBlockItWaitsForIsBuiltDuringPlay) {
    GameBlock& teaGarden = Database().Blocks().Get(7);
    GameBlock& bakery = *teaGarden.RoomOpenRequirementBlock;
    ASSERT_TRUE(teaGarden.UseRoomOpenRequirement);
    struct Listener : Tracked {
    } listener;
    std::vector<std::string> banners;
    int unlocks = 0;
    UnlockAlertEvents::OnUnlockAlert.Subscribe(&listener,
                                               [&](Sprite*, const std::string& text) { banners.push_back(text); });
    teaGarden.GameRoom->OnRoomUnlocked.Subscribe(&listener, [&] { ++unlocks; });
    Object& look = Spawn(R"({ "name": "Look" })");
    look.Add<BlockRoomBehaviour>().Init(teaGarden);
    bakery.Builded(true);
    EXPECT_TRUE(banners.empty()) << "a bakery rebuilt at the start announces nothing";
    bakery.Builded(false);
    EXPECT_EQ(banners, std::vector<std::string>{"Tea room"});
    EXPECT_EQ(unlocks, 1);
    // The unlock comes from the behaviour on this object, so once it is destroyed another build of
    // the bakery must leave the count at 1.
    look.Destroy();
    Frames(1);
    bakery.Builded(false);
    EXPECT_EQ(unlocks, 1) << "a block that is gone hears nothing";
}

// A controller that uses the parameters, so that the animator keeps what the behaviours set.
constexpr std::string_view counting = R"({ "class": "AnimatorController",
    "states": { "Idle": { "to": { "Other": "Variant == 9 || Next == 9" } }, "Other": {} } })";

// Calls the helpers' enter, update and exit steps directly, with times chosen by the test, so no
// frames have to run.
TEST_F(RoomTest, AnimationHelpersDrawTheirNumbersFromTheirLists) {
    // The controller leaves Idle on a 9, and none of the lists below holds a 9, so it stays put
    // and simply stores the parameters.
    AddContent("Animations/Test/counting.json", counting);
    Object& look = Spawn(R"({ "name": "Look" })");
    Animator& animator = look.Add<Animator>(Assets::Find<AnimatorController>("Animations/Test/counting"));
    Random::Seed(3);

    AnimationRandom pick;
    pick.parameter = "Variant";
    pick.count = 3;
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) {
        pick.OnExit(animator);
        picked.insert(animator.GetInt("Variant"));
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3})) << "from 1 to the count, both included";

    // The timer is the drawn loop count plus 0.9, so counts of 0 and 2 give 0.9 and 2.9. The
    // weights 0 and 1 belong to the values 4 and 5 in that order, which leaves 5 as the sole
    // result.
    RandomStateAnimation state;
    state.useLoop = true;
    state.loopCounts = {0, 2};
    state.useEnter = true;
    state.enterParameter = "Variant";
    state.enterValues = {4, 5};
    state.useEnterPercent = true;
    state.enterPercents = {0, 1};
    std::set<float> timers;
    for (int i = 0; i < 50; ++i) {
        state.OnEnter(animator);
        timers.insert(state.Timer());
        EXPECT_EQ(animator.GetInt("Variant"), 5) << "a value of no weight is never drawn";
    }
    EXPECT_EQ(timers, (std::set<float>{0.9f, 2.9f}));

    // At its time the state either plays on for another round or sets the parameter that leads away.
    state.useLoop = false;
    // With loops off the timer starts at 0.9. A roll equal to currentValue, here 0, means another
    // round and moves the timer to 0.9 + 0.9 = 1.8; a roll of 7 is written to Next instead.
    state.useUpdate = true;
    state.updateParameter = "Next";
    state.updateValues = {0, 7};
    state.currentValue = 0;
    int again = 0, away = 0;
    for (int i = 0; i < 100; ++i) {
        // An earlier pass may have left 7 here, which would break the check that nothing is set
        // before the time.
        animator.SetInt("Next", 0);
        state.OnEnter(animator);
        const int rolled = state.UpdateValue();
        state.OnUpdate(animator, 0.5f);
        EXPECT_EQ(animator.GetInt("Next"), 0) << "nothing before its time";
        state.OnUpdate(animator, 0.9f);
        if (rolled == 0) {
            ++again;
            EXPECT_FLOAT_EQ(state.Timer(), 1.8f);
            EXPECT_EQ(animator.GetInt("Next"), 0);
        } else {
            ++away;
            EXPECT_EQ(animator.GetInt("Next"), 7);
        }
    }
    EXPECT_GT(again, 0);
    EXPECT_GT(away, 0);
}

}  // namespace
