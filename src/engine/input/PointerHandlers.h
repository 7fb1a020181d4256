#pragma once

#include "engine/base/Math.h"

// A component hears the pointer by implementing one of the interfaces below. An event goes to the object that was hit
// or, if that has no enabled handler of its kind, to the nearest object above it that has.

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    float wheel = 0;  // Notches, positive away from the player.
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// The press that began on this object is over: released anywhere, or taken over by a drag.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Pressed and released on the same object, with no drag in between. Comes after the up.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// Enter and exit reach the object under the pointer and every object above it.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IDragHandler {
public:
    // Asked once the press has moved a little. Refusing passes the drag on upward.
    virtual bool OnDragBegin(const PointerEvent&) { return true; }
    // Each frame of the drag, the first and the last included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};
