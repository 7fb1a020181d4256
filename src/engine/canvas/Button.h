#pragma once

#include "engine/canvas/Control.h"

// Is clicked through any graphic on or below its object.
class Button : public Control, public IPointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    // Plays the sound and raises onClick if the button is interactable, and refuses the press if not.
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};
