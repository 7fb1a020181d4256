/*
 * Schedules the flying visitor and works out and grants its reward. Init ties a named timer from
 * TimeManager to the handlers, and each time it runs out TimerEnded sets the next delay and raises
 * OnFlyingTobboShown. The reward side is independent of the timer: GetReward grants a single drop,
 * and PrintRewardAmount gives the text for all drops of one visitor.
 */
#include "world/visitors/GameBuilderFlyingTobboSettings.h"

#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/stats/GameStat.h"
#include "core/numbers/CustomValueManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

void GameBuilderFlyingTobboSettings::FlyingTobboRewardData::Describe(Schema<FlyingTobboRewardData>& schema) {
    schema.Field("Stat", &FlyingTobboRewardData::Stat);
    schema.Field("Amount", &FlyingTobboRewardData::Amount);
}

void GameBuilderFlyingTobboSettings::Describe(Schema<GameBuilderFlyingTobboSettings>& schema) {
    using Settings = GameBuilderFlyingTobboSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BlockInfoSprite", &Settings::BlockInfoSprite);
    schema.Field("DelaySeconds", &Settings::DelaySeconds);
    schema.Required("VisualPrefab", &Settings::VisualPrefab);
    schema.Field("WindDirection", &Settings::WindDirection);
    schema.Field("WindSpeed", &Settings::WindSpeed);
    schema.Field("MinSpeed", &Settings::MinSpeed);
    schema.Field("ResetWidth", &Settings::ResetWidth);
    schema.Field("ResetHeight", &Settings::ResetHeight);
    schema.Field("RewardDropCount", &Settings::RewardDropCount);
    // RewardItem goes to GameItemManager::Parse below without a null test, so the content has to
    // supply it.
    schema.Required("RewardItem", &Settings::RewardItem);
    schema.Field("RewardTime", &Settings::RewardTime);
    schema.Field("RewardVisualEffectEntry", &Settings::RewardVisualEffectEntry);
    schema.Field("DropAudioClip", &Settings::DropAudioClip);
}

// Go comes last: a timer that is already due can then find its handlers attached and DelayTimer
// set, both of which TimerEnded needs to plan the next visit.
void GameBuilderFlyingTobboSettings::Init() {
    Reset();
    GameTimer& timer = TimeManager::Instance->GetTimer(timerKey);
    DelayTimer = &timer;
    timer.OnTimerStarted.Subscribe(this, &GameBuilderFlyingTobboSettings::TimerStarted);
    timer.OnTimerChanged.Subscribe(this, &GameBuilderFlyingTobboSettings::TimerChanged);
    timer.OnTimerEnded.Subscribe(this, &GameBuilderFlyingTobboSettings::TimerEnded);
    timer.Go();
}

void GameBuilderFlyingTobboSettings::Reset() {
    DelayTimer = nullptr;
}

std::string GameBuilderFlyingTobboSettings::PrintRewardAmount() const {
    // With RewardTime 60 and RewardDropCount 10, Parse receives "600" and turns it into the item's
    // amount. The product is widened to long long first, so two large int settings do not
    // overflow.
    const std::string amount =
        GameItemManager::Parse(RewardItem, std::to_string(static_cast<long long>(RewardTime) * RewardDropCount))
            ->Amount();
    // Without a CustomValueManager the amount is returned unshortened instead of failing.
    return CustomValueManager::Instance ? CustomValueManager::Instance->Parse(amount) : amount;
}

// Uses RewardTime alone, one share of what PrintRewardAmount shows, so RewardDropCount calls are
// meant to add up to a whole visitor. The same item and time go through the same Parse in both
// methods; change them together.
void GameBuilderFlyingTobboSettings::GetReward() const {
    GameItemManager::Parse(RewardItem, std::to_string(RewardTime))->Get();
}

// The timer is set going again before the event is raised, so listeners already find the next
// visit scheduled. After Reset the handle is null: no new delay is set, but the event is still
// raised.
void GameBuilderFlyingTobboSettings::TimerEnded() {
    // The next one is due a whole delay from now, whether or not this one is still out.
    if (GameTimer* timer = DelayTimer) {
        timer->AddSeconds(DelaySeconds);
        timer->Go();
    }
    OnFlyingTobboShown.Raise();
}
