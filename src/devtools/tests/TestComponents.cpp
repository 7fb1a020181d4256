/*
 * Small components that each exercise one mechanism: car traffic, movement with animation, number
 * formatting and a test spawn. They do not call one another; each runs from its own frame update,
 * a routine or an outside call. TestCar and ItemText work on definitions from the game's content,
 * while DebugMovement needs just its own object and also feeds an Animator if it finds one.
 */
#include "devtools/tests/TestComponents.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameCar.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "ui/displays/GameUIManager.h"
#include "world/cars/CarRoot.h"
#include "world/people/WorldNPCManager.h"

void TestCar::Describe(Schema<TestCar>& schema) {
    schema.Field("minTime", &TestCar::minTime);
    schema.Field("maxTime", &TestCar::maxTime);
    // The countdown is a field too, so a scene can hold back the first car by giving it a value
    // above 0.
    schema.Field("timer", &TestCar::timer);
}

// Replaces the list instead of adding to it, so repeated calls do not double the cars. Update
// calls it again on each frame while the list is empty.
void TestCar::Init() {
    gameCars.assign(GameDatabase::Instance->Cars().begin(), GameDatabase::Instance->Cars().end());
    isInited = true;
}

void TestCar::Update() {
    // A scene that boots the content itself has no cars on its first frames.
    if (gameCars.empty() && GameDatabase::Instance) Init();
    if (!isInited || gameCars.empty()) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    // The next wait is drawn before the prefab is tested, so a car without one uses up its turn
    // instead of being retried on the next frame.
    timer = Random::Range(minTime, maxTime);
    // Relies on the integer Range leaving out its upper bound, which here is one past the last
    // index.
    GameCar& car = *gameCars[Random::Range(0, static_cast<int>(gameCars.size()))];
    if (!car.RootPrefab) return;
    if (auto* root = car.RootPrefab->Instantiate().Get<CarRoot>()) root->Init(car);
}

void DebugMovement::Describe(Schema<DebugMovement>& schema) {
    schema.Field("speed", &DebugMovement::speed);
    schema.Field("waypointDistance", &DebugMovement::waypointDistance);
}

void DebugMovement::OnStart() {
    animator = Owner().Get<Animator>();
    const Vec3 start = Owner().Position();
    const Vec3 up(0, waypointDistance, 0), right(waypointDistance, 0, 0);
    // From (0, 0) with a distance of 5 the corners are (0, 0), (0, 5), (5, 5) and (5, 0). The
    // first is the start itself, so it counts as reached on the first update.
    waypoints = {start, start + up, start + up + right, start + right};
}

void DebugMovement::Update() {
    // After the fourth corner the index is 4 and wraps to 0; that frame passes without a step.
    if (currentWaypoint >= static_cast<int>(waypoints.size())) {
        currentWaypoint = 0;
        return;
    }
    const Vec3 to = waypoints[currentWaypoint] - Owner().Position();
    // Normalizing a zero vector would divide by zero, so standing on the corner gives no
    // direction.
    direction = glm::length(to) < 0.00001f ? Vec3(0) : glm::normalize(to);
    Owner().SetPosition(Owner().Position() + direction * speed * Time::Delta());
    if (animator) {
        animator->SetFloat("Move X", direction.x);
        animator->SetFloat("Move Y", direction.y);
        animator->SetFloat("Speed", glm::length(direction));
    }
    // Measured after the step, with 0.1 of slack because a step rarely ends exactly on the corner.
    if (glm::length(waypoints[currentWaypoint] - Owner().Position()) < 0.1f) ++currentWaypoint;
}

void ItemText::Describe(Schema<ItemText>& schema) {
    schema.Field("item", &ItemText::item);
    schema.Field("time", &ItemText::time);
}

void ItemText::OnStart() {
    text = Owner().Get<Text>();
    Run(Refresh());
}

Routine ItemText::Refresh() {
    while (true) {
        // Tested on every round, so an item set later shows up within about a second.
        if (text && item) {
            const std::string amount = GameItemManager::Parse(item, "60")->Amount();
            const std::string name =
                item->entryName.empty() ? Localization::Translate(item->entryDisplayName) : item->entryName;
            text->SetText(fmt::format("{} / {} / {}", name, CustomValueManager::Instance->Parse(amount), amount));
        }
        co_await Seconds(1);
    }
}

void BlockSpawnNPCBehaviour::Describe(Schema<BlockSpawnNPCBehaviour>& schema) {
    schema.Field("IsRun", &BlockSpawnNPCBehaviour::IsRun);
    schema.Field("block", &BlockSpawnNPCBehaviour::block);
}

void BlockSpawnNPCBehaviour::Init(GameBlock& gameBlock) {
    IsRun = gameBlock.UseNPCSpawnTest;
    // Stored before the routine starts, because Spawn reads the block from this field.
    block = &gameBlock;
    Run(Spawn());
}

// Either action is skipped on its own when its manager does not exist.
Routine BlockSpawnNPCBehaviour::Spawn() {
    if (GameUIManager::Instance) GameUIManager::Instance->AllHide();
    if (WorldNPCManager::Instance && block) WorldNPCManager::Instance->SpawnNPCTest(*block);
    co_await Seconds(2);
}

void bigintegertest::Describe(Schema<bigintegertest>& schema) {
    schema.Field("str", &bigintegertest::str);
    schema.Field("multiple", &bigintegertest::multiple);
    schema.Field("exponent", &bigintegertest::exponent);
    schema.Method("Test1", &bigintegertest::Test1);
}
