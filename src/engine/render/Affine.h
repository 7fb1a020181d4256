#pragma once

#include "engine/base/Math.h"

// A flat transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Affine() = default;
    Affine(Vec2 x, Vec2 y, Vec2 origin) : x(x), y(y), origin(origin) {}
    // The matrix as seen from the front.
    Affine(const Mat4& matrix) : x(matrix[0]), y(matrix[1]), origin(matrix[3]) {}

    static Affine Scaling(Vec2 scale, Vec2 origin = {}) { return {{scale.x, 0}, {0, scale.y}, origin}; }

    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    // First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    // The box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around((*this)(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
    // How much each axis is stretched.
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
};
