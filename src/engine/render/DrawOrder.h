#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Layers.h"

class DrawList;
class Renderer;
class SortingGroup;

// Draws renderers from back to front: by sorting layer, then order, then height; a sorting group counts as one.
class DrawOrder {
public:
    void Add(const Renderer& renderer);
    // Draws what was added, and forgets it.
    void Draw(DrawList& list);

private:
    // A renderer or a group, among the others of the group around it.
    struct Entry {
        // The group around it, layer and order; then height and age. Packed, as sorting is most of the work.
        std::uint64_t rank, place;
        const Renderer* renderer;
        std::size_t group;  // The group it stands for, if it is not a renderer.
    };
    struct Group {
        const SortingGroup* component;
        std::size_t firstEntry;
    };

    static Entry MakeEntry(std::size_t around, SortingLayer layer, int order, float y, std::uint32_t serial);
    std::size_t NumberOf(const SortingGroup* group);
    void DrawGroup(std::size_t number, DrawList& list) const;

    std::vector<Entry> entries;
    std::vector<Group> groups{{}};  // The first is the world itself.
};
