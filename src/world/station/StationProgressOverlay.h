#pragma once

#include "core/time/DateTime.h"
#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "world/blocks/BlockFunctionBehaviour.h"

class GameStation;
class Material;
class Sprite;
class FramePlayer;
class SpriteRenderer;

// The station run's bar over the station block: it fills while the car is away and completes the run once its end
// has passed, also for an end that passed while the game was closed.
class StationProgressOverlay final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<StationProgressOverlay>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;
    void StationStarted(int) { CheckTimer(); }
    void StationEnded(int) { CheckTimer(); }
    void CheckTimer();

private:
    void OnDestroy() override;
    Routine ITimer();
    void SetProgress(TimeSpan remainTime, float progress);
    void EndTimer();
    // The station of the saved run. A run of a station that is no longer there goes back to idle, paying nothing.
    GameStation* SavedStation() const;

    Handle<Object> root;
    Material* material = nullptr;  // Its "_Progress" carries the progress.
    Handle<FramePlayer> carAnimation;
    Vec3 carPosition;
    Curve carPositionCurve;  // Progress to the small car's x.
    Handle<Object> completedText;
    Handle<SpriteRenderer> progressSpriteRenderer;
    Sprite* progressSprite = nullptr;
    Sprite* progressCompletedSprite = nullptr;
    RoutineSlot timer;
};
