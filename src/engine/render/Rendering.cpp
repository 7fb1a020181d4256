/*
 * Runs a frame from collecting quads to submitting them. The public drawing functions differ in
 * target, sharpness and whether they wait for the graphics card, but share one Draw, which fills
 * the single frame list and notes the statistics. Because that list is shared, one drawing must
 * not start inside another.
 */
#include "engine/render/Rendering.h"

#include <chrono>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SpriteCache.h"

namespace {

using Sharpness = SpriteCache::Sharpness;
using Stopwatch = std::chrono::steady_clock;

void (*overlay)(DrawList&) = nullptr;
DrawList frameList;
Rendering::Stats stats;
// Stands in for the window. Freed by Shutdown only: at exit the driver may be gone already.
Texture* offscreen = nullptr;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void AddScreen(DrawList& list) {
    for (const Camera* camera : Camera::All()) {
        if (camera->drawsToScreen) camera->Draw(list, camera->Viewport());
    }
    ScreenEffect::DrawAll(list);
    if (overlay) overlay(list);
}

void Draw(const Texture* target, Sharpness sharpness, const std::function<void(DrawList&)>& add) {
    Gpu& gpu = Gpu::Get();
    const auto start = Stopwatch::now();
    // Both caches begin their frame before `add` runs, and the sprite cache finishes its own
    // before the list is submitted; keep this order.
    TextureStore::Get().BeginFrame();
    SpriteCache::Get().BeginFrame(sharpness);
    frameList.Begin(target ? target->Size() : Screen::Size());
    add(frameList);
    SpriteCache::Get().FinishFrame();
    gpu.Submit(frameList, target);

    stats.drawCalls = static_cast<int>(frameList.Batches().size());
    // Four vertices make a quad, so 400 vertices count as 100.
    stats.quads = static_cast<int>(frameList.Vertices().size() / 4);
    stats.submitMs = stats.frameMs = MillisecondsSince(start);
    stats.textureBytes = TextureStore::Get().Bytes();
}

Texture& Offscreen() {
    // After a change of screen size the old texture goes, and the cleared pointer makes the next
    // line create a new one.
    if (offscreen && offscreen->Size() != Screen::Size()) delete std::exchange(offscreen, nullptr);
    if (!offscreen) offscreen = new Texture(Screen::Width(), Screen::Height());
    return *offscreen;
}

}  // namespace

void Rendering::SetOverlay(void (*draw)(DrawList&)) {
    overlay = draw;
}

void Rendering::DrawFrame() {
    Draw(nullptr, Sharpness::Soon, AddScreen);
}

void Rendering::DrawOffscreen() {
    Draw(&Offscreen(), Sharpness::Soon, AddScreen);
    const auto submitted = Stopwatch::now();
    Gpu::Get().Finish();
    // Draw has set `frameMs` to the submit time, so the wait is added to it: 3 ms and 5 ms make 8.
    stats.frameMs += MillisecondsSince(submitted);
}

Bitmap Rendering::Screenshot() {
    DrawInto(Offscreen(), AddScreen);
    return Offscreen().Read();
}

void Rendering::DrawInto(Texture& target, const std::function<void(DrawList&)>& add) {
    Draw(&target, Sharpness::Now, add);
}

const Rendering::Stats& Rendering::LastStats() {
    return stats;
}

void Rendering::Shutdown() {
    // The Gpu stops last, after the texture and the stores that live on it.
    delete std::exchange(offscreen, nullptr);
    SpriteCache::Stop();
    TextureStore::Stop();
    Gpu::Stop();
}

void Rendering::ReportChanges() {
    Camera::ReportMoves();
    Renderer::ReportVisibility();
}
