/*
 * Checks how the manager pairs blocks that send a townsperson with blocks or break points that
 * want one, and how the spawned walkers behave until they are gone. Adding a caller or an offer to
 * the manager tries to pair them at once; what finds no partner stays in its lists. A pair becomes
 * a walker under the area object, so Walkers counts the area's children. The last test covers
 * strollers, which a block sends out by itself at intervals.
 */
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "world/blocks/BlockComponents.h"
#include "world/people/BreakPoint.h"
#include "world/people/RoomWorldNPC.h"
#include "world/people/WorldNPC.h"
#include "world/people/WorldNPCManager.h"

namespace {

// Blocks made in the test; each sends the same townsperson on a two-point route.
class WorldNPCTest : public EngineTest, public Tracked {
protected:
    WorldNPCTest() {
        AddContent("Templates/Test/Walker.json", R"({ "name": "Walker", "WorldNPC": {} })");
        AddContent("Templates/Test/Resting.json", R"({ "name": "Resting", "RoomWorldNPC": {} })");
        AddContent("Templates/Test/Person.json", R"({ "name": "Person", "NPCRoot": {} })");
        Spawn(R"({ "name": "People", "WorldNPCManager": { "worldNPCPrefab": "Templates/Test/Walker",
                                                          "roomWorldNPCPrefab": "Templates/Test/Resting" } })");
        manager = WorldNPCManager::Instance;
        area = &Spawn(R"({ "name": "Area", "WorldNPCArea": {} })");
        npc.RootPrefab = Assets::Find<Template>("Templates/Test/Person");
        // Half a unit a frame, so the one-unit route takes two frames and hardly adds to the
        // waiting times measured below.
        npc.MoveSpeed = 30;
        route.Waypoints = {Vec3(0), Vec3(1, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            // IDs are one above the index, which is why the pairing test subtracts one to get back
            // to it.
            blocks[i].ID = i + 1;
            blocks[i].GameNPC = &npc;
        }
    }
    // Calls are appended to the block, so a test that uses a block again has to clear its
    // NPCCallWaypoints first.
    GameBlock& Offering(int i, const std::vector<int>& serves) {
        GameBlock& block = blocks[i];
        block.UseNPCCall = true;
        for (int to : serves) block.NPCCallWaypoints.push_back({.CallBlock = &blocks[to], .WaypointTemplate = &route});
        return block;
    }
    std::size_t Walkers() const { return area->Children().size(); }

    WorldNPCManager* manager = nullptr;
    Object* area = nullptr;
    GameNPC npc;
    WaypointTemplate route;
    GameBlock blocks[4];
};

TEST_F(WorldNPCTest, OneVisitIsPairedPerCallAndTheOthersKeepWaiting) {
    struct Case {
        const char* name;
        std::vector<int> calling;
        std::vector<std::pair<int, std::vector<int>>> offering;
        std::vector<int> fromLeft, toLeft;
    };
    // The numbers are indexes into blocks. In the first case blocks 0, 0 and 1 call and block 2
    // serves only 1: that pair goes, no offer is left, and block 0 remains listed once although it
    // called twice.
    const std::vector<Case> cases{
        {"the second caller is served, the first listed once", {0, 0, 1}, {{2, {1}}}, {}, {0}},
        {"the first offer goes", {0}, {{2, {0}}, {3, {0}}}, {3}, {}},
        {"a block that sends nobody is not offered", {0}, {{2, {}}}, {}, {0}},
    };
    for (const Case& c : cases) {
        // Empties the waiting lists, so no caller or offer of one case can be paired in the next.
        manager->Init();
        for (GameBlock& block : blocks) block.NPCCallWaypoints.clear();
        for (int to : c.calling) manager->AddCallBlock(blocks[to]);
        for (const auto& [from, serves] : c.offering) {
            GameBlock& block = Offering(from, serves);
            // Offering has just switched the flag on; a block with nobody to send gets it switched
            // off again before it is added.
            if (serves.empty()) block.UseNPCCall = false;
            manager->AddNPCBlock(block);
        }
        std::vector<int> fromLeft, toLeft;
        for (GameBlock* block : manager->FromBlocks()) fromLeft.push_back(block->ID - 1);
        for (GameBlock* block : manager->ToBlocks()) toLeft.push_back(block->ID - 1);
        EXPECT_EQ(fromLeft, c.fromLeft) << c.name;
        EXPECT_EQ(toLeft, c.toLeft) << c.name;
    }
}

