/*
 * Packs boxes into a page by cutting it into full-width shelves, each with a sorted list of free
 * gaps. Allocate tries the existing shelves, then cuts a new one from an empty shelf. Free gives
 * the gap back and merges neighbours, so a page with nothing on it is one shelf again.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace {

constexpr int heightStep = 8;

// Removes each element that `absorb` has added to the one before it.
template <class T, class Absorb>
void MergeNeighbours(std::vector<T>& list, Absorb absorb) {
    // Runs from the back, so that a row of neighbours collapses in one pass.
    for (std::size_t i = list.size(); i-- > 1;) {
        if (absorb(list[i - 1], list[i])) list.erase(list.begin() + i);
    }
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : pageWidth(width), shelves{{0, height, {{0, width}}}} {}

std::optional<ShelfPacker::Box> ShelfPacker::Allocate(int width, int height) {
    if (width > pageWidth) return std::nullopt;
    // Rounds up to a multiple of 8. A box 20 high asks for 24 and accepts shelves from 20 to 32, a
    // third more.
    const int shelfHeight = (height + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= shelfHeight + shelfHeight / 3;
        if (const auto box = suits ? Take(shelf, width, height) : std::nullopt) return box;
    }

    // An empty shelf of exactly this height was taken by the loop above, so something is left
    // below the cut.
    const auto empty =
        std::ranges::find_if(shelves, [&](const Shelf& shelf) { return IsEmpty(shelf) && shelf.height > shelfHeight; });
    if (empty == shelves.end()) return std::nullopt;
    const Shelf cut{empty->y, shelfHeight, empty->gaps};
    empty->y += shelfHeight;
    empty->height -= shelfHeight;
    return Take(*shelves.insert(empty, cut), width, height);
}

std::optional<ShelfPacker::Box> ShelfPacker::Take(Shelf& shelf, int width, int height) {
    const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.width >= width; });
    if (gap == shelf.gaps.end()) return std::nullopt;
    const Box box{gap->x, shelf.y, width, height};
    gap->x += width;
    gap->width -= width;
    if (gap->width == 0) shelf.gaps.erase(gap);
    return box;
}

void ShelfPacker::Free(const Box& box) {
    // The box must be one that is still handed out: its shelf is then not empty, has not been
    // merged, and is found by its y.
    std::vector<Gap>& gaps = std::ranges::find(shelves, box.y, &Shelf::y)->gaps;
    gaps.insert(std::ranges::upper_bound(gaps, box.x, {}, &Gap::x), {box.x, box.width});
    MergeNeighbours(gaps, [](Gap& left, const Gap& right) {
        const bool touch = left.x + left.width == right.x;
        if (touch) left.width += right.width;
        return touch;
    });
    MergeNeighbours(shelves, [this](Shelf& upper, const Shelf& lower) {
        const bool bothEmpty = IsEmpty(upper) && IsEmpty(lower);
        if (bothEmpty) upper.height += lower.height;
        return bothEmpty;
    });
}
