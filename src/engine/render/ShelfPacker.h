#pragma once

#include <optional>
#include <vector>

// Hands out boxes of a page, in rows of about equal height, and takes them back.
class ShelfPacker {
public:
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };

    ShelfPacker(int width, int height);

    std::optional<Box> Allocate(int width, int height);
    void Free(const Box& box);

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Gap> gaps;  // From left to right.
    };

    bool IsEmpty(const Shelf& shelf) const { return shelf.gaps.size() == 1 && shelf.gaps[0].width == pageWidth; }
    static std::optional<Box> Take(Shelf& shelf, int width, int height);

    int pageWidth;
    std::vector<Shelf> shelves;  // From top to bottom, covering the page.
};
