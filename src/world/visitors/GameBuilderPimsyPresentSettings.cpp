/*
 * Decides when a present is due and pays it out. The bound timer is the whole state: a present is
 * due when the timer exists and is not running. Init binds the timer, its end leads to
 * ShowPimsyPresent, and GetReward sets the next wait going before it grants the item and reports
 * it.
 */
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "core/numbers/CustomValueManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void GameBuilderPimsyPresentSettings::Describe(Schema<GameBuilderPimsyPresentSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("TVHouseSettings", &GameBuilderPimsyPresentSettings::TVHouseSettings);
    schema.Field("BlockInfoSprite", &GameBuilderPimsyPresentSettings::BlockInfoSprite);
    schema.Field("DelaySeconds", &GameBuilderPimsyPresentSettings::DelaySeconds);
    schema.Required("AdUnitTemplate", &GameBuilderPimsyPresentSettings::AdUnitTemplate);
    schema.Required("RewardItem", &GameBuilderPimsyPresentSettings::RewardItem);
    schema.Field("RewardTime", &GameBuilderPimsyPresentSettings::RewardTime);
}

void GameBuilderPimsyPresentSettings::Init() {
    Reset();
    GameTimer& timer = TimeManager::Instance->GetTimer(timerKey);
    DelayTimer = &timer;
    // The handlers are in place before Go, so an end reported from then on reaches TimerEnded and
    // shows the present.
    timer.OnTimerStarted.Subscribe(this, &GameBuilderPimsyPresentSettings::TimerStarted);
    timer.OnTimerChanged.Subscribe(this, &GameBuilderPimsyPresentSettings::TimerChanged);
    timer.OnTimerEnded.Subscribe(this, &GameBuilderPimsyPresentSettings::TimerEnded);
    timer.Go();
}

void GameBuilderPimsyPresentSettings::Reset() {
    DelayTimer = nullptr;
}

std::string GameBuilderPimsyPresentSettings::PrintRewardAmount() const {
    // Parses the same item and amount as GetReward, so the text shown and the grant start from the
    // same values. Without a CustomValueManager the amount comes back unshortened.
    const std::string amount = GameItemManager::Parse(RewardItem, std::to_string(RewardTime))->Amount();
    return CustomValueManager::Instance ? CustomValueManager::Instance->Parse(amount) : amount;
}

bool GameBuilderPimsyPresentSettings::IsShowPimsyPresent() const {
    const GameTimer* timer = DelayTimer;
    // An unbound timer means not due, so nothing shows before Init.
    return timer && !timer->IsRun();
}

void GameBuilderPimsyPresentSettings::ShowPimsyPresent() {
    if (IsShowPimsyPresent()) OnPimsyPresentShown.Raise();
}

void GameBuilderPimsyPresentSettings::ShowBigPimsyPresent() {
    if (IsShowPimsyPresent()) OnPimsyPresentBigShown.Raise();
}

// Does not ask whether a present is due, so the caller must. With no timer bound the wait is
// skipped and the reward is still granted.
void GameBuilderPimsyPresentSettings::GetReward() {
    if (GameTimer* timer = DelayTimer) {
        // The wait restarts before the grant and the event, so their listeners meet a timer
        // already set for the next present.
        timer->AddSeconds(DelaySeconds);
        timer->Go();
    }
    GameItemManager::Parse(RewardItem, std::to_string(RewardTime))->Get();
    GameItemManager::Rooting(RewardItem);
    OnPimsyPresentGetRewarded.Raise();
}
