/*
 * Ties an object to the static drag events and remembers where it stood at the press. Offsets
 * count from the press, so they are added to that place and not to the current one.
 */
#include "core/touch/TouchDragMoveBehaviour.h"

#include "core/touch/TouchDragBehaviour.h"

void TouchDragMoveBehaviour::OnEnable() {
    TouchDragBehaviour::OnTouchDragDown.Subscribe(this, &TouchDragMoveBehaviour::Pressed);
    TouchDragBehaviour::OnTouchDragMove.Subscribe(this, &TouchDragMoveBehaviour::Moved);
    TouchDragBehaviour::OnTouchDragUp.Subscribe(this, &TouchDragMoveBehaviour::DragUp);
}

void TouchDragMoveBehaviour::OnDisable() {
    TouchDragBehaviour::OnTouchDragDown.UnsubscribeAll(this);
    TouchDragBehaviour::OnTouchDragMove.UnsubscribeAll(this);
    TouchDragBehaviour::OnTouchDragUp.UnsubscribeAll(this);
}

void TouchDragMoveBehaviour::Pressed() {
    // Taken before DragDown, so an override that moves the object does not shift the start.
    startPosition = Owner().Position();
    DragDown();
}
