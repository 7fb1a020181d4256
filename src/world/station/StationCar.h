#pragma once

#include <vector>

#include "GameBuilder/templates/VisualEffectEntry.h"
#include "core/time/DateTime.h"
#include "core/touch/EventTriggerBehaviour.h"
#include "engine/base/Math.h"
#include "world/blocks/BlockFunctionBehaviour.h"
#include "world/cars/CarRoot.h"

class GameBoxTable;
class IActiveNoti;
class GameCar;
class GameItem;
class GameTimer;
class SpriteRenderer;
class Template;
class WorldText;

// The station's traffic: each of the two lanes sends a car every few seconds, and once the gold timer has run out the
// next lane car is the gold car. The lanes' delays are drawn anew at every start; the gold timer's end is kept.
class StationCar final : public BlockFunctionBehaviour {
public:
    static constexpr const char* lane0Key = "StationLane0CarDelaySeconds";
    static constexpr const char* lane1Key = "StationLane1CarDelaySeconds";
    static constexpr const char* goldKey = "StationGoldCarDelaySeconds";

    static void Describe(Schema<StationCar>& schema);
    void Check(ContentCheck& check) const override;

    void Init(GameBlock& block, bool isSkipBuild) override;
    void Timer1Ended() { LaneEnded(0); }
    void Timer2Ended() { LaneEnded(1); }
    void GoldTimerEnded() { readyGold = true; }
    bool ReadyGold() const { return readyGold; }

    std::vector<GameCar*> cars;
    GameCar* goldCar = nullptr;
    int spawnTime = 10;  // Mean seconds between two cars of a lane.
    int goldSpawnTime = 30;

private:
    void OnDestroy() override;
    void TimerStarted() {}
    void TimerChanged(TimeSpan) {}
    void Subscribe(GameTimer& timer, void (StationCar::*ended)());
    void Unsubscribe(GameTimer* timer, void (StationCar::*ended)());
    void LaneEnded(int lane);
    // Whole seconds from spawnTime - 5 up to, not including, spawnTime + 5.
    int LaneDelay() const;

    Handle<GameTimer> timer1;
    Handle<GameTimer> timer2;
    Handle<GameTimer> goldTimer;
    bool readyGold = false;
};

// The gold car's payout: each of its first taps grants the reward and flies it to the display.
class GoldCar final : public EventTriggerBehaviour {
public:
    static void Describe(Schema<GoldCar>& schema);

    void Click() override { Drop(); }
    void Drop();
    int GetDropCount() const { return getDropCount; }

    GameItem* dropItem = nullptr;
    std::string dropAmount;
    int dropCount = 0;
    Vec2 colliderOffset;
    Vec2 colliderSize;

private:
    void OnStart() override;

    int getDropCount = 0;
};

// A lane car with a reward bubble: its taps, or the bubble's, pay the same picked row a few times.
class StationCarRoot final : public CarRoot, public IPointerClickHandler {
public:
    static void Describe(Schema<StationCarRoot>& schema);

    void Drop();
    int GetDropCount() const { return getDropCount; }
    // The bubble, while it is there.
    Object* Reward() const { return rewardObj; }

    GameBoxTable* dropBoxTable = nullptr;
    int dropCount = 0;
    VisualEffectEntry dropVisualEffectEntry;  // Shown at the car on each payout.
    Vec2 colliderOffset;
    Vec2 colliderSize;
    Template* rewardPrefab = nullptr;  // Holds a StationCarReward.
    Vec2 rewardOffset;
    Vec2 rewardSize;

    // What its bubble offers: null when it drives by plainly.
    GameItem* RewardItem() const { return pickReward.item; }
    const std::string& RewardAmount() const { return pickReward.amount; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override { Drop(); }
    void RemoveNoti();

    int getDropCount = 0;
    Handle<Object> rewardObj;
    // The marker that leads the camera here while the bubble lasts.
    Handle<IActiveNoti> activeNoti;
    struct Pick {
        GameItem* item = nullptr;
        std::string amount;
    } pickReward;
};

// The bubble over a reward car: the item's icon and amount. A tap on it is a tap on the car.
class StationCarReward final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<StationCarReward>& schema);

    void SetItem(StationCarRoot& car, GameItem& item, const std::string& amount);

private:
    void OnPointerClick(const PointerEvent&) override;

    Handle<SpriteRenderer> iconSpriteRenderer;
    Handle<WorldText> amountText;
    Handle<StationCarRoot> carRoot;
};