TEST_F(WorldNPCTest, AVisitorStaysInsideTenToFourteenSecondsThenLetsProductionGoOnAndIsOfferedAgainAfterHome) {
    int leaves = 0, enters = 0;
    blocks[0].OnBlockNPCLeaved.Subscribe(this, [&] { ++leaves; });
    blocks[0].OnBlockEnter.Subscribe(this, [&] { ++enters; });
    manager->AddCallBlock(blocks[0]);
    manager->AddNPCBlock(Offering(1, {0}));
    ASSERT_EQ(Walkers(), 1u);
    WorldNPC& walker = area->Children().front()->Require<WorldNPC>();
    EXPECT_EQ(walker.State(), 1);
    Frames(5);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(walker.Root()->Owner().IsActiveSelf());
    // Together with the five frames before, this is still under the shortest stay of 10 seconds.
    // The next wait brings the time inside past 14, the longest.
    Wait(9.8f);
    EXPECT_EQ(leaves, 0);
    Wait(4.2f);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(walker.State(), 2);
    EXPECT_TRUE(manager->FromBlocks().empty());
    Wait(1 + 9.2f);
    EXPECT_THAT(manager->FromBlocks(), testing::ElementsAre(&blocks[1]));
    // The block is offered again before the walker object has left the area; that takes one more
    // frame.
    Frames();
    EXPECT_EQ(Walkers(), 0u);
}

TEST_F(WorldNPCTest, ABreakPointTakesTheFirstWaitingCharacterOfItsBlocksInItsOwnOrder) {
    GameBreakPoint first, second;
    first.CallBlocks = {{.Block = &blocks[0], .WaypointTemplate = &route}};
    // C stands before B in this list, and that order decides at the end of the test which guest is
    // taken.
    second.CallBlocks = {{.Block = &blocks[2], .WaypointTemplate = &route},
                         {.Block = &blocks[1], .WaypointTemplate = &route}};
    // The manager lists these by address, so they have to outlive their time in its lists.
    WorldNPCManager::RoomWorldNPCData fromB{&blocks[1], &npc}, fromC{&blocks[2], &npc};
    manager->AddBreakPoint(first);
    manager->AddBreakPoint(second);
    manager->AddRoomNPC(fromB);
    EXPECT_THAT(manager->BreakPoints(), testing::ElementsAre(&first)) << "only the second serves B";
    EXPECT_TRUE(manager->RoomWorldNPCs().empty());
    ASSERT_EQ(Walkers(), 1u);
    manager->AddRoomNPC(fromC);
    // Added twice on purpose: the list must still hold it once.
    manager->AddRoomNPC(fromC);
    EXPECT_THAT(manager->RoomWorldNPCs(), testing::ElementsAre(&fromC)) << "the first break point does not serve C";
    // B is first among the waiting guests, but the break point names C first, so C is found.
    EXPECT_EQ(WorldNPCManager::FindRoomWorldNPC(second, {&fromB, &fromC}), &fromC) << "the break point's order";
}

TEST_F(WorldNPCTest, ARestingCharacterStaysItsBreakTimeWalksBackAndFreesThePointBeforeAskingAgain) {
    GameBreakPoint bench;
    bench.BreakTime = 20;
    // Equal limits fix the random delay at 3 seconds, so the waits of 2.9 and then 0.2 fall on
    // either side of it.
    bench.StartDelayMin = bench.StartDelayMax = 3;
    bench.CallBlocks = {{.Block = &blocks[0], .WaypointTemplate = &route}};
    WorldNPCManager::RoomWorldNPCData guest{&blocks[0], &npc};
    Object& point = Spawn(R"({ "name": "BreakPoint" })");
    point.Add<BreakPoint>().Init(bench);
    manager->AddRoomNPC(guest);
    Wait(2.9f);
    EXPECT_EQ(Walkers(), 0u) << "the point is free only after its first delay";
    Wait(0.2f);
    ASSERT_EQ(Walkers(), 1u);
    RoomWorldNPC& resting = area->Children().front()->Require<RoomWorldNPC>();
    Wait(1);
    EXPECT_EQ(resting.State(), 1);
    EXPECT_TRUE(resting.Root()->Owner().IsActiveSelf()) << "it stays in sight at the point";
    // With the second before, this makes 20.5 seconds, just past the break time of 20, so the
    // guest is on its way back.
    Wait(19.5f);
    EXPECT_EQ(resting.State(), 2);
    Wait(1);
    EXPECT_FALSE(resting.Root()->Owner().IsActiveSelf());
    EXPECT_TRUE(manager->RoomWorldNPCs().empty());
    // Long enough for the point's delay of 3 seconds to pass again. Both lists are then empty
    // because guest and point have been paired anew, not because they were forgotten.
    Wait(3);
    EXPECT_TRUE(manager->BreakPoints().empty()) << "the same pair set off again at once";
    EXPECT_TRUE(manager->RoomWorldNPCs().empty());
    Frames();
    EXPECT_EQ(Walkers(), 1u);
}

