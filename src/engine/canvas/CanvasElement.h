#pragma once

#include "engine/scene/Component.h"

// Whether a setter raises the change event.
enum class Notify { Yes, No };

// What an object on the canvas inherits from itself and those above it.
struct CanvasStyle {
    Color tint;
    float grey = 0;
    Rect clip;  // In screen pixels.
    bool takesInput = true;
    // A press moves the picture alone: a screen point p is drawn at p * zoom + shift.
    float zoom = 1;
    Vec2 shift;

    Vec2 Drawn(Vec2 screenPoint) const { return screenPoint * zoom + shift; }
    bool ShowsNothing() const { return tint.a <= 0 || clip.IsEmpty(); }
};

// Base of the components that a canvas asks how to draw.
class CanvasElement : public Component {
public:
    // Changes the style of its own object and of everything below it.
    virtual void Restyle(CanvasStyle&) const {}
};
