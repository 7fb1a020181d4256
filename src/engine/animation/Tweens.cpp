/*
 * Makes the tweens that callers ask for. Apart from Sequence and Timer, the factories wrap a
 * property in a getter and a setter that speak four floats, so that one ValueTween class can drive
 * floats, vectors and colours; Pack and Unpack convert. Start hands the new state to
 * RunningTweens, and the caller gets a Tween that refers to it. Swings, jumps and paths replace
 * the straight course by setting `plot`. Callers chain their options on only afterwards, so a plot
 * has to read them when it runs.
 */
#include "engine/animation/Tweens.h"

#include <stdexcept>

#include "engine/animation/RunningTweens.h"
#include "engine/animation/SequenceState.h"
#include "engine/animation/TweenShapes.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace {

using Numbers = ValueTween::Value;

// Numbers that a type does not use are zero. Travel relies on this: its fourth number, the
// heading, starts from 0.
Numbers Pack(float value) {
    return {value, 0, 0, 0};
}
Numbers Pack(Vec2 value) {
    return {value, 0, 0};
}
Numbers Pack(Vec3 value) {
    return {value, 0};
}
Numbers Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Numbers numbers) {
    if constexpr (std::is_same_v<T, float>) {
        return numbers.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        // Vec2 and Vec3 take the leading numbers and drop the rest.
        return T(numbers);
    }
}

ValueTween& Start(Tracked& target, ValueTween::Getter get, ValueTween::Setter set, Numbers to, float seconds) {
    auto tween = std::make_unique<ValueTween>(target, std::move(get), std::move(set), to, seconds);
    // The cast relies on Add returning the very tween it was given.
    return static_cast<ValueTween&>(RunningTweens::Add(std::move(tween)));
}

// A tween of whatever `get(target)` reads and `set(target, value)` writes.
template <class Target, class T, class Get, class Set>
ValueTween& Change(Target& target, Get get, Set set, T to, float seconds) {
    // The lambdas receive a plain Tracked. Casting it back relies on their being called with the
    // same `target` that is passed here. std::invoke takes lambdas and member functions alike,
    // which Resize makes use of.
    ValueTween& tween = Start(
        target, [get](Tracked& thing) { return Pack(T(std::invoke(get, static_cast<Target&>(thing)))); },
        [set](Tracked& thing, Numbers value) { std::invoke(set, static_cast<Target&>(thing), Unpack<T>(value)); },
        Pack(to), seconds);
    // 1 for a float, 2 or 3 for a vector, 4 for a Color: T has to consist of floats alone.
    tween.width = sizeof(T) / sizeof(float);
    return tween;
}

// One of the vectors that place an object.
struct Placement {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};
constexpr Placement position{&Object::Position, &Object::SetPosition};
constexpr Placement localPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Placement rotation{&Object::LocalRotation, &Object::SetLocalRotation};
constexpr Placement scale{&Object::LocalScale, &Object::SetLocalScale};

// The placement is a template argument, so the lambdas need no captures.
template <const Placement& placement>
ValueTween& ChangeAll(Object& object, Vec3 to, float seconds) {
    return Change(
        object, [](Object& self) { return (self.*placement.get)(); },
        [](Object& self, Vec3 value) { (self.*placement.set)(value); }, to, seconds);
}

template <const Placement& placement>
ValueTween& ChangeXY(Object& object, Vec2 to, float seconds) {
    return Change(
        object, [](Object& self) { return Vec2((self.*placement.get)()); },
        [](Object& self, Vec2 value) { (self.*placement.set)(Vec3(value, (self.*placement.get)().z)); }, to, seconds);
}

// The other two axes are read again at each write. That lets MoveX and MoveY run on one object
// together, with neither undoing the other. ChangeXY does the same for z.
template <const Placement& placement, int axis>
ValueTween& ChangeAxis(Object& object, float to, float seconds) {
    const auto set = [](Object& self, float value) {
        Vec3 vector = (self.*placement.get)();
        vector[axis] = value;
        (self.*placement.set)(vector);
    };
    return Change(
        object, [](Object& self) { return (self.*placement.get)()[axis]; }, set, to, seconds);
}

