/*
 * Draws the saved station run as a progress bar and closes the run when its end time has passed.
 * Init and both station events lead to CheckTimer, which resets the visuals and then rebuilds them
 * from the saved state alone. A running state starts the ITimer routine, which measures the time
 * left against the station's Time, passes the result to SetProgress and finishes through EndTimer.
 * The run itself lives in UserManager, so nothing here has to be carried over between two calls of
 * CheckTimer.
 */
#include "world/station/StationProgressOverlay.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "world/effects/FramePlayer.h"

void StationProgressOverlay::Describe(Schema<StationProgressOverlay>& schema) {
    schema.Required("root", &StationProgressOverlay::root);
    schema.Required("material", &StationProgressOverlay::material);
    schema.Required("carAnimation", &StationProgressOverlay::carAnimation);
    schema.Field("carPosition", &StationProgressOverlay::carPosition);
    schema.Field("carPositionCurve", &StationProgressOverlay::carPositionCurve);
    schema.Required("completedText", &StationProgressOverlay::completedText);
    schema.Required("progressSpriteRenderer", &StationProgressOverlay::progressSpriteRenderer);
    schema.Required("progressSprite", &StationProgressOverlay::progressSprite);
    schema.Required("progressCompletedSprite", &StationProgressOverlay::progressCompletedSprite);
}

// The bar is brought up to date at once, without waiting for an event. Each handler is taken off
// before it is added, so a second Init does not leave two subscriptions behind.
void StationProgressOverlay::Init(GameBlock&, bool) {
    CheckTimer();
    GameEvents::OnStationStarted.Unsubscribe(this, &StationProgressOverlay::StationStarted);
    GameEvents::OnStationStarted.Subscribe(this, &StationProgressOverlay::StationStarted);
    GameEvents::OnStationEnded.Unsubscribe(this, &StationProgressOverlay::StationEnded);
    GameEvents::OnStationEnded.Subscribe(this, &StationProgressOverlay::StationEnded);
}

void StationProgressOverlay::OnDestroy() {
    GameEvents::OnStationStarted.Unsubscribe(this, &StationProgressOverlay::StationStarted);
    GameEvents::OnStationEnded.Unsubscribe(this, &StationProgressOverlay::StationEnded);
}

// Not a plain lookup: a run that is not idle and whose station id finds nothing is ended on the
// spot, and the caller gets null. An idle run without a station also gives null, but changes
// nothing.
GameStation* StationProgressOverlay::SavedStation() const {
    const StationEntry& run = UserManager::Instance->GetStation();
    GameStation* station = GameDatabase::Instance->Stations().Find(run.stationId);
    if (!station && run.state != StationEntry::idle) UserManager::Instance->EndStation();
    return station;
}

void StationProgressOverlay::CheckTimer() {
    root->SetActive(false);
    carAnimation->Stop();
    completedText->SetActive(false);
    progressSpriteRenderer->sprite = progressSprite;
    SetProgress({}, 0);
    const int state = UserManager::Instance->GetStation().state;
    // The idle test comes first, so SavedStation and its side effect are reached only for a run
    // that is under way or completed. On either exit the overlay stays hidden, as reset above.
    if (state == StationEntry::idle || !SavedStation()) return;
    // A countdown left from an earlier call is stopped before a new one starts, or two of them
    // could drive the same bar.
    StopAllRoutines();
    root->SetActive(true);
    if (state == StationEntry::running) {
        carAnimation->Play();
        Run(timer, ITimer());
    } else if (state == StationEntry::completed) {
        // A completed run is only displayed: no routine starts, so CompleteStation is not called
        // again from here.
        completedText->SetActive(true);
        progressSpriteRenderer->sprite = progressCompletedSprite;
        SetProgress({}, 1);
    }
}

Routine StationProgressOverlay::ITimer() {
    // Dereferenced without a test because CheckTimer starts this routine only after SavedStation
    // has returned a station.
    const GameStation& station = *SavedStation();
    // An end that cannot be read is the earliest moment there is, so the run counts as over.
    const DateTime end = TimeManager::ConvertStringToDateTime(UserManager::Instance->GetStation().endTime);
    while (true) {
        // Tested before the first wait, so a run already over when the routine starts is completed
        // in its first pass.
        if (TimeManager::IsAfter(end)) {
            SetProgress({}, 1);
            EndTimer();
            co_return;
        }
        const TimeSpan left = TimeManager::RemainTime(end);
        // With Time 600 and 150 seconds left the ratio is 0.25 and the progress 0.75. A Time of 0
        // or less skips the division and gives a full bar, and the clamp keeps the bar at 0 when
        // more time is left than Time.
        const float ratio = station.Time > 0 ? static_cast<float>(left.TotalSeconds() / station.Time) : 0.0f;
        SetProgress(left, 1 - std::clamp(ratio, 0.0f, 1.0f));
        co_await Seconds(0.1f);
    }
}

// Moves the small car, fills the bar and tells listeners, so all three show the same value. Only x
// follows the curve; y and z keep their configured values. The reset in CheckTimer comes through
// here too, so listeners hear a 0 before the real progress.
void StationProgressOverlay::SetProgress(TimeSpan remainTime, float progress) {
    carPosition.x = carPositionCurve.Evaluate(progress);
    if (Object* car = carAnimation ? &carAnimation->Owner() : nullptr) car->SetLocalPosition(carPosition);
    material->SetFloat("_Progress", progress);
    GameEvents::StationProgress(remainTime, progress);
}

void StationProgressOverlay::EndTimer() {
    carAnimation->Stop();
    progressSpriteRenderer->sprite = progressCompletedSprite;
    completedText->SetActive(true);
    // The station is looked up afresh; if it is gone, SavedStation ends the run and nothing is
    // completed.
    if (GameStation* station = SavedStation()) station->CompleteStation();
}
