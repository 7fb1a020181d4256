#pragma once

#include "engine/base/Math.h"

class ContentReader;
struct Data;

// Distances inward from the edges of a rectangle. Content writes one number or [left, top, right, bottom].
struct Insets {
    Vec2 min;  // Left and bottom.
    Vec2 max;  // Right and top.

    Vec2 Total() const { return min + max; }
    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
    Rect Grow(const Rect& rect) const { return {rect.min - min, rect.max + max}; }
    void Read(const Data& data, ContentReader& reader);
};
