/*
 * Builds courses: functions that turn progress from 0 to 1 into an offset from the start value.
 * Punches and shakes work out turning points and let Swings join them with eased keys; a jump is a
 * formula; a path is flattened into straight pieces keyed by distance. Random draws happen while
 * the course is made, so asking it again for the same progress gives the same offset.
 */
#include "engine/animation/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace {

using Value = ValueTween::Value;

constexpr int piecesPerCurve = 16;

int SwingCount(int vibrato, float seconds) {
    // At least 2, which leaves one turning point before the return to rest. A vibrato of 10 over
    // 0.5 s gives 5 swings, so 4 points.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

// From rest through the turning points and back to rest; each swing takes longer than the last if it `slows`.
ValueTween::Course Swings(const std::vector<Vec3>& turningPoints, bool slows) {
    std::vector<Keyframe<Value>> keys(1);
    const auto swingTo = [&](Vec3 point) {
        // With `slows` the swings last 1, 2, 3 units and so on. Only the ratios count, as progress
        // is scaled to the last key's time.
        const float length = slows ? static_cast<float>(keys.size()) : 1;
        keys.push_back({keys.back().time + length, Value(point, 0), Ease::OutQuad});
    };
    for (const Vec3& point : turningPoints) swingTo(point);
    swingTo(Vec3(0));
    return {[keys = std::move(keys)](float progress) { return ValueAt(keys, progress * keys.back().time); }};
}

// Expects `line` to end at the curve's start. The last point is `end` itself, so rounding does not
// shift the next curve.
void AppendBezier(std::vector<Vec3>& line, Vec3 first, Vec3 second, Vec3 end) {
    const Vec3 start = line.back();
    for (int piece = 1; piece < piecesPerCurve; ++piece) {
        const float t = static_cast<float>(piece) / piecesPerCurve;
        const Vec3 middle = Lerp(first, second, t);
        line.push_back(Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
    }
    line.push_back(end);
}

// The path through the points, the start included, in straight pieces.
std::vector<Vec3> Flatten(const std::vector<Vec3>& points, PathStyle::Shape shape) {
    if (shape == PathStyle::Shape::Straight) return points;
    std::vector<Vec3> line{points.front()};
    const std::size_t last = points.size() - 1;
    if (shape == PathStyle::Shape::Bezier) {
        for (std::size_t i = 3; i <= last; i += 3) AppendBezier(line, points[i - 2], points[i - 1], points[i]);
        return line;
    }
    // A sixth of the way between the neighbours; an end point stands in for the one it lacks. With
    // x at 0, 6 and 12 the middle handle is 2. It serves both sides, so the curve has no corner
    // there.
    const auto handle = [&](std::size_t i) { return (points[std::min(i + 1, last)] - points[i ? i - 1 : 0]) / 6.0f; };
    for (std::size_t i = 1; i <= last; ++i) {
        AppendBezier(line, points[i - 1] + handle(i - 1), points[i] - handle(i), points[i]);
    }
    return line;
}

}  // namespace

ValueTween::Course TweenShapes::OfPunch(Vec3 by, float seconds, Punch punch) {
    const int swings = SwingCount(punch.vibrato, seconds);
    std::vector<Vec3> points;
    for (int i = 0; i + 1 < swings; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
        // Odd swings go the other way, scaled by the elasticity: at 0 they stop at rest.
        points.push_back(by * left * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    }
    return Swings(points, true);
}

ValueTween::Course TweenShapes::OfShake(float strength, float seconds, Shake shake) {
    const int swings = SwingCount(shake.vibrato, seconds);
    std::vector<Vec3> points;
    float degrees = Random::Looks().Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        const float angle = glm::radians(degrees);
        points.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * strength * left);
        // Roughly the opposite side each time; a `randomness` of 0 shakes along one line.
        degrees += 180 + Random::Looks().Range(-shake.randomness, shake.randomness);
    }
    return Swings(points, shake.fadeOut);
}

ValueTween::Course TweenShapes::OfJump(Vec3 change, float height, int hops) {
    const auto shape = [=](float progress) {
        // Clamped so that an overshooting ease does not begin another hop. At 1 the fraction is 0,
        // so the arc has come down by the end.
        const float hop = glm::fract(Clamp01(progress) * static_cast<float>(hops));
        return Value(change * progress + Vec3(0, height * 4 * hop * (1 - hop), 0), 0);
    };
    return {shape, glm::length(change)};
}

ValueTween::Course TweenShapes::OfPath(std::vector<Vec3> offsets, PathStyle::Shape shape) {
    offsets.insert(offsets.begin(), Vec3(0));
    // Keys whose time is the distance travelled, two for each piece so that the heading turns at the corners.
    std::vector<Keyframe<Value>> keys;
    float length = 0;
    Vec3 from(0);
    for (const Vec3& to : Flatten(offsets, shape)) {
        if (to == from) continue;
        const float heading = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
        // Offsets (3, 0) and (3, 4) give keys at 0 and 3 with heading 0, then at 3 and 7 with
        // heading 90.
        keys.push_back({length, Value(from, heading)});
        length += glm::distance(from, to);
        keys.push_back({length, Value(to, heading)});
        from = to;
    }
    // Gives ValueAt one key even if the path never leaves its start.
    if (keys.empty()) keys.emplace_back();
    return {[keys = std::move(keys), length](float progress) { return ValueAt(keys, progress * length); }, length};
}
