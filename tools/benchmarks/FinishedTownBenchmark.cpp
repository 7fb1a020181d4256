#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/base/TempFolder.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "playtest/Driver.h"

namespace {

// The finished town at 1280 x 720, its display ready for input, as the game's own frames leave it.
class FinishedTown {
public:
    FinishedTown() {
        const std::filesystem::path content = Folders::ShippedContent();
        DriverOptions options;
        options.launch.settings.dataFolder = data.Path();
        options.launch.contentFolder = content;
        options.saveFile = content.parent_path() / "tests/saves/complete.json";
        driver = std::make_unique<Driver>(options);
        driver->WaitForTown();
        driver->Wait(1);
    }
    ~FinishedTown() { driver->Quit(); }

    Driver& Game() { return *driver; }

private:
    TempFolder data;
    std::unique_ptr<Driver> driver;
};

// One frame of the game's logic, without drawing: what `measure` reports as `logic_ms`, on a quiet cache.
void FinishedTownLogic(benchmark::State& state) {
    FinishedTown town;
    for (auto _ : state) town.Game().Frame();
}
BENCHMARK(FinishedTownLogic)->Unit(benchmark::kMicrosecond);

double drawMilliseconds = 0;

void DrawTimed() {
    const auto start = std::chrono::steady_clock::now();
    Rendering::DrawOffscreen();
    drawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same logic after the software renderer has drawn each frame, as `measure` times it: the drawing leaves the
// caches cold, and `logic_ms` is then several times the quiet figure.
void FinishedTownLogicAfterDrawing(benchmark::State& state) {
    FinishedTown town;
    Rendering::Screenshot();
    double logic = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        town.Game().Frame(DrawTimed);
        logic += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() -
                 drawMilliseconds;
    }
    state.counters["logic_ms"] = logic / static_cast<double>(state.iterations());
}
BENCHMARK(FinishedTownLogicAfterDrawing)->Unit(benchmark::kMillisecond);

// The animators of the town, its trees, buildings, people and cars, for one frame.
void FinishedTownAnimators(benchmark::State& state) {
    FinishedTown town;
    for (auto _ : state) Animator::UpdateAll(Camera::Views());
}
BENCHMARK(FinishedTownAnimators)->Unit(benchmark::kMicrosecond);

// What lies under the pointer, which the dispatch asks every frame: over the town, over the display's buttons and at
// a corner.
void FinishedTownPointer(benchmark::State& state) {
    FinishedTown town;
    const Vec2 size = Screen::Size();
    const Vec2 points[] = {size / 2.0f, Vec2(size.x * 0.5f, size.y * 0.06f), Vec2(size.x * 0.97f, size.y * 0.95f)};
    for (auto _ : state) {
        for (const Vec2& point : points) benchmark::DoNotOptimize(Pointers::TopAt(point));
    }
}
BENCHMARK(FinishedTownPointer)->Unit(benchmark::kMicrosecond);

}  // namespace
