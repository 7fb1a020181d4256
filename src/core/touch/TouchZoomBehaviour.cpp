/*
 * Turns the keys, a two-finger pinch and the wheel into one stream of zoom speeds each frame. Keys
 * and pinch open a gesture with ZoomDown, which takes over from a running drag through the
 * controller's shared flags, and ZoomEnd closes it. The wheel opens no gesture; it only fills a
 * remainder that is paid out over the following frames.
 */
#include "core/touch/TouchZoomBehaviour.h"

#include <cmath>

#include "core/touch/TouchController.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace {

constexpr float keyAcceleration = 10;
// A notch is spread over a few frames, so that the wheel glides as a pinch does.
constexpr float wheelGlideSeconds = 0.08f;
// Taking a share each frame would leave an ever smaller tail, so a remainder below this goes in
// one step.
constexpr float smallestGlide = 0.005f;

}  // namespace

void TouchZoomBehaviour::Describe(Schema<TouchZoomBehaviour>& schema) {
    schema.Required("touchController", &TouchZoomBehaviour::touchController);
    schema.Field("zoomSpeed", &TouchZoomBehaviour::zoomSpeed);
    schema.Field("wheelStep", &TouchZoomBehaviour::wheelStep);
}

void TouchZoomBehaviour::Update() {
    FollowKey(Key::A, keyAcceleration);
    FollowKey(Key::S, -keyAcceleration);
    FollowPinch();
    FollowWheel();
    if (Input::PointerReleased()) ZoomEnd();
}

void TouchZoomBehaviour::FollowKey(Key key, float acceleration) {
    if (Input::KeyPressed(key)) {
        deltaMagnitudeDiff = 0;
        ZoomDown();
    }
    if (Input::KeyHeld(key)) {
        // The speed grows while the key is held: with a zoomSpeed of 1, half a second brings it to
        // 5.
        deltaMagnitudeDiff += Time::Delta() * zoomSpeed * acceleration;
        TouchZoomMoveEvent.Raise(deltaMagnitudeDiff);
    }
    if (Input::KeyReleased(key)) ZoomEnd();
}

void TouchZoomBehaviour::FollowPinch() {
    if (Input::Touches().size() < 2) return;
    // The first frame with two fingers opens the gesture and later ones move it. A refused start
    // leaves the flag false, so it is tried again next frame.
    if (startZoom) {
        ZoomMove();
    } else {
        ZoomDown();
    }
}

void TouchZoomBehaviour::FollowWheel() {
    if (Input::Wheel() != 0 && touchController->CanZoom()) wheelLeft -= Input::Wheel() * wheelStep;
    // The time step is a divisor below. While the game's time stands still, the remainder waits.
    if (wheelLeft == 0 || Time::Delta() <= 0) return;

    // With 0.6 left and a frame of 0.016 seconds, the share is 0.2 and the step 0.12. That goes
    // out as a speed of 7.5, and 0.48 stays for later frames.
    const float share = std::abs(wheelLeft) < smallestGlide ? 1 : Clamp01(Time::UnscaledDelta() / wheelGlideSeconds);
    const float step = wheelLeft * share;
    wheelLeft -= step;
    TouchZoomMoveEvent.Raise(step / Time::Delta());
}

void TouchZoomBehaviour::ZoomDown() {
    if (!touchController->CanZoom()) return ZoomEnd();
    startZoom = true;
    // Stops the drag that the first finger may have begun; the zoom flag then keeps new drags and
    // presses out until ZoomEnd.
    touchController->isDrag = false;
    touchController->isZoom = true;
    TouchZoomDownEvent.Raise();
}

void TouchZoomBehaviour::ZoomMove() {
    if (!touchController->isZoom) return ZoomEnd();
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // The last frame's distance is rebuilt from the deltas. Fingers that go from 100 to 120 apart
    // give -20 times zoomSpeed, which zooms in.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    TouchZoomMoveEvent.Raise((before - glm::distance(first.position, second.position)) * zoomSpeed);
}

void TouchZoomBehaviour::ZoomEnd() {
    startZoom = false;
    touchController->isZoom = false;
}
