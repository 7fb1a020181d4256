#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Holds its object at a place of the world at scale 1, whatever its (unturned) parents do. So a piece of the world
// can belong to a piece of interface (shown and hidden with it, its routines ending with it) and still be laid out in
// world units for a camera of its own.
class WorldAnchor final : public Component {
public:
    static void Describe(Schema<WorldAnchor>& schema);

    // The world position of the object.
    Vec3 position;

private:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    void Place();
};
