#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "world/hair/HairManager.h"

namespace Palvex::Util {
class UIPoolItem;
}

// The data of a shelf row.
struct HairProduceItemData {
    std::shared_ptr<const HairProduceEntry> entry;
    bool useSave = false;  // It flies in from saveFrom before it can be tapped.
    Vec2 saveFrom;
};

// The hair stand's shelf on the town's display: a pooled row for each product on the stand.
class UIHairShelf final : public Component, public IHairShelf {
public:
    static void Describe(Schema<UIHairShelf>& schema);

    void Clear() override;
    void Show(std::shared_ptr<const HairProduceEntry> entry) override;
    void Produce(std::shared_ptr<const HairProduceEntry> entry, Vec3 from) override;

    Handle<Palvex::Util::UIPoolItem> standPool;
};
