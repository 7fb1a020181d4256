/*
 * Times the engine's motion code without a game or a window: tweens, sequences and animators on
 * bare objects. The per-frame benchmarks build their objects first, then hand an update function
 * to RunFrames, which steps the clock by a sixtieth of a second for each pass and resets the
 * engine at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Time.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;

void RunFrames(benchmark::State& state, void (*update)()) {
    for (auto _ : state) {
        Time::Advance(frameSeconds);
        update();
    }
    // The library may call a benchmark several times while it settles the iteration count, so
    // objects must not pile up between calls.
    Engine::Reset();
}

// One frame of that many running tweens.
void TweenFrame(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        // Endless loops keep the load constant: a plain one-second tween would be over after 60
        // frames.
        Tweens::LocalMove(Object::Create("Mover"), Vec2(1, 2), 1).Loops(Tween::forever, Loop::BackAndForth);
    }
    RunFrames(state, Tweens::Update);
}
BENCHMARK(TweenFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Building a small sequence and running it to its end.
void SequenceLife(benchmark::State& state) {
    Object& icon = Object::Create("Icon");
    for (auto _ : state) {
        // The move and the scale share the first 0.3 s and the punch follows, 0.6 s in all.
        // Complete jumps to the end, so the clock is not advanced here.
        Tweens::Sequence(icon)
            .Append(Tweens::LocalMove(icon, Vec2(5, 5), 0.3f).From(0))
            .Join(Tweens::Scale(icon, 1, 0.3f).From(0))
            .Append(Tweens::PunchScale(icon, Vec3(0.2f), 0.3f))
            .Complete();
        Tweens::Update();
    }
    Engine::Reset();
}
BENCHMARK(SequenceLife)->Unit(benchmark::kMicrosecond);

// One frame of that many animators, each with four tracks and a transition to try.
void AnimatorFrame(benchmark::State& state) {
    std::string error;
    const std::optional<Data> walker = Data::Parse(R"({"loop": true, "ease": "InOutSine", "randomStart": true,
        "tracks": {"Body:position.y+": [0, 0.1, 0], "Body:rotation": [-4, 4, -4], "Body:scale.y*": [1, 1.1, 1],
                   "Body:active": true},
        "to": {"Walk": "Speed > 0"}})",
                                                   error);
    AnimatorState walk;
    ContentReader(walk).ReadFields(&walk, TypeOf<AnimatorState>(), walker.value());
    // OnLoaded follows the reading of the fields, for the state first and then for the controller
    // that points to it.
    walk.OnLoaded();
    AnimatorController controller;
    controller.states = {{"Walk"}, {&walk}};
    controller.OnLoaded();

    for (int i = 0; i < state.range(0); ++i) {
        Object& figure = Object::Create("Figure");
        // The tracks address a child by the name Body, so each figure needs one.
        Object::Create("Body", &figure);
        figure.Add<Animator>(&controller);
    }
    // RunFrames resets the engine while the controller, which the animators were given by pointer,
    // is still in scope.
    RunFrames(state, [] { Animator::UpdateAll({}); });
}
BENCHMARK(AnimatorFrame)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
