/*
 * Applies the dice game's rules to the saved progress: lives, the day's ad charges, and the
 * rewards of nodes and laps. The limits and tables are content, while what changes sits in the
 * entry that the user manager holds, and events tell the views about it. A roll goes through
 * UseLife, which pays at once and queues the lap rewards; ShowReward later empties that queue for
 * display. A timer refills the lives below the cap, and it exists only after an Init with the
 * clock present.
 */
#include "minigames/monopoly/GameBuilderMonopolySettings.h"

#include <algorithm>
#include <cmath>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "minigames/LifeRecharge.h"

void GameBuilderMonopolySettings::Describe(Schema<GameBuilderMonopolySettings>& schema) {
    using S = GameBuilderMonopolySettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("TVHouseSettings", &S::TVHouseSettings);
    schema.Field("AdDelay", &S::AdDelay);
    schema.Field("AdCount", &S::AdCount);
    schema.Required("AdUnitTemplate", &S::AdUnitTemplate);
    schema.Field("RequirementBlock", &S::RequirementBlock);
    schema.Field("MaxLife", &S::MaxLife);
    schema.Field("LifeChargeTime", &S::LifeChargeTime);
    schema.Field("LifeChargeMessage", &S::LifeChargeMessage);
    schema.Field("LifeTemplate", &S::LifeTemplate);
    schema.Field("RewardTable", &S::RewardTable);
    schema.Field("CompleteRewardTable", &S::CompleteRewardTable);
    schema.Field("CompleteRewardCounts", &S::CompleteRewardCounts);
}

void GameBuilderMonopolySettings::Check(ContentCheck& check) const {
    // The countdown is written as minutes and seconds: 3599 reads 59:59, but 3600 would read
    // 00:00. Zero is ruled out because LifeRecharge divides by this value.
    check.Require(LifeChargeTime > 0 && LifeChargeTime < 3600, "LifeChargeTime",
                  "must be above 0 and under an hour, which its countdown cannot show");
    check.Require(MaxLife > 0, "MaxLife", "must be above 0");
    // No table counts as no rows, so the list of counts must then be empty too.
    const std::size_t rows = CompleteRewardTable ? CompleteRewardTable->Rewards.size() : 0;
    check.Require(rows == CompleteRewardCounts.size(), "CompleteRewardCounts", "needs one count per lap reward");
    // Finds the first neighbours that do not rise: 1, 3, 3 fails at the second pair, 1, 3, 5
    // passes. The search in CurrentCompleteRewardIndex relies on this order.
    check.Require(std::adjacent_find(CompleteRewardCounts.begin(), CompleteRewardCounts.end(),
                                     [](int a, int b) { return a >= b; }) == CompleteRewardCounts.end(),
                  "CompleteRewardCounts", "must be strictly ascending");
}

void GameBuilderMonopolySettings::Init() {
    // Drops the held pointer, so that the next Entry() asks the user manager again instead of
    // reading replaced progress.
    entry.Forget();
    resetCompleteReward = false;
    getCompleteRewards.clear();
    // Without the clock (the content alone, as tools load it) there is no countdown to run.
    if (!TimeManager::Instance) return;
    lifeTimer = &TimeManager::Instance->GetTimer(lifeTimerKey);
    lifeTimer->OnTimerStarted.Subscribe(this, &GameBuilderMonopolySettings::TimerStarted);
    lifeTimer->OnTimerChanged.Subscribe(this, &GameBuilderMonopolySettings::TimerChanged);
    lifeTimer->OnTimerEnded.Subscribe(this, &GameBuilderMonopolySettings::TimerEnded);
    // Comes after the subscriptions, so that whatever events this raises are heard.
    lifeTimer->Go();
}

void GameBuilderMonopolySettings::Reset() {
    entry.Forget();
    resetCompleteReward = false;
}

const MonopolyEntry& GameBuilderMonopolySettings::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetMonopoly(MaxLife); });
}

bool GameBuilderMonopolySettings::Unlocked() const {
    // Without a required block the game stays locked.
    return RequirementBlock && RequirementBlock->HasEntry();
}

int GameBuilderMonopolySettings::RemainAdCount() const {
    return AdCount - Entry().adCount;
}

int GameBuilderMonopolySettings::CurrentNodeIndex() const {
    return Entry().nodeIndex;
}

int GameBuilderMonopolySettings::CurrentLife() const {
    return Entry().life;
}

int GameBuilderMonopolySettings::CurrentCompleteRewardIndex() const {
    const int laps = Entry().completeCount;
    // Searches from the highest count down, so the first match is the furthest reward reached.
    // With counts 1, 3, 5 and 4 laps, 5 is too high and 3 fits, which gives index 1; with 0 laps
    // nothing fits and the result is -1.
    for (int index = static_cast<int>(CompleteRewardCounts.size()) - 1; index >= 0; --index) {
        if (CompleteRewardCounts[index] <= laps) return index;
    }
    return -1;
}

