#include "engine/render/SpriteCache.h"

#include "engine/render/RasterJob.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float stepsPerDoubling = 4;
// A raster this many steps too small still stands in; one a step too large is as good as the right one.
constexpr int mostStepsTooSmall = 5;
constexpr int harmlessStepsTooLarge = 1;
// Magnification too slight to be seen does not call for the next step.
constexpr float stepTolerance = 0.1f;

// Limits on a raster, in pixels. A small sprite stretched over the screen is a plain fill and needs no more.
constexpr float leastSide = 8;
constexpr float mostSide = 4096;
constexpr float mostArea = 2560 * 1600;
constexpr float mostScale = 8;

SpriteCache* running = nullptr;

float Steps(float scale) {
    return std::log2(scale) * stepsPerDoubling;
}

glm::ivec2 RasterSize(const Sprite& sprite, int step) {
    return glm::max(glm::round(sprite.Size() * std::exp2(step / stepsPerDoubling)), Vec2(1));
}

}  // namespace

SpriteCache& SpriteCache::Get() {
    if (!running) running = new SpriteCache;
    return *running;
}

void SpriteCache::Stop() {
    delete std::exchange(running, nullptr);
}

void SpriteCache::BeginFrame(Sharpness wanted) {
    sharpness = wanted;
    std::erase_if(refinements, [this](const Refinement& refinement) {
        if (!refinement.job->IsDone()) return false;
        if (refinement.sprite) Adopt(refinement);
        return true;
    });
}

void SpriteCache::Adopt(const Refinement& refinement) {
    Entry& entry = EntryOf(*refinement.sprite);
    entry.refining = false;
    const Raster* nearest = Nearest(entry, refinement.step);
    if (nearest && nearest->step == refinement.step) return;
    TextureStore::Get().Write(*AddRaster(entry, refinement.step), refinement.job->Take());
}

TextureRegion SpriteCache::Region(const Sprite& sprite, float scale) {
    Entry& entry = EntryOf(sprite);
    const float ideal = std::ceil(Steps(scale) - stepTolerance);
    const int step = ideal > entry.leastStep ? std::min<float>(ideal, entry.mostStep) : entry.leastStep;

    const Raster* nearest = Nearest(entry, step);
    const int excess = nearest ? nearest->step - step : 0;
    if (!nearest || excess < -mostStepsTooSmall || (excess != 0 && sharpness == Sharpness::Now)) {
        awaited.push_back({AddRaster(entry, step), StartJob(sprite, step)});
        return TextureStore::Get().Use(*awaited.back().slot);
    }
    // One at a time for each sprite, so that a zoom does not queue up every size it passes.
    if ((excess < 0 || excess > harmlessStepsTooLarge) && !entry.refining) {
        entry.refining = true;
        refinements.push_back({&sprite, step, StartJob(sprite, step)});
    }
    return TextureStore::Get().Use(*nearest->slot);
}

void SpriteCache::FinishFrame() {
    for (const Awaited& raster : awaited) raster.job->Run();
    for (const Awaited& raster : awaited) TextureStore::Get().Write(*raster.slot, raster.job->Take());
    awaited.clear();
}

SpriteCache::Entry& SpriteCache::EntryOf(const Sprite& sprite) {
    Entry& entry = entries[&sprite];
    if (entry.sprite) return entry;
    const Vec2 size = sprite.Size();
    const float side = std::max(size.x, size.y);
    const int mostStep =
        std::floor(Steps(std::min({mostScale, mostSide / side, std::sqrt(mostArea / (size.x * size.y))})));
    return entry = {&sprite, std::min<int>(std::ceil(Steps(leastSide / side)), mostStep), mostStep};
}

const SpriteCache::Raster* SpriteCache::Nearest(const Entry& entry, int step) {
    // Too large looks better than too small.
    const auto distance = [step](const Raster& raster) {
        return raster.step >= step ? raster.step - step : 3 * (step - raster.step);
    };
    const Raster* nearest = nullptr;
    for (const Raster& raster : entry.rasters) {
        if (raster.slot->IsResident() && (!nearest || distance(raster) < distance(*nearest))) nearest = &raster;
    }
    return nearest;
}

std::shared_ptr<RasterJob> SpriteCache::StartJob(const Sprite& sprite, int step) {
    const glm::ivec2 size = RasterSize(sprite, step);
    return RasterJob::Start(sprite.svg, size.x, size.y);
}

TextureStore::SlotPointer SpriteCache::AddRaster(Entry& entry, int step) {
    std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.slot->IsResident(); });
    const glm::ivec2 size = RasterSize(*entry.sprite, step);
    return entry.rasters.emplace_back(step, TextureStore::Get().Allocate(size.x, size.y)).slot;
}
