/*
 * Tests points, segments and outlines against closed outlines, whose last corner joins the first.
 * Overlap looks for crossing edges first, then for one shape inside the other. An outline without
 * corners contains and meets nothing.
 */
#include "engine/physics/Outline.h"

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 After(std::span<const Vec2> corners, std::size_t index) {
    return corners[(index + 1) % corners.size()];
}

}  // namespace

// Counts the edges to the right of the point.
bool Outline::Contains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = After(corners, i);
        // A corner level with the point counts as below, so passing through it flips once; level
        // edges drop out before the division.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

bool Outline::Overlap(std::span<const Vec2> first, std::span<const Vec2> second) {
    if (first.empty() || second.empty()) return false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (FirstCrossing(second, first[i], After(first, i))) return true;
    }
    // With no edges crossing, one corner tells whether a whole shape lies inside the other.
    return Contains(first, second.front()) || Contains(second, first.front());
}

std::optional<float> Outline::FirstCrossing(std::span<const Vec2> corners, Vec2 from, Vec2 to) {
    std::optional<float> first;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = After(corners, i) - corners[i];
        const float turn = Cross(to - from, edge);
        if (turn == 0) continue;
        // From (0, 0) to (4, 0), an edge from (1, -1) to (1, 1) gives turn 8, alongWay 2 / 8 =
        // 0.25 and alongEdge 4 / 8 = 0.5.
        const float alongWay = Cross(corners[i] - from, edge) / turn;
        const float alongEdge = Cross(corners[i] - from, to - from) / turn;
        if (alongEdge >= 0 && alongEdge <= 1 && alongWay >= 0 && alongWay <= first.value_or(1)) first = alongWay;
    }
    return first;
}
