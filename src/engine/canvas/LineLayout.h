#pragma once

#include "engine/canvas/Layout.h"

// Lines its children up, each at its own size unless it is stretched or has a LayoutHint.
class LineLayout : public Layout {
public:
    static void Describe(Schema<LineLayout>& schema);

    float spacing = 0;
    Align align = Align::Center;
    // Children fill the line crosswise: the height of a row, the width of a column.
    bool stretch = false;
    // The last child comes first.
    bool reverse = false;

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    void Arrange() override;
    float GrowthOf(const Object& child) const;

    int along;
    int across;
};

// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};
