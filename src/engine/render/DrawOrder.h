#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Layers.h"

class Renderer;
class SortingGroup;

// Draws renderers from back to front: by sorting layer, then order, then height; a sorting group counts as one.
// Each renderer adds its quads as it comes, while its object is fresh in the processor's cache, and the quads are put
// in order at the end: visiting the renderers in drawing order, scattered in memory, took twice as long.
class DrawOrder {
public:
    void Begin(DrawList& list);
    // Has the renderer add its quads.
    void Add(const Renderer& renderer, DrawList& list);
    // Puts what was added in order, and forgets it.
    void Finish(DrawList& list);

private:
    // A renderer's quads or a group, among the others of the group around it.
    struct Entry {
        // The group around it, layer and order; then height and age. Packed, as sorting is most of the work.
        std::uint64_t rank, place;
        std::size_t piece;  // What a renderer added, if it is not a group.
        std::size_t group;  // The group it stands for, if it is one.
    };
    struct Group {
        const SortingGroup* component;
        std::size_t firstEntry;
    };

    static Entry MakeEntry(std::size_t around, SortingLayer layer, int order, float y, std::uint32_t serial);
    std::size_t NumberOf(const SortingGroup* group);
    void Arrange(std::size_t number);

    std::vector<Entry> entries;
    std::vector<Group> groups{{}};  // The first is the world itself.
    std::vector<DrawList::Piece> pieces, arranged;
    std::size_t mark = 0;
};
