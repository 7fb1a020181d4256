#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

// Keeps bitmaps on the graphics card, within a budget. The atlas is one texture made of pages; it only grows when a
// single frame needs more than it holds. A bitmap too large for a page gets a texture of its own.
class TextureStore {
public:
    class Slot {
    public:
        // False once it has been evicted.
        bool IsResident() const { return static_cast<bool>(region); }

    private:
        friend class TextureStore;

        TextureRegion region;
        std::uint64_t lastUsed = 0;
        std::size_t page = 0;
        ShelfPacker::Box box;  // Includes the margin.
        std::unique_ptr<Texture> ownTexture;
    };
    using SlotPointer = std::shared_ptr<Slot>;

    static TextureStore& Get();
    static void Stop();

    void BeginFrame() { ++frame; }
    // Room for a bitmap, whose pixels must be written before the frame is submitted.
    SlotPointer Allocate(int width, int height);
    void Write(const Slot& slot, const Bitmap& bitmap);
    // Its region, which then stays good for this frame; empty if it has been evicted.
    const TextureRegion& Use(Slot& slot) const {
        slot.lastUsed = frame;
        return slot.region;
    }
    std::size_t Bytes() const;

    // What the Atlas functions have added.
    std::unordered_map<std::uint64_t, SlotPointer> keyed;
    SlotPointer white;

private:
    TextureStore();

    bool PlaceInAtlas(Slot& slot, int width, int height);
    bool PlaceOnPage(Slot& slot, std::size_t page, int width, int height);
    void PlaceAlone(Slot& slot, int width, int height);
    void AddPages();
    // Evicts the slots drawn longest ago until `enough` says so, and returns whether it did.
    template <class Enough>
    bool Evict(std::vector<SlotPointer>& slots, Enough enough);

    Texture atlas;
    std::vector<ShelfPacker> pages;
    std::vector<SlotPointer> inAtlas, alone;
    std::size_t aloneBytes = 0;
    std::uint64_t frame = 0;
};
