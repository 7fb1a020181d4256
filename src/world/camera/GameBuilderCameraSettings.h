#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/camera/ICameraSettings.h"
#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class Object;

// The camera's tunables, and the commands by which town code moves it. A command is lost while no VCameraController is
// enabled. A size is half the visible height in world units.
class GameBuilderCameraSettings final : public GameBuilderDatabaseEntry, public ICameraSettings {
public:
    static void Describe(Schema<GameBuilderCameraSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Switches to a camera, which takes over the current one's place and size.
    void ActiveCamera(int camId) const { OnCameraActive.Raise(camId); }
    // Switches to a camera that keeps an object in view. The size is not clamped.
    void Follow(int camId, Object& follow, Vec3 offset, float zoom) const {
        OnCameraFollow.Raise(camId, &follow, offset, zoom);
    }
    // Takes the live camera to that size over ZoomTime.
    void Zoom(float zoom) const { OnCameraZoom.Raise(zoom, ZoomAnimationCurve, ZoomTime); }
    // Sends the player's camera there.
    void Move(Vec3 position) const { OnCameraMove.Raise(position); }
    void Shake() const { OnCameraShake.Raise(ShakeAmplitudeGain, ShakeFrequencyGain, ShakeTime); }
    void Bounce() const { OnCameraBounce.Raise(BounceAnimationCurve, BounceTime); }
    void ActiveLogoCamera() const;

    Commands CameraCommands() override { return {OnCameraActive, OnCameraFollow, OnCameraZoom, OnCameraMove}; }
    Sizes CameraSizes() const override {
        return {MinOrthographicSize, StartPosition, StartOrthographicSize, IntroOrthographicSize, IntroZoomTime};
    }

    Event<int> OnCameraActive;
    Event<int, Object*, Vec3, float> OnCameraFollow;
    Event<float, float, float> OnCameraShake;
    Event<const Curve&, float> OnCameraBounce;
    Event<float, const Curve&, float> OnCameraZoom;
    Event<Vec3> OnCameraMove;

    float MinOrthographicSize = 0;
    Vec3 StartPosition;
    float StartOrthographicSize = 0;
    float IntroOrthographicSize = 0;
    float IntroZoomTime = 3;
    float ShakeAmplitudeGain = 0;
    float ShakeFrequencyGain = 1;
    float ShakeTime = 1;
    Curve BounceAnimationCurve;
    float BounceTime = 1;
    Curve ZoomAnimationCurve;  // Progress from 0 to 1, over its own length.
    float ZoomTime = 1;
};
