#pragma once

#include <functional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/animation/Curve.h"

class CameraBrain;
class ICameraSettings;
class PolygonCollider;
class VirtualCamera;

namespace Palvex::Util {

class VCameraDragMoveBehaviour;

// Owns the town's virtual cameras and, while enabled, carries out the commands of the camera settings. Town code
// uses those commands, not this class. A size is half the visible height in world units.
class VCameraController final : public Singleton<VCameraController> {
public:
    static void Describe(Schema<VCameraController>& schema);
    void Check(ContentCheck& check) const override;

    // Puts the player's camera at its start.
    void Init();
    void Init(Vec3 startPosition, float size);
    // Zooms in on the intro camera, goes over to the player's and calls back.
    void MainZoom(std::function<void()> callback);

    // These two change what is shown, but not the camera that the next switch takes its place and size from.
    void ActiveCamera(int vCamId, Object& follow);
    void ActiveMainCamera();
    // Switches at a clamped size; the player's camera takes over the current one's place.
    void ActiveCamera(int vCamId, float size);
    // Puts the player's camera there at once, and leaves it without damping.
    void LookAt(Vec3 position, float size);
    // Takes the curve's value off the live camera's size for a while.
    void Bounce(const Curve& curve, float duration) { Run(RunBounce(curve, duration)); }

    // The player's own camera is on screen, not a close-up or a blend to or from one.
    bool PlayerCameraShown() const;
    // What is on screen, also in the middle of a blend.
    float OrthographicSize() const;
    // Sets the live camera's size, clamped.
    void SetOrthographicSize(float size);
    float InitOrthographicSize() const { return initOrthographicSize; }
    // The sizes at which the view just fills the confiner's width, and its height.
    Vec2 CameraConfiner() const;
    // The smaller of those.
    float LargestSize() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Switch(int vCamId);
    void Follow(int vCamId, Object* follow, Vec3 offset, float size);
    void Zoom(float size, const Curve& curve, float duration);
    void Move(Vec3 position);
    void ScreenResized();

    Routine RunMainZoom(std::function<void()> callback);
    Routine RunZoom(Handle<VirtualCamera> camera, float end, Curve curve, float duration);
    Routine RunBounce(Curve curve, float duration);

    VirtualCamera& VCam(int vCamId) const { return *vCams.at(vCamId); }
    void ShowOnly(int vCamId);
    float ClampSize(float size) const;

    ICameraSettings* cameraSettings = nullptr;
    std::vector<Handle<VirtualCamera>> vCams;  // By CameraId.
    Handle<CameraBrain> cameraBrain;
    Handle<PolygonCollider> polygonCollider2D;
    Handle<VCameraDragMoveBehaviour> cameraDragMoveBehaviour;
    int mainCamId = 0;

    float initOrthographicSize = 0;
    int currentCamId = 0;
};

}  // namespace Palvex::Util

using Palvex::Util::VCameraController;
