/*
 * Decides which virtual camera is active and how large its view is. While enabled, it listens to
 * the events of the camera settings and turns them into switches, follows, zooms and moves. The
 * player's view is moved through the drag behaviour's object, which Init() makes that camera
 * follow. currentCamId remembers the camera that the next switch copies place and size from, so it
 * can differ from the one shown, as during the intro. Init() has to run before code relies on the
 * start size.
 */
#include "core/camera/VCameraController.h"

#include <algorithm>

#include "core/camera/ICameraSettings.h"
#include "core/camera/VCameraDragMoveBehaviour.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

void VCameraController::Describe(Schema<VCameraController>& schema) {
    schema.Required("cameraSettings", &VCameraController::cameraSettings);
    schema.Required("vCams", &VCameraController::vCams);
    schema.Required("cameraBrain", &VCameraController::cameraBrain);
    schema.Required("polygonCollider2D", &VCameraController::polygonCollider2D);
    schema.Required("cameraDragMoveBehaviour", &VCameraController::cameraDragMoveBehaviour);
    schema.Field("mainCamId", &VCameraController::mainCamId);
}

void VCameraController::Check(ContentCheck& check) const {
    // CameraId values index this list directly, so its order matters as well as its length.
    check.Require(std::ssize(vCams) >= CameraId::count, "vCams", "the town needs five cameras");
}

void VCameraController::OnEnable() {
    // The struct holds references, so this local copy still subscribes to the settings' own
    // events.
    const ICameraSettings::Commands commands = cameraSettings->CameraCommands();
    commands.active.Subscribe(this, &VCameraController::Switch);
    commands.follow.Subscribe(this, &VCameraController::Follow);
    commands.zoom.Subscribe(this, &VCameraController::Zoom);
    commands.move.Subscribe(this, &VCameraController::Move);
    Screen::OnResized.Subscribe(this, &VCameraController::ScreenResized);
}

void VCameraController::OnDisable() {
    const ICameraSettings::Commands commands = cameraSettings->CameraCommands();
    commands.active.UnsubscribeAll(this);
    commands.follow.UnsubscribeAll(this);
    commands.zoom.UnsubscribeAll(this);
    commands.move.UnsubscribeAll(this);
    Screen::OnResized.UnsubscribeAll(this);
}

void VCameraController::Init() {
    currentCamId = mainCamId;
    const ICameraSettings::Sizes sizes = cameraSettings->CameraSizes();
    // The upper limit depends on the screen's shape, so the start size can come out smaller than
    // the settings ask.
    initOrthographicSize = ClampSize(sizes.start);
    VCam(currentCamId).Owner().SetPosition(sizes.startPosition);
    VCam(currentCamId).size = initOrthographicSize;
    // The drag object must stand at the start too, since the camera follows it from here on.
    Move(sizes.startPosition);
    ActiveCamera(currentCamId, cameraDragMoveBehaviour->Owner());
}

void VCameraController::Init(Vec3 startPosition, float size) {
    Move(startPosition);
    // This size is used as given, without clamping, and InitOrthographicSize() keeps its old
    // value.
    Follow(mainCamId, &cameraDragMoveBehaviour->Owner(), Vec3(0), size);
}

void VCameraController::MainZoom(std::function<void()> callback) {
    Run(RunMainZoom(std::move(callback)));
}

void VCameraController::ActiveCamera(int vCamId, Object& follow) {
    VCam(vCamId).follow = follow;
    ShowOnly(vCamId);
}

void VCameraController::ActiveMainCamera() {
    ShowOnly(CameraId::player);
}

void VCameraController::ActiveCamera(int vCamId, float size) {
    VCam(vCamId).size = ClampSize(size);
    if (vCamId == mainCamId) {
        // Read before currentCamId changes below, while it still names the camera being left.
        const Vec3 place = VCam(currentCamId).Owner().Position();
        VCam(vCamId).Owner().SetPosition(place);
        Move(place);
    }
    currentCamId = vCamId;
    ShowOnly(vCamId);
}

void VCameraController::LookAt(Vec3 position, float size) {
    // With damping off, the camera does not trail behind the drag object that Move() shifts. The
    // size is not clamped.
    VCam(CameraId::player).damping = Vec2(0);
    VCam(CameraId::player).size = size;
    Move(position);
}

float VCameraController::OrthographicSize() const {
    return cameraBrain->Output().size;
}

void VCameraController::SetOrthographicSize(float size) {
    if (VirtualCamera* live = VirtualCamera::Live()) live->size = ClampSize(size);
}