// A tween of a plain member of the target.
template <class T>
Tween ChangeField(Tracked& target, T& field, T to, float seconds) {
    // Captures a reference, so `field` has to live as long as `target`: pass a member of it. Once
    // the target is gone, Seek returns before it shows anything.
    return Tween(Change(
        target, [&field](Tracked&) { return field; }, [&field](Tracked&, T value) { field = value; }, to, seconds));
}

template <class T>
Tween ChangeThrough(Tracked& target, T from, T to, float seconds, std::function<void(T)> set) {
    // There is nothing to read the value from, so the tween remembers what it wrote.
    const auto last = std::make_shared<T>(from);
    // Getter and setter share one value, stored before `set` runs. A later read therefore finds
    // what was written last, not `from`.
    const auto write = [last, set = std::move(set)](Tracked&, T value) { set(*last = value); };
    return Tween(Change(
        target, [last](Tracked&) { return *last; }, write, to, seconds));
}

Tween Turning(ValueTween& tween) {
    tween.shortestTurn = true;
    return Tween(tween);
}

template <const Placement& placement>
Tween Swing(Object& object, ValueTween::Course course, float seconds) {
    // The end value of zero is a filler: `plot` ignores both its arguments and returns the
    // finished course.
    ValueTween& tween = ChangeAll<placement>(object, Vec3(0), seconds);
    tween.plot = [course = std::move(course)](Numbers, Numbers) { return course; };
    // The swings are eased one by one; the default out-quad over the whole would squeeze the early
    // ones together.
    return Tween(tween).Ease(Ease::Linear);
}

template <const Placement& placement>
Tween Travel(Object& object, std::vector<Vec3> points, float seconds, PathStyle style) {
    // Checked before any tween is started. Each curve takes two handles and an end, and the start
    // is not among the points: 6 make two curves, 4 are refused.
    if (style.shape == PathStyle::Shape::Bezier && points.size() % 3 != 0) {
        throw std::invalid_argument("the points of a Bezier path come in threes");
    }
    const auto get = [](Tracked& self) { return Pack((static_cast<Object&>(self).*placement.get)()); };
    const auto set = [style](Tracked& self, Numbers value) {
        Object& traveller = static_cast<Object&>(self);
        (traveller.*placement.set)(Vec3(value));
        if (style.faceForward) traveller.SetLocalRotation({0, 0, value.w});
    };
    // Change with a Vec3 would lose the fourth number, so this calls Start directly.
    ValueTween& tween = Start(object, get, set, Numbers(0), seconds);
    // The tween owns this function and stays at its address on the heap, so the reference holds.
    // Through it, a Relative() chained on later still counts.
    tween.plot = [points = std::move(points), style, &tween](Numbers start, Numbers) {
        std::vector<Vec3> offsets = points;
        // From a start at x 2, an absolute point at 5 becomes an offset of 3; a relative one stays
        // 5.
        for (Vec3& offset : offsets) offset -= tween.relative ? Vec3(0) : Vec3(start);
        return TweenShapes::OfPath(std::move(offsets), style.shape);
    };
    return Tween(tween);
}

}  // namespace

namespace Tweens {

Tween Move(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(ChangeAll<position>(*object, to, seconds));
}

Tween Move(Handle<Object> object, Vec2 to, float seconds) {
    return Tween(ChangeXY<position>(*object, to, seconds));
}

Tween MoveX(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<position, 0>(*object, to, seconds));
}

Tween MoveY(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<position, 1>(*object, to, seconds));
}

Tween LocalMove(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(ChangeAll<localPosition>(*object, to, seconds));
}

Tween LocalMove(Handle<Object> object, Vec2 to, float seconds) {
    return Tween(ChangeXY<localPosition>(*object, to, seconds));
}

Tween LocalMoveX(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<localPosition, 0>(*object, to, seconds));
}

Tween LocalMoveY(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<localPosition, 1>(*object, to, seconds));
}

Tween Scale(Handle<Object> object, Vec3 to, float seconds) {
    return Tween(ChangeAll<scale>(*object, to, seconds));
}

Tween Scale(Handle<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween ScaleX(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<scale, 0>(*object, to, seconds));
}

