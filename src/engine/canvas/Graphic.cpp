/*
 * Keeps a graphic's private copy of its material, and tests whether a rectangle would show. The
 * copy counts only while `material` is still the pointer it was made from, so assigning another
 * one retires it without a call.
 */
#include "engine/canvas/Graphic.h"

#include "engine/assets/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("material", &Graphic::material);
    schema.Field("takesHits", &Graphic::takesHits);
}

Material& Graphic::OwnMaterial() {
    if (!ownMaterial || ownMaterialSource != material) {
        ownMaterial = material ? material->Copy() : std::make_unique<Material>();
        ownMaterialSource = material;
    }
    return *ownMaterial;
}

const Material* Graphic::ActiveMaterial() const {
    return ownMaterial && ownMaterialSource == material ? ownMaterial.get() : material;
}

bool Graphic::IsClippedAway(const DrawList& list, const Rect& local) const {
    // Tests the upright box of the transformed rectangle, so a rotated one may count as visible
    // when it is not.
    return !(list.state.view * Owner().WorldMatrix()).Bounds(local).Overlaps(list.state.clip);
}
