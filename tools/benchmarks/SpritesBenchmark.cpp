#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentReader.h"
#include "engine/base/Random.h"
#include "engine/base/TempFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "launch/RegisterGame.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr int sprites = 2000;
constexpr int tweens = 200;
constexpr std::string_view pictures[] = {"Art/Town/apple-crate", "Art/Town/beehive",     "Art/Town/bench",
                                         "Art/Town/bench-coral", "Art/Town/bench-mint",  "Art/Town/balloons",
                                         "Art/Town/buffer-stop", "Art/Town/bunting-pole"};

// A town of 2,000 sprites on a 1280 x 720 screen, each bobbing, turning and squashing by its animator, 200 of them also
// moved by a tween.
class Town {
public:
    Town() {
        RegisterGame();
        Random::Seed(1);
        Clock::Simulate();
        Screen::Resize(1280, 720);
        Application::Configure({.dataFolder = data.Path()});
        Assets::Open({Folders::ShippedContent()});

        std::string error;
        const std::optional<Data> bobbing = Data::Parse(R"({"loop": true, "ease": "InOutSine", "randomStart": true,
            "tracks": {"Body:position.y+": [0, 0.1, 0], "Body:rotation": [-4, 4, -4], "Body:scale.y*": [1, 1.1, 1]}})",
                                                        error);
        ContentReader(bob).ReadFields(&bob, TypeOf<AnimatorState>(), bobbing.value());
        bob.OnLoaded();
        controller.states = {{"Bob"}, {&bob}};
        controller.OnLoaded();

        Object::Create("Camera").Add<Camera>().size = 5;
        for (int i = 0; i < sprites; ++i) {
            Object& figure = Object::Create("Figure");
            figure.SetPosition(Vec2(Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 4.5f)));
            Object& body = Object::Create("Body", &figure);
            body.SetLocalScale(Vec3(0.5f));
            body.Add<SpriteRenderer>().sprite = &Assets::Get<Sprite>(pictures[i % std::size(pictures)]);
            figure.Add<Animator>(&controller);
            if (i < tweens)
                Tweens::LocalMove(figure, Vec2(1, 0), 2).Relative().Loops(Tween::forever, Loop::BackAndForth);
        }
        // Every picture rasterised and every shader built, as a window would have long before.
        Rendering::Screenshot();
    }
    ~Town() {
        Engine::Reset();
        Rendering::Shutdown();
        Assets::Close();
    }

private:
    TempFolder data;
    AnimatorState bob;
    AnimatorController controller;
};

// The logic of one frame: input, updates, tweens, animators, the canvas and the end of the frame.
void TownLogic(benchmark::State& state) {
    Town town;
    for (auto _ : state) {
        Clock::Advance(frameSeconds);
        Engine::Simulate(frameSeconds);
        Engine::FinishFrame();
    }
}
BENCHMARK(TownLogic)->Unit(benchmark::kMillisecond);

// Submitting one frame to OpenGL: culling, sorting, building quads and the calls. The time is the submission alone;
// `frame_ms` adds the software renderer's drawing.
void TownSubmit(benchmark::State& state) {
    Town town;
    double frame = 0;
    int drawCalls = 0, quads = 0;
    for (auto _ : state) {
        Clock::Advance(frameSeconds);
        Engine::Simulate(frameSeconds);
        Engine::FinishFrame();
        Rendering::DrawOffscreen();
        const Rendering::Stats& stats = Rendering::LastStats();
        state.SetIterationTime(stats.submitMs / 1000);
        frame += stats.frameMs;
        drawCalls = std::max(drawCalls, stats.drawCalls);
        quads = std::max(quads, stats.quads);
    }
    state.counters["frame_ms"] = frame / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = drawCalls;
    state.counters["quads"] = quads;
}
BENCHMARK(TownSubmit)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
