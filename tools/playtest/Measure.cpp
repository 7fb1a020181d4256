/*
 * Draws one frame untimed, then runs timed frames and formats their figures. Driver::Frame gets
 * DrawTimed as its draw step, and the time that leaves in drawMilliseconds is taken off the whole
 * frame's to give the logic's share.
 */
#include "playtest/Measure.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/base/Event.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Stage.h"
#include "playtest/Driver.h"

namespace {

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one value, as does Percentile99; Measure runs at least one frame, even for zero
// seconds.
double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// Takes a copy, so sorting leaves the caller's order alone. With 200 values it returns index 198,
// the second largest; with 100 or fewer, the largest.
double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double drawMilliseconds = 0;

void DrawTimed() {
    drawMilliseconds = Milliseconds(Rendering::DrawOffscreen);
}

}  // namespace

std::string Measure(Driver& driver, float seconds) {
    // A window would have made its context, shaders and atlases long before.
    Rendering::Screenshot();

    std::vector<double> logic, submit, whole;
    int drawCalls = 0;
    std::size_t objects = 0, subscriptions = 0;
    for (int left = std::max(Driver::FramesIn(seconds), 1); left > 0; --left) {
        whole.push_back(Milliseconds([&] { driver.Frame(DrawTimed); }));
        // The draw ran inside the frame just timed, so 10 ms whole with 4 ms of drawing counts as
        // 6 ms of logic.
        logic.push_back(whole.back() - drawMilliseconds);
        submit.push_back(Rendering::LastStats().submitMs);
        drawCalls = std::max(drawCalls, Rendering::LastStats().drawCalls);
        objects = std::max(objects, Stage::ObjectCount());
        subscriptions = std::max(subscriptions, EventBase::TotalSubscriptions());
    }
    return fmt::format(R"({{"logic_ms":{:.3f},"logic_p99_ms":{:.3f},"submit_ms":{:.3f},"frame_ms":{:.3f},)"
                       R"("draw_calls":{},"objects":{},"subscriptions":{},"peak_mb":{:.1f}}})",
                       Mean(logic), Percentile99(logic), Mean(submit), Mean(whole), drawCalls, objects, subscriptions,
                       PeakMegabytes());
}
