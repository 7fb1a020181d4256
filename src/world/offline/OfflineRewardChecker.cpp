/*
 * Measures the span from a saved mark to now and hands it to the reward settings, at the start and
 * at each return from a pause. Products made in between move the mark without counting.
 */
#include "world/offline/OfflineRewardChecker.h"

#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"

void OfflineRewardChecker::Describe(Schema<OfflineRewardChecker>& schema) {
    schema.Required("offlineRewardSettings", &OfflineRewardChecker::offlineRewardSettings);
    schema.Required("hairSettings", &OfflineRewardChecker::hairSettings);
}

void OfflineRewardChecker::Init() {
    // Dropped first, so that a second Init does not leave two subscriptions.
    hairSettings->OnHairProduced.Unsubscribe(this, &OfflineRewardChecker::HairProduced);
    hairSettings->OnHairProduced.Subscribe(this, &OfflineRewardChecker::HairProduced);
    CheckOfflineTime();
}

void OfflineRewardChecker::CheckOfflineTime() {
    // A first check has no mark yet: it stores now and counts nothing.
    const DateTime mark = TimeManager::LoadTime(markKey);
    offlineRewardSettings->AddOfflineTime(TimeManager::Now() - mark);
    // Marked after the count, or the next check would pay the same span again.
    Mark();
}

void OfflineRewardChecker::OnPause(bool paused) {
    if (!paused) CheckOfflineTime();
}

void OfflineRewardChecker::OnDestroy() {
    hairSettings->OnHairProduced.Unsubscribe(this, &OfflineRewardChecker::HairProduced);
}

void OfflineRewardChecker::HairProduced(GameHair&) {
    Mark();
}

void OfflineRewardChecker::Mark() {
    const DateTime now = TimeManager::Now();
    TimeManager::SaveTime(markKey, now.ToStamp());
    checker = now.ToString();
}
