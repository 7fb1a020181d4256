#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"

class AdUnitTemplate;
class GameBlock;
class GameBuilderTVHouseSettings;
class GameRewardTable;
class GameTimer;
class Template;
struct MonopolyEntry;
struct TimeSpan;

// The rules of the dice-board game: a throw spends a life and settles at once where the pawn lands, what that node
// pays, the laps and the lap rewards; the board only shows it afterwards. Lives recharge on a stored countdown and can
// be bought back by an ad or a ticket within the day's allowance.
class GameBuilderMonopolySettings final : public GameBuilderDatabaseEntry {
public:
    static constexpr const char* lifeTimerKey = "MonopolyLifeChargeTime";

    static void Describe(Schema<GameBuilderMonopolySettings>& schema);
    void Check(ContentCheck& check) const override;

    // Binds the game to the progress now loaded and runs the countdown, which pays the lives it missed. What a throw
    // left to show is dropped: the next showing starts from the saved state.
    void Init();
    void Reset();
    const MonopolyEntry& Entry() const;

    bool Unlocked() const;
    int RemainAdCount() const;
    bool HasAdCount() const { return RemainAdCount() > 0; }
    int CurrentNodeIndex() const;
    int CurrentLife() const;
    // The highest lap threshold reached, or -1.
    int CurrentCompleteRewardIndex() const;

    // Accepts a throw that lands on `moveNodeIndex` after `completeCount` laps, and settles all it pays.
    bool UseLife(int moveNodeIndex, int completeCount);
    void ChargeLife(int addLife);
    void ChargeLifeWithAd(int addLife) { ChargeLife(addLife); }
    bool UseAdCount();
    // One life for an ad; `callback` runs after it, when the ad paid.
    void ShowChargeLifeAd(std::function<void()> callback = {});
    // One life for an ad ticket; false when there is no charge or ticket left.
    bool ChargeLifeWithAdTicket();

    void Ready() { OnMonopolyDiceRollReady.Raise(); }
    void ShowDiceResult(int result) { OnMonopolyDiceRolled.Raise(result); }
    // Flies the last throw's rewards and announces the lap rewards it claimed.
    void ShowReward();
    std::string GetLifeChargeMessage(const std::string& remainTime) const;

    const std::string& RemainTime() const { return remainTime; }
    GameTimer* LifeTimer() const { return lifeTimer; }

    Event<> OnMonopolyDiceRollReady;
    Event<> OnMonopolyDiceRollStarted;
    Event<int> OnMonopolyDiceRolled;
    Event<> OnMonopolyLifeChanged;
    Event<const std::string&> OnMonopolyLifeChargeTimer;
    Event<int> OnMonopolyCompleteCountChanged;
    Event<int> OnMonopolyCompleteRewardIndexChanged;
    Event<> OnMonopolyCompleteRewardReseted;

    GameBuilderTVHouseSettings* TVHouseSettings = nullptr;
    int AdDelay = 60;  // Read by no rule.
    int AdCount = 3;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameBlock* RequirementBlock = nullptr;
    int MaxLife = 5;
    int LifeChargeTime = 10;
    std::string LifeChargeMessage;
    Template* LifeTemplate = nullptr;
    GameRewardTable* RewardTable = nullptr;
    GameRewardTable* CompleteRewardTable = nullptr;
    std::vector<int> CompleteRewardCounts;

private:
    void GetCompleteReward();
    void TimerStarted();
    void TimerChanged(TimeSpan remain);
    void TimerEnded();

    RecordCache<MonopolyEntry> entry;
    GameTimer* lifeTimer = nullptr;
    std::string remainTime;
    std::deque<int> getCompleteRewards;
    bool resetCompleteReward = false;
};
