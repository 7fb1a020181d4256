/*
 * Lines children up along one axis, and aligns or stretches them across it. Arrange adds up the
 * fixed lengths and the gaps, has FitAround size the object, and shares what is left among the
 * children that grow.
 */
#include "engine/canvas/LineLayout.h"

#include "engine/assets/Schema.h"

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Extends<Layout>();
    schema.Field("spacing", &LineLayout::spacing);
    schema.Field("align", &LineLayout::align);
    schema.Field("stretch", &LineLayout::stretch);
    schema.Field("reverse", &LineLayout::reverse);
}

float LineLayout::GrowthOf(const Object& child) const {
    const auto* hint = child.Get<LayoutHint>();
    // A fitted line takes its length from its children, so none can grow into it; nor does a child
    // whose own layout sets its length.
    return hint && hint->IsEnabled() && !Fits(along) && !SizesItself(child, along) ? hint->grow : 0;
}

void LineLayout::Arrange() {
    std::vector<Object*> members = Members();
    // Placing goes towards greater coordinates, so a column starts with its last child.
    if (reverse != (along == 1)) std::ranges::reverse(members);

    Vec2 needed(0);
    float growth = 0;
    for (const Object* child : members) {
        const float share = GrowthOf(*child);
        growth += share;
        // A growing child counts only for its gap. Two children of 50 and a growing one, at
        // spacing 10, need 120; a room of 300 then has 180 to spare.
        needed[along] += (share > 0 ? 0 : child->Size()[along]) + (child == members.front() ? 0 : spacing);
        needed[across] = std::max(needed[across], child->Size()[across]);
    }

    const Rect room = FitAround(needed);
    const Vec2 alignment = ShareOf(align);
    const float spare = room.Size()[along] - needed[along];
    Vec2 corner = room.min;
    // Growing children use up the spare room, so alignment matters only without them or when the
    // line is too long. A centred line that is 40 too long starts 20 before the room.
    if (growth == 0 || spare < 0) corner[along] += spare * alignment[along];

    for (Object* child : members) {
        Vec2 size = child->Size();
        // Relative to the sum: growths of 1 and 3 take a quarter and three quarters.
        if (const float share = GrowthOf(*child); share > 0) size[along] = std::max(spare, 0.0f) * share / growth;
        if (stretch && !Fits(across) && !SizesItself(*child, across)) size[across] = room.Size()[across];
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * alignment[across];
        Place(*child, {corner, corner + size});
        corner[along] += size[along] + spacing;
    }
}
