/*
 * Follows a press through to its release: the press sets the controller's shared drag flag if a
 * drag is allowed, held frames report the way, and the release clears the flag. A zoom may clear
 * it earlier, which ends the moves but not the final up event.
 */
#include "core/touch/TouchDragBehaviour.h"

#include "core/touch/TouchController.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void TouchDragBehaviour::Describe(Schema<TouchDragBehaviour>& schema) {
    schema.Required("touchController", &TouchDragBehaviour::touchController);
}

void TouchDragBehaviour::Update() {
    if (Input::PointerPressed()) Press();
    if (Input::PointerHeld() && touchController->isDrag) Drag();
    if (Input::PointerReleased()) {
        touchController->isDrag = false;
        OnTouchDragUp.Raise();
    }
}

void TouchDragBehaviour::Press() {
    touchController->isDrag = touchController->CanDrag();
    if (!touchController->isDrag) return;
    downPosition = Input::PointerPosition();
    OnTouchDragDown.Raise();
}

void TouchDragBehaviour::Drag() const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Both points are converted with the camera as it stands now, so a view that moves with the
    // drag does not skew the difference. A press at x 2 and a pointer at x 5 give -3.
    const Vec2 offset = camera->ScreenToWorld(downPosition) - camera->ScreenToWorld(Input::PointerPosition());
    OnTouchDragMove.Raise(Vec3(offset, 0));
}
