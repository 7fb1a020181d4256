/*
 * Checks the town's traffic and station in a running game: lane timers, car trips, stops, paying
 * taps and the station's saved run. Cars are partly left to the timers and partly spawned by the
 * tests through the car manager, which puts them under one area where they can be listed. Time is
 * advanced by the play script, so expected moments follow from distance and speed. The last test
 * closes and reopens the game to see what a saved run becomes.
 */
#include <set>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "world/cars/CarRoot.h"
#include "world/cars/WorldCar.h"
#include "world/cars/WorldCarManager.h"
#include "world/station/StationCar.h"

namespace {

class StationTest : public GameTest {
protected:
    void Boot() {
        Launch("traffic");
        Play("town");
    }
    // Lists the cars under the manager's area; a car made on an object elsewhere is not found
    // here.
    static std::vector<WorldCar*> Trips() { return WorldCarManager::Instance->Area()->GetAllInChildren<WorldCar>(); }
    static GameCar& Car(int id) { return GameDatabase::Instance->Cars().Get(id); }
    static StationCar& Traffic() { return *Stage::FindComponent<StationCar>(); }
    static std::string Coins() { return UserManager::Instance->GetCurrency(1).amount; }
};

TEST_F(StationTest, LaneDelaysAreDrawnFromFiveToFourteenSeconds) {
    Boot();
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        TimeManager::Instance->GetTimer(StationCar::lane0Key).AddSeconds(0);
        const DateTime before = TimeManager::Now();
        Traffic().Timer1Ended();
        // Adding a half before the cast rounds to the nearest second, so a delay measured as 4.98
        // counts as 5. With 400 draws over ten possible values, both ends of the range turn up.
        seen.insert(static_cast<int>(
            (TimeManager::Instance->GetTimer(StationCar::lane0Key).Time() - before).TotalSeconds() + 0.5));
    }
    EXPECT_EQ(*seen.begin(), 5);
    EXPECT_EQ(*seen.rbegin(), 14);
}

TEST_F(StationTest, TheFirstLaneCarIsTheGoldCarAndTheNextComesAfterTheGoldDelay) {
    Boot();
    // Short steps catch the first car before a second one can join it. Their total of 20 seconds
    // is more than the longest lane delay of 14.
    for (int i = 0; i < 200 && Trips().empty(); ++i) Play("wait 0.1");
    const std::vector<WorldCar*> first = Trips();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front()->Root()->Car()->ID, 8) << "the gold timer had no stored end";
    EXPECT_FALSE(Traffic().ReadyGold());
    const DateTime next = TimeManager::Instance->GetTimer(StationCar::goldKey).Time();
    // The tolerance covers the time between the car's start and this reading.
    EXPECT_NEAR((next - TimeManager::Now()).TotalSeconds(), Traffic().goldSpawnTime, 1.5);
}

TEST_F(StationTest, ALaneCarFacesItsWayAndIsGoneAtTheEndOfTheLane) {
    Boot();
    // Clears the road so that the first two trips listed are the ones spawned next.
    for (WorldCar* trip : Trips()) trip->Owner().Destroy();
    WorldCarManager::Instance->Spawn(0, Car(5));
    WorldCarManager::Instance->Spawn(1, Car(5));
    Play("wait 0.5");
    std::vector<WorldCar*> trips = Trips();
    ASSERT_GE(trips.size(), 2u);
    EXPECT_LT(trips[0]->Root()->Visual()->LocalScale().x, 0) << "lane 0 drives left, and the drawings face right";
    EXPECT_GT(trips[1]->Root()->Visual()->LocalScale().x, 0);
    // The handle turns empty when its object is destroyed. The lane takes 76 / 4.2, about 18.1
    // seconds, and 20.5 have passed by the check.
    const Handle<Object> trip = trips[0]->Owner();
    Play("wait 20");
    EXPECT_FALSE(trip) << "76 units at 4.2 a second";
}

