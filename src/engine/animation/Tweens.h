#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"

class CanvasGroup;
class Image;

template <class T>
concept HasColor = std::is_same_v<decltype(T::color), Color>;

// Anything with a `color` field, such as a renderer, a graphic or a light.
struct Colored {
    template <HasColor T>
    Colored(T& thing) : target(thing), color(thing.color) {}
    template <HasColor T>
    Colored(const Handle<T>& thing) : Colored(*thing) {}
    template <HasColor T>
    Colored(T* thing) : Colored(Handle<T>(thing)) {}

    Tracked& target;
    Color& color;
};

// A swing out and back that dies down.
struct Punch {
    int vibrato = 10;      // Swings per second.
    float elasticity = 1;  // How far it swings past the start on the way back, from 0 to 1.
};

// Jolts in random directions.
struct Shake {
    int vibrato = 10;       // Jolts per second.
    float randomness = 90;  // Degrees by which a jolt may stray from straight back.
    bool fadeOut = true;
};

// How a path joins its points. It begins where the object is, and is travelled at an even pace.
struct PathStyle {
    enum class Shape {
        Straight,
        Smooth,
        Bezier,  // The points come in threes: two control points, then the point to reach.
    };

    Shape shape = Shape::Straight;
    bool faceForward = false;  // Turns the object's x axis along the path.
};

// Changes over time. Each belongs to its target, the first argument (a reference, a pointer or a handle): it goes on
// while that is hidden and dies with it. Tweens run in creation order, so the later wins. A start value is read when
// the tween begins to move.
namespace Tweens {

// In the world; on a canvas, in screen pixels.
Tween Move(Handle<Object> object, Vec3 to, float seconds);
Tween Move(Handle<Object> object, Vec2 to, float seconds);
Tween MoveX(Handle<Object> object, float to, float seconds);
Tween MoveY(Handle<Object> object, float to, float seconds);
// Within the parent; on a canvas, from the anchors.
Tween LocalMove(Handle<Object> object, Vec3 to, float seconds);
Tween LocalMove(Handle<Object> object, Vec2 to, float seconds);
Tween LocalMoveX(Handle<Object> object, float to, float seconds);
Tween LocalMoveY(Handle<Object> object, float to, float seconds);

Tween Scale(Handle<Object> object, Vec3 to, float seconds);
Tween Scale(Handle<Object> object, float to, float seconds);
Tween ScaleX(Handle<Object> object, float to, float seconds);
Tween ScaleY(Handle<Object> object, float to, float seconds);
// The local rotation in degrees, the shortest way unless Relative or FullTurns. One number is about z.
Tween Rotate(Handle<Object> object, Vec3 to, float seconds);
Tween Rotate(Handle<Object> object, float to, float seconds);
// The size of its rectangle.
Tween Resize(Handle<Object> object, Vec2 to, float seconds);

Tween Tint(Colored thing, Color to, float seconds);
// The alpha alone.
Tween Fade(Colored thing, float to, float seconds);
Tween Fade(Handle<CanvasGroup> group, float to, float seconds);
Tween Fill(Handle<Image> image, float to, float seconds);

// Anything else, through a setter.
Tween Value(Handle<Tracked> target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Handle<Tracked> target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Value(Handle<Tracked> target, Color from, Color to, float seconds, std::function<void(Color)> set);

// To a place in the world, in hops of that height.
Tween Jump(Handle<Object> object, Vec3 to, float height, int hops, float seconds);
// Through places in the world, or within the parent.
Tween Path(Handle<Object> object, std::vector<Vec3> points, float seconds, PathStyle style = {});
Tween LocalPath(Handle<Object> object, std::vector<Vec3> points, float seconds, PathStyle style = {});

// These end where they began, so Rewind the object first if one may still be running.
Tween PunchScale(Handle<Object> object, Vec3 by, float seconds, Punch punch = {});
Tween PunchPosition(Handle<Object> object, Vec3 by, float seconds, Punch punch = {});
Tween PunchRotation(Handle<Object> object, Vec3 by, float seconds, Punch punch = {});
Tween ShakePosition(Handle<Object> object, float strength, float seconds, Shake shake = {});

// An empty time line.
::Sequence Sequence(Handle<Tracked> target);
// Changes nothing; it is there for its callbacks.
Tween Timer(Handle<Tracked> target, float seconds);
// Calls a method of the receiver, or a lambda, after that time, even if the receiver is hidden by then.
template <class Receiver, class Handler>
Tween After(float seconds, Receiver* receiver, Handler handler) {
    return Timer(receiver, seconds).OnComplete(receiver, std::move(handler));
}

// The same as Tween's methods, for every tween and sequence of a target. An object and its components are different
// targets, and a tween inside a sequence counts as the sequence's.
void Pause(Handle<Tracked> target);
void Resume(Handle<Tracked> target);
void Restart(Handle<Tracked> target);
void Rewind(Handle<Tracked> target);
void Complete(Handle<Tracked> target);
void Kill(Handle<Tracked> target);
bool IsPlaying(Handle<Tracked> target);

// The tweens and sequences alive, to watch for leaks.
std::size_t Count();

// For the engine.
void Update();
void Reset();

}  // namespace Tweens