TEST_F(WorldNPCTest, WithoutAnAreaNobodyIsSpawnedAndAPasserByGoesAtItsGoal) {
    manager->SpawnNPC(npc, route);
    Frames(5);
    EXPECT_EQ(Walkers(), 0u);

    area->Destroy();
    // The destroyed area is gone after this frame, so the pointer, and Walkers with it, must not
    // be used from here on.
    Frames();
    EXPECT_EQ(manager->SpawnNPC(npc, route), nullptr);
    EXPECT_EQ(manager->SpawnNPC(blocks[0]), nullptr);
}

TEST_F(WorldNPCTest, ABlockThatStoodBeforeTheTownOpenedHasItsStrollerOutAtOnceAndTheNextOneInItsTime) {
    // A stroll of 20 units at 1 a second: where the stroller stands says how long ago it set off.
    WaypointTemplate stroll;
    stroll.Waypoints = {Vec3(0), Vec3(20, 0, 0)};
    npc.MoveSpeed = 1;
    GameBlock& block = blocks[0];
    block.UseSubNPC = true;
    block.SubNPC = &npc;
    block.SubNPCWaypoint = &stroll;
    // At 1 unit a second from x = 0, the position is also the number of seconds since the stroller
    // set off.
    const auto strollerX = [this] { return area->Children().front()->Find("Person")->Position().x; };

    // Bought and built now: the first stroll comes after the first wait, 30 to 50 seconds on.
    Object& built = Spawn(R"({ "name": "Built" })");
    // The last argument tells whether the block stood before the town opened: false here, true in
    // the loop below.
    built.Add<BlockInOutBehaviour>().Init(block, built, nullptr, false);
    Wait(29.9f);
    EXPECT_EQ(Walkers(), 0u);
    // Removed before its first stroller is due, so that one cannot be counted in the loop.
    built.Destroy();
    Frames();

    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Object& standing = Spawn(R"({ "name": "Standing" })");
        standing.Add<BlockInOutBehaviour>().Init(block, standing, nullptr, true);
        ASSERT_EQ(Walkers(), 1u) << "out as the town opens";
        const float setOff = strollerX();
        EXPECT_GT(setOff, 0) << "part way along, not at the door";
        EXPECT_LT(setOff, 20);
        Frames();
        EXPECT_GT(strollerX(), setOff) << "and walking on";

        // Starts at one frame for the Frames() call above, as setOff was read before it.
        float waited = 1 / 60.0f;
        for (; waited < 60 && Walkers() == 1; waited += 0.1f) Wait(0.1f);
        // A stroller first seen at x = 5 has 15 seconds left, so setOff + waited comes to 20
        // wherever it started.
        EXPECT_NEAR(setOff + waited, 20, 0.2f) << "it walks the rest of its way";
        // waited runs on from the first loop, so setOff + waited is now the time between the two
        // departures. Steps of 0.1 s explain the margin of 0.2 on the limits below.
        for (; waited < 60 && Walkers() == 0; waited += 0.1f) Wait(0.1f);
        ASSERT_EQ(Walkers(), 1u);
        EXPECT_LT(strollerX(), 0.2f) << "the next one sets off from the door";
        EXPECT_GE(setOff + waited, 29.8f) << "30 to 50 seconds after the first set off";
        EXPECT_LE(setOff + waited, 50.2f);
        // They draw nothing of the chance that the rules draw on.
        const float next = Random::Value();
        // Seeding again and drawing once gives the first value after the seed. It equals next only
        // if nothing drew from the shared generator while the strollers were spawned, timed and
        // walked.
        Random::Seed(seed);
        EXPECT_EQ(next, Random::Value());
        standing.Destroy();
        // Walkers belong to the area, not to the block, so they are removed separately; otherwise
        // the next seed would start with one too many.
        for (Object* walker : area->Children()) walker->Destroy();
        Frames();
    }
}

}  // namespace
