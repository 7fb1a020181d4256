#pragma once

#include "engine/canvas/Layout.h"

// Puts its children into equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);
    void Check(ContentCheck& check) const override;

    Vec2 cell{100};
    Vec2 spacing;
    // Where the block of cells lies in the room.
    Align align = Align::Top;
    // 0: as many as fit.
    int columns = 0;
    // Above 0: that many rows, filled column by column, for a grid that grows sideways.
    int rows = 0;

private:
    void Arrange() override;
    int CellsPerLine() const;
};
