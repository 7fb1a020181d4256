/*
 * Turns stand entries into pooled rows, either resting in place or, for a fresh product, starting
 * from the screen point of its world position; without a pool, nothing is shown.
 */
#include "ui/hair/UIHairShelf.h"

#include "core/pools/UIPoolItem.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"

void UIHairShelf::Describe(Schema<UIHairShelf>& schema) {
    schema.Field("standPool", &UIHairShelf::standPool);
}

void UIHairShelf::Clear() {
    if (standPool) standPool->Clear();
}

void UIHairShelf::Show(std::shared_ptr<const HairProduceEntry> entry) {
    if (standPool) standPool->Pop(PoolItemData(HairProduceItemData{.entry = std::move(entry)}));
}

void UIHairShelf::Produce(std::shared_ptr<const HairProduceEntry> entry, Vec3 from) {
    if (!standPool) return;
    const Camera* camera = Camera::Main();
    // With no main camera, the flight starts from screen point (0, 0).
    const Vec2 screen = camera ? camera->WorldToScreen(Vec2(from)) : Vec2(0);
    standPool->Pop(PoolItemData(HairProduceItemData{.entry = std::move(entry), .useSave = true, .saveFrom = screen}));
}