// Both cars reach the stop after 38 / 3, about 12.7 seconds. The keeper's car leaves half a second
// later, at 13.2. The bus with six passengers stands 0.5 + 6 = 6.5 seconds and leaves at 19.2,
// between the checks at 19.0 and 19.6.
TEST_F(StationTest, ACarStandsAtItsStopHalfASecondForAKeeperAndASecondMoreForEachPassenger) {
    Boot();
    WaypointTemplate& stop = Assets::Get<WaypointTemplate>("Database/Templates/Routes/car-drop-green");
    // A keeper's car is made on an object of its own, outside the car area.
    GameBlock& block = *GameDatabase::Instance->Blocks().begin()[1];
    block.CarWaypointEntry.Car = &Car(1);
    block.CarWaypointEntry.Template = &stop;
    WorldCar& keeper = Object::Create("Keeper").Add<WorldCar>();
    keeper.Init(block);
    const GameStation& run = GameDatabase::Instance->Stations().Get(1);
    // The bus takes the stop of the far lane, where the keeper's car does not hold it up.
    WaypointTemplate farStop;
    farStop.Waypoints = stop.Waypoints;
    farStop.UseCheckPoint = stop.UseCheckPoint;
    farStop.CheckPoint = stop.CheckPoint;
    // The points are moved on a copy, as the template from the assets is also the one the keeper's
    // car drives.
    for (Vec3& point : farStop.Waypoints) point.y += 0.6f;
    WorldCarManager::Instance->Spawn(0, Car(1), farStop, std::vector<GameNPC*>(6, run.CarDropNPCs.front()),
                                     *run.NPCWaypointTemplate);
    WorldCar& bus = *Trips().back();
    const auto state = [](const WorldCar& trip) { return trip.Root()->Movement()->GetState(); };
    // 38 units to the stop at 3 a second.
    Play("wait 12.9");
    EXPECT_EQ(state(keeper), WaypointMovement::State::Wait);
    EXPECT_EQ(state(bus), WaypointMovement::State::Wait);
    Play("wait 0.6");
    EXPECT_EQ(state(keeper), WaypointMovement::State::Move) << "the keeper has stepped out";
    EXPECT_EQ(state(bus), WaypointMovement::State::Wait);
    Play("wait 5.5");
    EXPECT_EQ(state(bus), WaypointMovement::State::Wait) << "the sixth passenger's second is not yet over";
    Play("wait 0.6");
    EXPECT_EQ(state(bus), WaypointMovement::State::Move);
}

TEST_F(StationTest, TheGoldCarPaysItsFirstFiveTapsOnly) {
    Boot();
    Play("until Traffic/Trip/GoldCarRoot 30\nwait 1");
    GoldCar& gold = *Stage::FindComponent<GoldCar>();
    // Seven clicks against a limit of five: the last two must leave the count alone.
    for (int i = 0; i < 7; ++i) gold.Click();
    EXPECT_EQ(gold.GetDropCount(), 5);
}

TEST_F(StationTest, ARewardCarPaysThreeTapsThenLosesItsBubble) {
    Boot();
    WorldCarManager::Instance->Spawn(1, Car(4));
    Play("wait 0.5");
    StationCarRoot* car = Stage::FindComponent<StationCarRoot>();
    ASSERT_TRUE(car);
    ASSERT_TRUE(car->Reward());
    // Taken before the taps, so that the bubble's removal can be seen afterwards. The fourth tap
    // is the one beyond the limit.
    const Handle<Object> bubble = car->Reward();
    for (int i = 0; i < 4; ++i) car->Drop();
    EXPECT_EQ(car->GetDropCount(), 3);
    Play("wait 0.1");
    EXPECT_FALSE(bubble);
}

TEST_F(StationTest, ARunFillsItsBarAndCompletesAlsoWhileTheGameIsClosed) {
    Boot();
    GameStation& run = GameDatabase::Instance->Stations().Get(1);
    run.StartStation();
    Material& bar = Assets::Get<Material>("Art/Materials/station-progress");
    // About 300 seconds fill half the bar, so the run lasts about 600. The 400 seconds spent
    // closed then carry it past its end.
    Play("wait 1\naway 299\nwait 0.3");
    EXPECT_NEAR(bar.GetFloat("_Progress"), 0.5f, 0.01f);
    Restart(400);
    Play("town");
    EXPECT_EQ(UserManager::Instance->GetStation().state, StationEntry::completed);

    // An end that cannot be read counts as passed.
    UserManager::Instance->StartStation(1, "soon");
    Restart(0);
    Play("town");
    EXPECT_EQ(UserManager::Instance->GetStation().state, StationEntry::completed);

    // A saved run of a station the content no longer has goes back to idle, paying nothing.
    UserManager::Instance->StartStation(77, TimeManager::Now().AddSeconds(60).ToStamp());
    Restart(0);
    Play("town");
    EXPECT_EQ(UserManager::Instance->GetStation().state, StationEntry::idle);
}

}  // namespace
