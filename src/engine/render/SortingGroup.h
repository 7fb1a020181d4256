#pragma once

#include "engine/scene/Component.h"

// Makes the renderers on its object and below it one thing in the drawing order, standing at this object's height.
// Their own layers and orders then only count among themselves. Groups nest.
class SortingGroup final : public Component {
public:
    static void Describe(Schema<SortingGroup>& schema);

    SortingGroup() = default;
    SortingGroup(SortingLayer layer, int order) : sortingLayer(layer), sortingOrder(order) {}

    // The nearest enabled group on an object (which may be null) or above it.
    static const SortingGroup* Around(const Object* object);

    SortingLayer sortingLayer;
    int sortingOrder = 0;

private:
    friend class DrawOrder;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::uint32_t serial = 0;
    // Its number in the DrawOrder being made; a hint that is verified.
    mutable std::size_t slot = 0;
};
