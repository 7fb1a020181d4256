// The station's lane traffic, the gold car and the reward cars.

#include "world/station/StationCar.h"

#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameCar.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "core/util/SystemUtil.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "world/cars/WorldCarManager.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/screen/TownScreen.h"

// ---- Lane and gold timers

void StationCar::Describe(Schema<StationCar>& schema) {
    schema.Field("cars", &StationCar::cars);
    schema.Required("goldCar", &StationCar::goldCar);
    schema.Field("spawnTime", &StationCar::spawnTime);
    schema.Field("goldSpawnTime", &StationCar::goldSpawnTime);
}

void StationCar::Check(ContentCheck& check) const {
    check.Require(!cars.empty(), "cars", "a lane needs cars to send");
    // An empty entry would be drawn like the others, and LaneEnded would then send nothing for
    // that turn.
    for (const GameCar* car : cars) check.Require(car != nullptr, "cars", "a car must be given");
    // A shorter mean would draw negative delays, which end the timer inside its own restart.
    check.Require(spawnTime >= 5, "spawnTime", "it must be at least 5");
}

// Hooks one timer to this component; the caller gives the handler for the end, which is how the
// lanes and the gold car are told apart. Each handler is taken off before it is added, so running
// Init again on the same timers leaves one of each.
void StationCar::Subscribe(GameTimer& timer, void (StationCar::*ended)()) {
    timer.OnTimerStarted.Unsubscribe(this, &StationCar::TimerStarted);
    timer.OnTimerStarted.Subscribe(this, &StationCar::TimerStarted);
    timer.OnTimerChanged.Unsubscribe(this, &StationCar::TimerChanged);
    timer.OnTimerChanged.Subscribe(this, &StationCar::TimerChanged);
    timer.OnTimerEnded.Unsubscribe(this, ended);
    timer.OnTimerEnded.Subscribe(this, ended);
}

// Needs the same end handler that was given to Subscribe, or that one stays attached. A null timer
// is one that Init never set or that has gone.
void StationCar::Unsubscribe(GameTimer* timer, void (StationCar::*ended)()) {
    if (!timer) return;
    timer->OnTimerStarted.Unsubscribe(this, &StationCar::TimerStarted);
    timer->OnTimerChanged.Unsubscribe(this, &StationCar::TimerChanged);
    timer->OnTimerEnded.Unsubscribe(this, ended);
}

void StationCar::Init(GameBlock&, bool) {
    GameTimer& lane0 = TimeManager::Instance->GetTimer(lane0Key);
    timer1 = lane0;
    // Subscribed before Go, so that a timer that runs out at once already finds its handler.
    Subscribe(lane0, &StationCar::Timer1Ended);
    lane0.AddSeconds(LaneDelay());
    lane0.Go();

    GameTimer& lane1 = TimeManager::Instance->GetTimer(lane1Key);
    timer2 = lane1;
    Subscribe(lane1, &StationCar::Timer2Ended);
    lane1.AddSeconds(LaneDelay());
    lane1.Go();

    // The gold timer keeps its stored end; without one it runs out at once, so the first lane car is the gold car.
    GameTimer& gold = TimeManager::Instance->GetTimer(goldKey);
    goldTimer = gold;
    Subscribe(gold, &StationCar::GoldTimerEnded);
    gold.Go();
}

void StationCar::OnDestroy() {
    // The timers come from the TimeManager by key and are not owned here, so they could otherwise
    // still call this component after its end.
    Unsubscribe(timer1, &StationCar::Timer1Ended);
    Unsubscribe(timer2, &StationCar::Timer2Ended);
    Unsubscribe(goldTimer, &StationCar::GoldTimerEnded);
}

int StationCar::LaneDelay() const {
    // Spreads the cars by 5 seconds around the mean: a spawnTime of 20 draws from 15 up to about
    // 25, and the least allowed, 5, starts its range at 0.
    return Random::Range(spawnTime - 5, spawnTime + 5);
}

// Starts the lane's next wait, then chooses the car for this one. Lane 0 uses the first timer and
// any other number the second.
void StationCar::LaneEnded(int lane) {
    GameTimer* timer = lane == 0 ? timer1.Get() : timer2.Get();
    if (timer) {
        // The timer is restarted before a car is chosen, so the lane keeps running even if no car
        // is sent this time.
        timer->AddSeconds(LaneDelay());
        timer->Go();
    }
    GameCar* car = nullptr;
    // Both lanes share this flag, so the gold car goes to whichever lane ends first after it is
    // ready. It takes the place of an ordinary car in that turn and does not come on top of it.
    if (readyGold) {
        readyGold = false;
        if (GameTimer* gold = goldTimer) {
            // The gold wait starts anew only here, when the gold car's turn is taken, so the time
            // it stood ready does not count towards the next one.
            gold->AddSeconds(goldSpawnTime);
            gold->Go();
        }
        car = goldCar;
    } else if (!cars.empty()) {
        car = cars[Random::Range(0, static_cast<int>(cars.size()))];
    }
    if (car && WorldCarManager::Instance) WorldCarManager::Instance->Spawn(lane, *car);
}

// ---- The gold car

void GoldCar::Describe(Schema<GoldCar>& schema) {
    schema.Required("dropItem", &GoldCar::dropItem);
    schema.Required("dropAmount", &GoldCar::dropAmount);
    schema.Field("dropCount", &GoldCar::dropCount);
    schema.Field("colliderOffset", &GoldCar::colliderOffset);
    schema.Field("colliderSize", &GoldCar::colliderSize);
}

