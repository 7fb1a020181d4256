/*
 * Arranges children in equal cells. Arrange works out the cells per line and the size of the whole
 * block, has FitAround fit the object to it, and centres each child in its cell. A line is a
 * column when `rows` is set, and a row otherwise.
 */
#include "engine/canvas/GridLayout.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Extends<Layout>();
    schema.Field("cell", &GridLayout::cell);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("align", &GridLayout::align);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
}

void GridLayout::Check(ContentCheck& check) const {
    check.Require(cell.x + spacing.x > 0 && cell.y + spacing.y > 0, "cell", "must have a size");
    check.Require(columns <= 0 || rows <= 0, "rows", "cannot be given together with columns");
}

int GridLayout::CellsPerLine() const {
    if (rows > 0) return rows;
    if (columns > 0) return columns;
    // Half a pixel of grace, so that cells made to fit exactly do.
    const float room = Owner().Size().x - padding.Total().x + 0.5f;
    // A line of n cells has n - 1 gaps, hence the added spacing: 320 wide with cells of 100 and
    // spacing 10 gives 330.5 / 110, so 3. At least 1, because Arrange divides by it.
    return std::max(1, static_cast<int>((room + spacing.x) / (cell.x + spacing.x)));
}

void GridLayout::Arrange() {
    const std::vector<Object*> members = Members();
    const int count = static_cast<int>(members.size());
    const int perLine = CellsPerLine();
    const auto columnAndRow = [&](int inLine, int line) { return rows > 0 ? Vec2(line, inLine) : Vec2(inLine, line); };

    const Vec2 step = cell + spacing;
    // Rounds the lines up: 7 children at 3 per line take 3 lines.
    const Vec2 cells = columnAndRow(std::min(count, perLine), (count + perLine - 1) / perLine);
    // Takes off the gap after the last cell; the floor of 0 is for a grid without children.
    const Vec2 block = glm::max(cells * step - spacing, Vec2(0));
    const Rect room = FitAround(block);
    // The lower left corner of the top left cell; y points up, so later rows step down.
    const Vec2 first = room.min + (room.Size() - block) * ShareOf(align) + Vec2(0, block.y - cell.y);

    for (int i = 0; i < count; ++i) {
        Object& child = *members[i];
        Vec2 size = cell;
        for (const int axis : {0, 1}) {
            if (SizesItself(child, axis)) size[axis] = child.Size()[axis];
        }
        const Vec2 corner = first + columnAndRow(i % perLine, i / perLine) * Vec2(step.x, -step.y);
        Place(child, Rect::Around(corner + cell * 0.5f, size));
    }
}
