/*
 * Turns the pointer's state in each frame into two static events, so listeners need no reference
 * to this component.
 */
#include "core/touch/TouchBehaviour.h"

#include "core/touch/TouchController.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"

void TouchBehaviour::Describe(Schema<TouchBehaviour>& schema) {
    schema.Required("touchController", &TouchBehaviour::touchController);
}

void TouchBehaviour::Update() {
    if (Input::PointerPressed() && touchController->CanTouch()) OnTouchDown.Raise();
    // Not gated by the controller, so what a press began can end even when the release falls on
    // the interface.
    if (Input::PointerReleased()) OnTouchUp.Raise();
}