void GoldCar::OnStart() {
    BoxCollider* box = Owner().Get<BoxCollider>();
    // An existing collider is used again, but its offset and size are replaced by the content's
    // values.
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = colliderOffset;
    box->size = colliderSize;
}

void GoldCar::Drop() {
    // With a dropCount of 3 the first three calls pay and later ones return here; with 0 none
    // pays.
    if (getDropCount >= dropCount) return;
    ++getDropCount;
    // Each call that counts uses the full dropAmount; it is not shared out over the drops.
    GameItemManager::Parse(dropItem, dropAmount)->Get();
    const Camera* camera = Camera::Main();
    // The item flies from the car's place on the screen, or from 0 when there is no main camera.
    GameItemManager::Rooting(dropItem, camera ? camera->WorldToScreen(Vec2(Owner().Position())) : Vec2(0));
}

// ---- Reward cars

void StationCarRoot::Describe(Schema<StationCarRoot>& schema) {
    schema.Extends<CarRoot>();
    schema.Required("dropBoxTable", &StationCarRoot::dropBoxTable);
    schema.Field("dropCount", &StationCarRoot::dropCount);
    schema.Field("dropVisualEffectEntry", &StationCarRoot::dropVisualEffectEntry);
    schema.Field("colliderOffset", &StationCarRoot::colliderOffset);
    schema.Field("colliderSize", &StationCarRoot::colliderSize);
    schema.Required("rewardPrefab", &StationCarRoot::rewardPrefab);
    schema.Field("rewardOffset", &StationCarRoot::rewardOffset);
    schema.Field("rewardSize", &StationCarRoot::rewardSize);
}

void StationCarRoot::OnStart() {
    // Runs before the bubble is made, so this pass does not reach the bubble's own layers.
    SystemUtil::ChangeLayersRecursively(Owner(), "Car", false);
    BoxCollider* box = Owner().Get<BoxCollider>();
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = colliderOffset;
    box->size = colliderSize;
    // Picked once for the whole life of the car, so the bubble and each later drop agree on the
    // reward.
    const GameBoxTable::BoxTableItemData* pick = dropBoxTable->Pick();
    // Nothing left to pick: the car drives by plainly, with no bubble to tap.
    if (!pick) return;
    pickReward = {pick->Item, pick->Amount};
    Object& bubble = rewardPrefab->Instantiate(&Owner());
    bubble.SetLocalPosition(Vec3(rewardOffset, 0));
    bubble.SetLocalScale(Vec3(rewardSize, 0));
    rewardObj = bubble;
    // Inactive children are searched too, so a template whose reward part starts switched off is
    // still filled in.
    if (StationCarReward* reward = bubble.GetInChildren<StationCarReward>(Inactive::Include)) {
        reward->SetItem(*this, *pickReward.item, pickReward.amount);
    }
    activeNoti = TownScreen::AddActiveNoti("stationcar");
    // There is no marker in a program without an interface; the car can still be tapped and pays
    // as usual.
    if (IActiveNoti* noti = activeNoti) noti->AddTarget(Owner());
}

void StationCarRoot::OnDestroy() {
    // A car that leaves before its drops are used up still has its marker, which would otherwise
    // stay on the screen.
    RemoveNoti();
}

void StationCarRoot::RemoveNoti() {
    if (IActiveNoti* noti = activeNoti) noti->Remove();
    // Cleared so that Remove is called once for a marker, although both the last drop and
    // OnDestroy come through here.
    activeNoti = nullptr;
}

void StationCarRoot::Drop() {
    // A car that picked nothing has no item and stops here, as does one whose drops are used up.
    if (!pickReward.item || getDropCount >= dropCount) return;
    ++getDropCount;
    GameItemManager::Parse(pickReward.item, pickReward.amount)->Get();
    const Camera* camera = Camera::Main();
    GameItemManager::Rooting(pickReward.item, camera ? camera->WorldToScreen(Vec2(Owner().Position())) : Vec2(0));
    // The effect is optional: without a template in its entry the drop still pays and the car
    // still bounces.
    if (VisualEffectsManager::Instance && dropVisualEffectEntry.Template) {
        VisualEffectsManager::Instance->Show(dropVisualEffectEntry, Owner());
    }
    Bounce();
    // With a dropCount of 2, the second drop takes away the bubble and the marker. The car itself
    // stays.
    if (getDropCount >= dropCount) {
        if (rewardObj) rewardObj->Destroy();
        rewardObj = nullptr;
        RemoveNoti();
    }
}

void StationCarReward::Describe(Schema<StationCarReward>& schema) {
    schema.Required("iconSpriteRenderer", &StationCarReward::iconSpriteRenderer);
    schema.Required("amountText", &StationCarReward::amountText);
}

void StationCarReward::SetItem(StationCarRoot& car, GameItem& item, const std::string& amount) {
    // Kept so that a tap on the bubble can be passed on to its car.
    carRoot = car;
    iconSpriteRenderer->sprite = item.entryIcon;
    // The text comes from the same item and amount that Drop parses, so the bubble shows what one
    // drop gives.
    amountText->SetText(GameItemManager::Parse(&item, amount)->PrintAmount());
}

void StationCarReward::OnPointerClick(const PointerEvent&) {
    // The bubble only passes the tap on; the car counts the drops and may take this bubble away.
    // If the car has gone, the tap does nothing.
    if (StationCarRoot* car = carRoot) car->Drop();
}
