#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

template <class T>
class Schema;

// Where something that an area puts into the world stands, and how it is sorted.
struct AreaPlacement {
    static void Describe(Schema<AreaPlacement>& schema);

    Vec3 InstallPosition;
    bool UseSortingGroup = false;
    SortingLayer InstallSortingLayerID;
    int InstallSortingOrder = 0;
};
