/*
 * Collects each renderer's quads in whatever order Add is called, then works out the back-to-front
 * order from packed integer keys. Begin marks the place in the draw list, each Add stores one
 * entry and one piece, and Finish sorts the entries, walks them as a tree of groups and hands the
 * pieces back in that order. A group is numbered the first time something inside it is added, and
 * its number leads the key of its members.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace {

constexpr int layerShift = 32;
constexpr int groupShift = 40;
constexpr int layerBias = 128;
// Flipping the sign bit puts negative numbers below positive ones: -1 becomes 0x7FFFFFFF, 0
// becomes 0x80000000 and 1 becomes 0x80000001.
constexpr std::uint32_t signBit = 1u << 31;
constexpr std::size_t noPiece = ~std::size_t{0};

// Bits that sort as the number does.
std::uint32_t Sortable(int value) {
    return static_cast<std::uint32_t>(value) ^ signBit;
}

std::uint32_t Sortable(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Negative floats grow in bits as they fall in value, so all their bits are flipped. Both
    // zeros give the same result.
    return value < 0 ? ~bits : bits | signBit;
}

}  // namespace

DrawOrder::Entry DrawOrder::MakeEntry(std::size_t around, SortingLayer layer, int order, float y,
                                      std::uint32_t serial) {
    // Only 8 bits lie between the two shifts, so layer.rank must stay within -128 to 127 or it
    // spills into the group number.
    return {.rank = around << groupShift | std::uint64_t(layer.rank + layerBias) << layerShift | Sortable(order),
            .place = std::uint64_t{Sortable(-y)} << 32 | serial};
}

void DrawOrder::Begin(DrawList& list) {
    mark = list.MarkPieces();
}

void DrawOrder::Add(const Renderer& renderer, DrawList& list) {
    const Object& object = renderer.Owner();
    const float y = renderer.sortPoint == SortPoint::Pivot ? object.Position().y : renderer.Bounds().Centre().y;
    const std::size_t around = NumberOf(SortingGroup::Around(&object));
    renderer.Draw(list);
    entries.push_back(MakeEntry(around, renderer.sortingLayer, renderer.sortingOrder, y, renderer.Serial()));
    entries.back().piece = pieces.size();
    pieces.push_back(list.TakePiece());
}

std::size_t DrawOrder::NumberOf(const SortingGroup* group) {
    if (!group) return 0;
    // A slot may be left over from an earlier round, so it counts only if the entry there still
    // points back to this group.
    if (group->slot < groups.size() && groups[group->slot].component == group) return group->slot;

    const Object& object = group->Owner();
    const std::size_t around = NumberOf(SortingGroup::Around(object.Parent()));
    entries.push_back(MakeEntry(around, group->sortingLayer, group->sortingOrder, object.Position().y, group->serial));
    entries.back().piece = noPiece;
    entries.back().group = group->slot = groups.size();
    groups.push_back({group});
    return group->slot;
}

void DrawOrder::Finish(DrawList& list) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.rank != b.rank ? a.rank < b.rank : a.place < b.place; });
    // Going backwards leaves each group with its lowest index. The members of a group lie next to
    // each other, since its number is the top of the rank.
    for (std::size_t i = entries.size(); i-- > 0;) groups[entries[i].rank >> groupShift].firstEntry = i;
    Arrange(0);
    list.Arrange(mark, arranged);
    entries.clear();
    // The world stays as number 0.
    groups.resize(1);
    pieces.clear();
    arranged.clear();
}

void DrawOrder::Arrange(std::size_t number) {
    for (std::size_t i = groups[number].firstEntry; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (entry.rank >> groupShift != number) return;
        if (entry.piece != noPiece) {
            arranged.push_back(pieces[entry.piece]);
        } else {
            Arrange(entry.group);
        }
    }
}
