#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class Object;

// The town's virtual cameras.
namespace CameraId {

inline constexpr int player = 0;
inline constexpr int block = 1;  // A block being built, or somebody entering its room.
inline constexpr int area = 2;   // A district that opens.
inline constexpr int intro = 3;
inline constexpr int arrival = 4;  // A new townsperson.
inline constexpr int count = 5;

}  // namespace CameraId

// The camera's tunables, and the commands by which town code moves it. A command is lost while no VCameraController is
// enabled. A size is half the visible height in world units.
class GameBuilderCameraSettings final : public GameBuilderDatabaseEntry {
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
