#pragma once

#include <vector>

#include "engine/scene/Component.h"

// An area of the world, on its object's layer, that clicks and casts can hit. Nothing bounces off it.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    // Its corners in the world, in order.
    std::vector<Vec2> WorldCorners() const;
    // The box around it in the world; this works on an inactive object too.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;

    // Moves the shape from the object's origin.
    Vec2 offset;
    // A trigger notices the colliders that have a Body on their object or above it.
    bool isTrigger = false;
    // Raised on the trigger, with the visitor, at physics steps. The exit also comes at once when either is disabled.
    Event<Collider&> OnEnter, OnExit;

protected:
    // The corners before the offset, in the object's own space.
    virtual std::vector<Vec2> Corners() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};
