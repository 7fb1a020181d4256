/*
 * Hands out shared slots for bitmaps, placed on a page of the atlas or in a texture of their own.
 * Allocate tries the existing pages, then eviction, then a taller atlas, and last a separate
 * texture. BeginFrame advances the counter that Use stamps on a slot, and eviction goes by those
 * stamps. A slot outlives its eviction with an empty region, so holders must check it and allocate
 * again.
 */
#include "engine/render/TextureStore.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"

namespace {

// Not a power of two: a software renderer's rows would all compete for the same lines of the processor's cache.
constexpr int pageWidth = 1008;
constexpr int pageHeight = 1024;
constexpr int pagesAcross = 4;
constexpr int firstPagesDown = 2;
constexpr int mostPagesDown = 6;
// Each bitmap's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int margin = 1;
// Not a hard limit: textures used in this frame or the last stay even if they exceed it.
constexpr std::size_t aloneBudget = 16 << 20;

TextureStore* running = nullptr;

std::size_t BytesOf(int width, int height) {
    // Starting with sizeof makes the whole product a size_t, so it does not overflow an int.
    return sizeof(Bitmap::Pixel) * width * height;
}

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    for (int y = 0; y < framed.height; ++y) {
        // Clamping repeats the outer rows: a bitmap of three rows is read as 0, 0, 1, 2, 2.
        const Bitmap::Pixel* from = &bitmap.At(0, std::clamp(y - margin, 0, bitmap.height - 1));
        Bitmap::Pixel* to = std::fill_n(&framed.At(0, y), margin, from[0]);
        std::fill_n(std::copy_n(from, bitmap.width, to), margin, from[bitmap.width - 1]);
    }
    return framed;
}

}  // namespace

TextureStore& TextureStore::Get() {
    if (!running) running = new TextureStore;
    return *running;
}

void TextureStore::Stop() {
    delete std::exchange(running, nullptr);
}

TextureStore::TextureStore() : atlas(pagesAcross * pageWidth, firstPagesDown * pageHeight) {
    AddPages();
}

void TextureStore::AddPages() {
    // Resizing keeps the packers of the present pages, and with them what is placed there, and
    // appends empty ones.
    pages.resize(atlas.Height() / pageHeight * pagesAcross, ShelfPacker(pageWidth, pageHeight));
}

TextureStore::SlotPointer TextureStore::Allocate(int width, int height) {
    const auto slot = std::make_shared<Slot>();
    // Without the stamp a new slot would look long unused, and the next Allocate could evict it
    // before it is drawn.
    slot->lastUsed = frame;
    if (PlaceInAtlas(*slot, width + 2 * margin, height + 2 * margin)) {
        inAtlas.push_back(slot);
    } else {
        PlaceAlone(*slot, width, height);
        alone.push_back(slot);
    }
    return slot;
}

bool TextureStore::PlaceInAtlas(Slot& slot, int width, int height) {
    if (width > pageWidth || height > pageHeight) return false;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (PlaceOnPage(slot, page, width, height)) return true;
    }
    // Only the page that has just gained room is tried again, since the others have already
    // refused this size.
    const bool placed = Evict(inAtlas, [&](const Slot& evicted) {
        pages[evicted.page].Free(evicted.box);
        return PlaceOnPage(slot, evicted.page, width, height);
    });
    if (placed) return true;

    const int grownHeight = atlas.Height() + pageHeight;
    if (grownHeight > std::min(mostPagesDown * pageHeight, Gpu::Get().MaxTextureSize())) return false;
    // Growth adds rows below, so the texels of the slots already placed remain right.
    atlas.Grow(grownHeight);
    AddPages();
    // The first page of the new row: after growing from 8 pages to 12, page 8.
    return PlaceOnPage(slot, pages.size() - pagesAcross, width, height);
}

bool TextureStore::PlaceOnPage(Slot& slot, std::size_t page, int width, int height) {
    const auto box = pages[page].Allocate(width, height);
    if (!box) return false;
    // Pages are numbered row by row: page 5 is in column 1 of row 1, so its corner is at (1008,
    // 1024).
    const Vec2 corner(page % pagesAcross * pageWidth + box->x, page / pagesAcross * pageHeight + box->y);
    slot.page = page;
    slot.box = *box;
    slot.region = {&atlas, {corner + Vec2(margin), corner + Vec2(width - margin, height - margin)}};
    return true;
}

void TextureStore::PlaceAlone(Slot& slot, int width, int height) {
    // The new texture counts before it exists, so that eviction makes room for it too.
    aloneBytes += BytesOf(width, height);
    if (aloneBytes > aloneBudget) {
        Evict(alone, [&](Slot& evicted) {
            aloneBytes -= BytesOf(evicted.ownTexture->Width(), evicted.ownTexture->Height());
            evicted.ownTexture.reset();
            return aloneBytes <= aloneBudget;
        });
    }
    slot.ownTexture = std::make_unique<Texture>(width, height);
    slot.region = TextureRegion::Whole(*slot.ownTexture);
}

template <class Enough>
bool TextureStore::Evict(std::vector<SlotPointer>& slots, Enough enough) {
    // The most recently used come first, so the oldest can be popped off the back. In frame 10
    // only slots last used in frame 8 or earlier may go.
    std::ranges::stable_sort(slots, std::greater(), [](const SlotPointer& slot) { return slot->lastUsed; });
    // What the last frame drew is probably still to come in this one.
    while (!slots.empty() && slots.back()->lastUsed + 1 < frame) {
        const SlotPointer evicted = std::move(slots.back());
        slots.pop_back();
        evicted->region = {};
        if (enough(*evicted)) return true;
    }
    return false;
}

void TextureStore::Write(const Slot& slot, const Bitmap& bitmap) {
    if (slot.ownTexture) return slot.ownTexture->Write(0, 0, bitmap);
    // The region starts inside the margin, but the framed bitmap starts with it.
    const Vec2 corner = slot.region.texels.min - Vec2(margin);
    atlas.Write(static_cast<int>(corner.x), static_cast<int>(corner.y), WithMargin(bitmap));
}

std::size_t TextureStore::Bytes() const {
    return BytesOf(atlas.Width(), atlas.Height()) + aloneBytes;
}
