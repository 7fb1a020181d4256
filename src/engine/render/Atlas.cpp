/*
 * Keeps pictures in the shared TextureStore and hands out their regions for drawing. A caller
 * tries Find first and calls Add with a bitmap when the region comes back empty.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Bitmap.h"
#include "engine/render/TextureStore.h"

namespace {

TextureRegion Store(TextureStore::SlotPointer& slot, const Bitmap& bitmap) {
    TextureStore& store = TextureStore::Get();
    slot = store.Allocate(bitmap.width, bitmap.height);
    store.Write(*slot, bitmap);
    return store.Use(*slot);
}

}  // namespace

TextureRegion Atlas::Find(std::uint64_t key) {
    TextureStore& store = TextureStore::Get();
    const auto found = store.keyed.find(key);
    return found == store.keyed.end() ? TextureRegion{} : store.Use(*found->second);
}

TextureRegion Atlas::Add(std::uint64_t key, const Bitmap& bitmap) {
    // An empty bitmap is stored as one transparent pixel, so its key gets a slot too.
    if (bitmap.pixels.empty()) return Add(key, Bitmap(1, 1));
    return Store(TextureStore::Get().keyed[key], bitmap);
}

TextureRegion Atlas::White() {
    TextureStore& store = TextureStore::Get();
    // The white pixel is written on first use, and again once its slot is no longer resident.
    if (store.white && store.white->IsResident()) return store.Use(*store.white);
    constexpr std::uint8_t covered = 255;
    return Store(store.white, Bitmap::FromCoverage(&covered, 1, 1, 1));
}
