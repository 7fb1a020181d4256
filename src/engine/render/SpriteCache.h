#pragma once

#include <unordered_map>

#include "engine/base/Handle.h"
#include "engine/render/TextureStore.h"

class RasterJob;
class Sprite;

// Rasterises sprites at the sizes they are shown, in steps of a quarter of a doubling. While a size is made in the
// background a nearby one stands in; with none near enough, the frame waits for it.
class SpriteCache {
public:
    enum class Sharpness { Soon, Now };

    static SpriteCache& Get();
    static void Stop();

    // Takes in what the workers have finished.
    void BeginFrame(Sharpness wanted);
    // `scale` is pixels for each of the sprite's units.
    TextureRegion Region(const Sprite& sprite, float scale);
    // Waits for the pixels of the regions handed out in this frame.
    void FinishFrame();

private:
    struct Raster {
        int step;
        TextureStore::SlotPointer slot;
    };
    struct Entry {
        Handle<const Sprite> sprite;
        int leastStep = 0, mostStep = 0;
        std::vector<Raster> rasters;
        bool refining = false;
    };
    struct Refinement {
        Handle<const Sprite> sprite;
        int step;
        std::shared_ptr<RasterJob> job;
    };
    struct Awaited {
        TextureStore::SlotPointer slot;
        std::shared_ptr<RasterJob> job;
    };

    Entry& EntryOf(const Sprite& sprite);
    static const Raster* Nearest(const Entry& entry, int step);
    static std::shared_ptr<RasterJob> StartJob(const Sprite& sprite, int step);
    static TextureStore::SlotPointer AddRaster(Entry& entry, int step);
    void Adopt(const Refinement& refinement);

    Sharpness sharpness = Sharpness::Soon;
    std::unordered_map<const Sprite*, Entry> entries;
    std::vector<Refinement> refinements;
    std::vector<Awaited> awaited;
};
