#pragma once

#include "engine/canvas/Control.h"

// Is clicked through any graphic on or below its object.
class Button : public Control, public IPointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    // Plays the sound and raises onClick, if the button is interactable.
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};