bool GameBuilderMonopolySettings::UseLife(int moveNodeIndex, int completeCount) {
    // Called for its effect alone: the entry is fetched with this MaxLife before the user manager
    // changes it.
    Entry();
    // A refused life leaves here, before any timer, reward or event.
    if (!UserManager::Instance->UseMonopolyLife(moveNodeIndex)) return false;
    // A running countdown is left alone, so further rolls do not lengthen it. With a cap of 5, the
    // roll from 5 to 4 starts it and the roll from 4 to 3 changes nothing.
    if (CurrentLife() < MaxLife && lifeTimer && !lifeTimer->IsRun()) {
        lifeTimer->AddSeconds(LifeChargeTime);
        lifeTimer->Go();
    }
    // A node outside the table pays nothing, but the roll still counts.
    if (RewardTable && moveNodeIndex >= 0 && moveNodeIndex < static_cast<int>(RewardTable->Rewards.size())) {
        const auto& row = RewardTable->Rewards[moveNodeIndex];
        GameItemManager::Parse(row.Item, row.Amount)->Get();
    }
    if (completeCount > 0) {
        // Lap rewards of an earlier roll that were never shown leave the queue; they were paid
        // when they were queued.
        getCompleteRewards.clear();
        // Laps are added one at a time so that no reward is skipped. With counts 1 and 2, two laps
        // from zero pay index 0 and then index 1; adding both at once would find only index 1.
        for (int lap = 0; lap < completeCount; ++lap) {
            UserManager::Instance->AddMonopolyCompleteCount(1);
            OnMonopolyCompleteCountChanged.Raise(Entry().completeCount);
            GetCompleteReward();
        }
    }
    // Raised after the rewards are paid, so that listeners read the finished state.
    OnMonopolyLifeChanged.Raise();
    OnMonopolyDiceRollStarted.Raise();
    return true;
}

void GameBuilderMonopolySettings::GetCompleteReward() {
    const int index = CurrentCompleteRewardIndex();
    if (index < 0 || !CompleteRewardTable) return;
    const auto& rows = CompleteRewardTable->Rewards;
    // Laps between two counts find the same index again, so payment hangs on the user manager's
    // answer: false neither queues nor pays.
    if (UserManager::Instance->GetMonopolyCompleteReward(index)) {
        getCompleteRewards.push_back(index);
        if (index < static_cast<int>(rows.size())) GameItemManager::Parse(rows[index].Item, rows[index].Amount)->Get();
    }
    // The last row starts the round over: with three rows, that is index 2. The flag lets
    // ShowReward announce it after the queued rewards.
    if (static_cast<int>(rows.size()) == index + 1) {
        resetCompleteReward = true;
        UserManager::Instance->ResetMonopolyCompleteReward();
    }
}

void GameBuilderMonopolySettings::ChargeLife(int addLife) {
    Entry();
    // After a long absence the timer can hand in more lives than there is room for, so the cap
    // goes along.
    UserManager::Instance->ChargeMonopolyLife(addLife, MaxLife);
    OnMonopolyLifeChanged.Raise();
}

bool GameBuilderMonopolySettings::UseAdCount() {
    if (!HasAdCount()) return false;
    UserManager::Instance->UseMonopolyAdCount();
    return true;
}

void GameBuilderMonopolySettings::ShowChargeLifeAd(std::function<void()> callback) {
    // The wrapper is there because calling an empty std::function throws. It runs only after an ad
    // that paid, with the life already added.
    LifeRecharge::ByAd(*this, "3", [callback = std::move(callback)] {
        if (callback) callback();
    });
}

bool GameBuilderMonopolySettings::ChargeLifeWithAdTicket() {
    return LifeRecharge::ByTicket(*this);
}

void GameBuilderMonopolySettings::ShowReward() {
    // Nothing is paid here; UseLife has already given the node's reward.
    if (RewardTable) {
        const int node = CurrentNodeIndex();
        if (node >= 0 && node < static_cast<int>(RewardTable->Rewards.size())) {
            GameItemManager::Rooting(RewardTable->Rewards[node].Item);
        }
    }
    if (getCompleteRewards.empty()) return;
    while (!getCompleteRewards.empty()) {
        const int index = getCompleteRewards.front();
        // Removed before the event is raised, so that a listener calling back in does not meet the
        // same reward again.
        getCompleteRewards.pop_front();
        OnMonopolyCompleteRewardIndexChanged.Raise(index);
    }
    // Comes last, so that views show the final reward before they are told of the reset.
    if (resetCompleteReward) {
        resetCompleteReward = false;
        OnMonopolyCompleteRewardReseted.Raise();
    }
}

std::string GameBuilderMonopolySettings::GetLifeChargeMessage(const std::string& remain) const {
    return Localization::Translate(LifeChargeMessage, {{"TIME", remain}});
}

void GameBuilderMonopolySettings::TimerStarted() {
    // Listeners get an empty text until the first tick; the stored remainTime is left as it was.
    OnMonopolyLifeChargeTimer.Raise(std::string());
}

void GameBuilderMonopolySettings::TimerChanged(TimeSpan remain) {
    // 90 seconds become "01:30".
    remainTime = remain.ToString("mm\\:ss");
    OnMonopolyLifeChargeTimer.Raise(remainTime);
}

void GameBuilderMonopolySettings::TimerEnded() {
    // Pays for the time past the end too. With a LifeChargeTime of 600 and 1500 seconds over, 2
    // whole intervals and the ended one give 3 lives, and the next wait is 600 - 300 = 300. At the
    // cap the timer stays stopped until UseLife starts it.
    LifeRecharge::Settle(*this, lifeTimer);
}
