/*
 * A click either plays the sound and then raises onClick, or ends in a refusal.
 */
#include "engine/canvas/Button.h"

#include "engine/assets/Schema.h"

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Control>();
    schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        Refuse();
        return;
    }
    PlaySound();
    onClick.Raise();
}