Vec2 VCameraController::CameraConfiner() const {
    const Vec2 extents = polygonCollider2D->Bounds().Size() * 0.5f;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Bounds of 40 by 18 have extents 20 and 9. At an aspect of 2 the width is filled at size 10
    // and the height at 9, so LargestSize() is 9.
    return {extents.x / aspect, extents.y};
}

float VCameraController::LargestSize() const {
    const Vec2 sizes = CameraConfiner();
    return std::min(sizes.x, sizes.y);
}

void VCameraController::Switch(int vCamId) {
    const VirtualCamera& current = VCam(currentCamId);
    // A copy, taken before the next camera is moved, because both ids may name the same camera.
    const Vec3 place = current.Owner().Position();
    VirtualCamera& next = VCam(vCamId);
    next.size = current.size;
    // The offset goes to the camera alone; the drag object gets the plain place.
    next.Owner().SetPosition(place + next.offset);
    Move(place);
    currentCamId = vCamId;
    ShowOnly(vCamId);
}

void VCameraController::Follow(int vCamId, Object* follow, Vec3 offset, float size) {
    VirtualCamera& camera = VCam(vCamId);
    camera.follow = follow;
    camera.size = size;
    // Kept on the camera, so a later Switch() to it applies the same offset.
    camera.offset = offset;
    currentCamId = vCamId;
    ShowOnly(vCamId);
}

void VCameraController::Zoom(float size, const Curve& curve, float duration) {
    // The camera is chosen once, here: the zoom stays with it even if another goes live meanwhile.
    // With none live the command is dropped.
    if (VirtualCamera* live = VirtualCamera::Live()) Run(RunZoom(live, size, curve, duration));
}

bool VCameraController::PlayerCameraShown() const {
    // The range test comes first because VCam() throws for an id outside the list.
    return mainCamId < static_cast<int>(vCams.size()) && VirtualCamera::Live() == &VCam(mainCamId) &&
           !(cameraBrain && cameraBrain->IsBlending());
}

void VCameraController::Move(Vec3 position) {
    cameraDragMoveBehaviour->Move(position);
}

// A window made wider while fully zoomed out would show the world's edges.
void VCameraController::ScreenResized() {
    VirtualCamera& player = VCam(mainCamId);
    // This only ever shrinks the view: 10 becomes 8 when the limit falls to 8, and stays 8 when
    // the limit rises again.
    player.size = std::min(player.size, LargestSize());
}

Routine VCameraController::RunMainZoom(std::function<void()> callback) {
    ActiveCamera(CameraId::intro, cameraDragMoveBehaviour->Owner());
    const ICameraSettings::Sizes sizes = cameraSettings->CameraSizes();
    VCam(CameraId::intro).size = sizes.intro;
    // Ends at the same clamped size that Init() gives the player's camera, so the handover below
    // need not change the size.
    Routine zoom = RunZoom(VCam(CameraId::intro), ClampSize(sizes.start), Curve::Between(0, 1), sizes.introZoomTime);
    co_await zoom;
    ActiveMainCamera();
    if (callback) callback();
}

// The curve is taken by value because the routine runs on over many frames, after the caller's
// reference may have expired.
Routine VCameraController::RunZoom(Handle<VirtualCamera> camera, float end, Curve curve, float duration) {
    const float start = camera->size;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Stretches the curve over the requested time: 1 second into a 4 second zoom reads a 2
        // second curve at 0.5. The clamp keeps the size between start and end even if the curve
        // overshoots.
        camera->size = Lerp(start, end, Clamp01(curve.Evaluate(elapsed * curve.Duration() / duration)));
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever the curve's last value, and covers a duration of 0.
    camera->size = end;
}

Routine VCameraController::RunBounce(Curve curve, float duration) {
    const Handle<VirtualCamera> camera = VirtualCamera::Live();
    const float start = camera->size;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Here the curve is read from 0 to 1, not over its own length, and its value is in size
        // units: 1.5 taken off a size of 8 shows 6.5.
        camera->size = start - curve.Evaluate(elapsed / duration);
        co_await NextFrame();
    }
    // Restores the size from before the bounce, also when the curve does not return to 0.
    camera->size = start;
}

// A camera that is live already stays on, and so glides to its new subject.
void VCameraController::ShowOnly(int vCamId) {
    // Looked up before the loop, so an id outside the list throws while the cameras are still
    // untouched.
    VirtualCamera& shown = VCam(vCamId);
    for (VirtualCamera* camera : vCams) camera->Owner().SetActive(camera == &shown);
}

float VCameraController::ClampSize(float size) const {
    const float smallest = cameraSettings->CameraSizes().min;
    // With a minimum of 3 and a largest size of 10, 2 becomes 3 and 12 becomes 10.
    return size < smallest ? smallest : std::min(size, LargestSize());
}
