#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/time/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameItem;
class GameNPC;
class SpriteSet;
struct CustomerEntry;

// A block's guest, whose timed visits earn rewards and experience. Experience makes the level, and the level the step.
class GameCustomer final : public GameBuilderDatabaseEntry {
public:
    struct CustomerLevelData {
        static void Describe(Schema<CustomerLevelData>& schema);

        int EXP = 0;   // The total needed to stand at this level.
        int Time = 0;  // Seconds per visit.
    };

    struct CustomerStepData {
        static void Describe(Schema<CustomerStepData>& schema);

        int Step = 0;
        Sprite* Icon = nullptr;
        int StartLevel = 0;
        SpriteSet* VisualSpriteLibraryAsset = nullptr;
        GameItem* RewardItem = nullptr;
        std::string RewardAmount;
        int RewardEXP = 0;
    };

    // Run after a reward was granted; may be empty.
    using Callback = std::function<void()>;

    static void Describe(Schema<GameCustomer>& schema);
    void Check(ContentCheck& check) const override;

    const CustomerEntry& Entry() const;
    int Level() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel; }
    // The experience gained within this level, and that of the whole level (0 at the last).
    int EXP() const;
    int RequireEXP() const;
    // Seconds per visit at this level.
    int Time() const;

    int Step() const;
    Sprite* StepIcon() const { return GetIconWithStep(Step()); }
    Sprite* GetIconWithStep(int step) const { return StepData(step).Icon; }
    SpriteSet* VisualSpriteLibraryAsset() const { return StepData(Step()).VisualSpriteLibraryAsset; }
    GameItem* RewardItem() const { return StepData(Step()).RewardItem; }
    const std::string& RewardAmount() const { return StepData(Step()).RewardAmount; }
    int RewardEXP() const { return StepData(Step()).RewardEXP; }
    // The first block that receives this customer is owned.
    bool HasBlock() const;
    bool UnlockedWithStep(int step) const { return HasBlock() && Step() >= step; }

    int State() const;
    // Zero without a visit, and negative once its end has passed.
    TimeSpan RemainTime() const;
    bool IsRunning() const;
    bool ReadyToReward() const;

    // During a visit it starts that anew.
    void StartCustomer();
    // Pays to shorten a running visit.
    bool UseDecreaseTime();

    // These do nothing unless ReadyToReward. The reward flies from a point of the screen.
    void GetReward(Vec2 rootingPosition, const Callback& callback = {});
    // Twice the reward if the bonus item can be paid, otherwise the plain one.
    void GetBonusReward(Vec2 rootingPosition, const Callback& callback = {});
    // Three times the reward, within the day's allowance, for an ad or for a ticket.
    void GetAdReward(Vec2 rootingPosition, const Callback& callback = {});
    void GetAdTicketReward(Vec2 rootingPosition, const Callback& callback = {});

    // Asks for the banner of its step.
    void ShowUnlockAlert() const;

    Event<> OnCustomerLevelUpped;
    Event<int> OnCustomerEXPGot;
    Event<> OnCustomerUnlocked;  // Its step rose.
    Event<> OnCustomerStarted;
    Event<> OnCustomerEnded;

    GameNPC* WorldNPC = nullptr;
    GameItem* BonusItem = nullptr;
    std::string BonusItemAmount;
    GameItem* DecreaseTimeItem = nullptr;
    std::string DecreaseTimeItemAmount;
    int DecreaseTimeHour = 0;
    int MaxLevel = 0;
    std::vector<CustomerLevelData> Levels;
    std::vector<CustomerStepData> Steps;

private:
    // An empty row if there is none of that step.
    const CustomerStepData& StepData(int step) const;
    // Pays one ready visit; false, paying nothing, when none is ready or one was paid this frame.
    bool Grant(int multiple, Vec2 rootingPosition, const Callback& callback);

    std::uint64_t grantedFrame = UINT64_MAX;
};