Tween ScaleY(Handle<Object> object, float to, float seconds) {
    return Tween(ChangeAxis<scale, 1>(*object, to, seconds));
}

Tween Rotate(Handle<Object> object, Vec3 to, float seconds) {
    return Turning(ChangeAll<rotation>(*object, to, seconds));
}

Tween Rotate(Handle<Object> object, float to, float seconds) {
    // Axis 2 is z; the angles about x and y are written back as they were read.
    return Turning(ChangeAxis<rotation, 2>(*object, to, seconds));
}

Tween Resize(Handle<Object> object, Vec2 to, float seconds) {
    return Tween(Change(*object, &Object::Size, &Object::SetSize, to, seconds));
}

Tween Tint(Colored thing, Color to, float seconds) {
    // Writes all four numbers, alpha included, so a Fade of the same thing at the same time
    // competes with it.
    return ChangeField(thing.target, thing.color, to, seconds);
}

Tween Fade(Colored thing, float to, float seconds) {
    return ChangeField(thing.target, thing.color.a, to, seconds);
}

Tween Fade(Handle<CanvasGroup> group, float to, float seconds) {
    return ChangeField(*group, group->alpha, to, seconds);
}

Tween Fill(Handle<Image> image, float to, float seconds) {
    return ChangeField(*image, image->fillAmount, to, seconds);
}

Tween Value(Handle<Tracked> target, float from, float to, float seconds, std::function<void(float)> set) {
    return ChangeThrough(*target, from, to, seconds, std::move(set));
}

Tween Value(Handle<Tracked> target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return ChangeThrough(*target, from, to, seconds, std::move(set));
}

Tween Value(Handle<Tracked> target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return ChangeThrough(*target, from, to, seconds, std::move(set));
}

Tween Jump(Handle<Object> object, Vec3 to, float height, int hops, float seconds) {
    ValueTween& tween = ChangeAll<position>(*object, to, seconds);
    tween.plot = [height, hops](Numbers, Numbers change) { return TweenShapes::OfJump(Vec3(change), height, hops); };
    // Linear keeps the hops equally long: 3 hops in 1.5 s take 0.5 s each.
    return Tween(tween).Ease(Ease::Linear);
}

Tween Path(Handle<Object> object, std::vector<Vec3> points, float seconds, PathStyle style) {
    // Keeps the default out-quad ease, so the object slows towards the last point. Ease::Linear
    // gives an even speed, as the course is keyed by distance.
    return Travel<position>(*object, std::move(points), seconds, style);
}

Tween LocalPath(Handle<Object> object, std::vector<Vec3> points, float seconds, PathStyle style) {
    return Travel<localPosition>(*object, std::move(points), seconds, style);
}

Tween PunchScale(Handle<Object> object, Vec3 by, float seconds, Punch punch) {
    // `seconds` goes in twice, for the number of swings and for the length of the tween. Changing
    // only one of them would alter how fast the swings follow each other.
    return Swing<scale>(*object, TweenShapes::OfPunch(by, seconds, punch), seconds);
}

Tween PunchPosition(Handle<Object> object, Vec3 by, float seconds, Punch punch) {
    return Swing<localPosition>(*object, TweenShapes::OfPunch(by, seconds, punch), seconds);
}

Tween PunchRotation(Handle<Object> object, Vec3 by, float seconds, Punch punch) {
    return Swing<rotation>(*object, TweenShapes::OfPunch(by, seconds, punch), seconds);
}

Tween ShakePosition(Handle<Object> object, float strength, float seconds, Shake shake) {
    return Swing<localPosition>(*object, TweenShapes::OfShake(strength, seconds, shake), seconds);
}

::Sequence Sequence(Handle<Tracked> target) {
    return ::Sequence(RunningTweens::Add(std::make_unique<SequenceState>(*target)));
}

Tween Timer(Handle<Tracked> target, float seconds) {
    // A bare TweenState shows nothing, as its Show is empty: only the delay, the passes and the
    // callbacks are at work. Sequence::Instant uses one of length 0.
    return Tween(RunningTweens::Add(std::make_unique<TweenState>(*target, seconds)));
}

}  // namespace Tweens
