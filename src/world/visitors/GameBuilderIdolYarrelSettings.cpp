/*
 * Runs the timed blessing on one timer that TimeManager looks up by key. Init has to come first:
 * it binds the timer and passes the timer's events on as this entry's own. RunBless reads that
 * timer together with the requirement block, and IsBless adds a random roll on top. While no timer
 * is bound, before Init or after Reset, both queries give false and BlessOn does nothing.
 */
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void GameBuilderIdolYarrelSettings::Describe(Schema<GameBuilderIdolYarrelSettings>& schema) {
    using Settings = GameBuilderIdolYarrelSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("TVHouseSettings", &Settings::TVHouseSettings);
    schema.Required("RequirementBlock", &Settings::RequirementBlock);
    schema.Field("BlockInfoSprite", &Settings::BlockInfoSprite);
    schema.Field("BlessDuration", &Settings::BlessDuration);
    schema.Field("BlessValue", &Settings::BlessValue);
    schema.Field("BlessPercent", &Settings::BlessPercent);
    schema.Required("AdUnitTemplate", &Settings::AdUnitTemplate);
}

void GameBuilderIdolYarrelSettings::Init() {
    Reset();
    GameTimer& timer = TimeManager::Instance->GetTimer(timerKey);
    BlessTimer = &timer;
    // Subscribed before Go, so events that follow from starting the timer find their handlers.
    timer.OnTimerStarted.Subscribe(this, &GameBuilderIdolYarrelSettings::TimerStarted);
    timer.OnTimerChanged.Subscribe(this, &GameBuilderIdolYarrelSettings::TimerChanged);
    timer.OnTimerEnded.Subscribe(this, &GameBuilderIdolYarrelSettings::TimerEnded);
    timer.Go();
}

void GameBuilderIdolYarrelSettings::Reset() {
    BlessTimer = nullptr;
}

bool GameBuilderIdolYarrelSettings::Unlocked() const {
    // A missing block counts as locked, which also keeps RunBless and IsBless false.
    return RequirementBlock && RequirementBlock->HasEntry();
}

bool GameBuilderIdolYarrelSettings::RunBless() const {
    const GameTimer* timer = BlessTimer;
    return Unlocked() && timer && timer->IsRun();
}

bool GameBuilderIdolYarrelSettings::IsBless() const {
    // The test for zero is needed because the roll below compares with <=: a roll of exactly 0
    // would otherwise bless at a chance of 0.
    if (!RunBless() || BlessPercent <= 0) return false;
    // At 10 percent a roll of 7.5 blesses and one of 10.5 does not.
    return Random::Range(0.0f, 100.0f) <= BlessPercent;
}

void GameBuilderIdolYarrelSettings::BlessOn() {
    GameTimer* timer = BlessTimer;
    if (!timer) return;
    timer->AddSeconds(BlessDuration);
    timer->Go();
}

void GameBuilderIdolYarrelSettings::TimerChanged(TimeSpan remainTime) {
    RemainTime = remainTime.ToString(R"(mm\:ss)");
    // A duration of 0 gives 0 instead of a division by zero. With 90 seconds left of a 60-second
    // blessing the share is 1.5, which the clamp cuts to 1.
    const double share = BlessDuration > 0 ? remainTime.TotalSeconds() / BlessDuration : 0.0;
    RemainRatio = std::clamp(static_cast<float>(share), 0.0f, 1.0f);
    OnIdolYarrelBlessTimer.Raise(RemainTime, RemainRatio);
}
