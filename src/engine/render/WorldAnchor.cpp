/*
 * Cancels the parents' scale and sets the world position, on enabling and again in each
 * LateUpdate, as the parents may have changed in between.
 */
#include "engine/render/WorldAnchor.h"

#include "engine/assets/Schema.h"
#include "engine/scene/Object.h"

void WorldAnchor::Describe(Schema<WorldAnchor>& schema) {
    schema.Field("position", &WorldAnchor::position);
}

void WorldAnchor::Place() {
    Object& object = Owner();
    const Object* parent = object.Parent();
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // Under a parent of scale 2 the object gets 0.5. An axis scaled to 0 has no inverse and gets
    // 1.
    const Vec3 scale(parentScale.x != 0 ? 1 / parentScale.x : 1, parentScale.y != 0 ? 1 / parentScale.y : 1,
                     parentScale.z != 0 ? 1 / parentScale.z : 1);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != position) object.SetPosition(position);
}
