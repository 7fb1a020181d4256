#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class Object;

// Finds what lies under the pointer and tells its handlers (PointerHandlers.h). Points and rectangles are screen
// pixels from the bottom left.
namespace Pointers {

// Everything that takes hits at a point, front-most first: the canvas's graphics, then the box colliders on
// the layers that the main camera sees.
std::vector<Object*> HitsAt(Vec2 point);
// The one of those that a press would go to, or null. Colliders that nobody listens to let it through.
Object* TopAt(Vec2 point);
// Whether anything under the pointer, covered or not, is on one of the layers.
bool IsOver(LayerMask layers);

// ---- What a player could see and do, for playthroughs and tests

// The part of the screen in which an object shows; nothing if it is inactive, faded out, clipped or out of view.
std::optional<Rect> VisibleRect(const Object& object);
// Whether the object itself answers presses or clicks now.
bool IsControl(const Object& object);
// A point at which a tap reaches the object, something inside it or the control it is a part of; nothing if it is
// hidden or covered.
std::optional<Vec2> TapPoint(const Object& object);

// For the engine: turns this frame's input into events.
void Dispatch();
void Reset();

}  // namespace Pointers
