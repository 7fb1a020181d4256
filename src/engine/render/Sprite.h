#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

// An SVG drawing, measured in its own units: pixels on the canvas, hundredths of a unit in the world.
class Sprite final : public Asset {
public:
    static constexpr float unitsPerWorldUnit = 100;

    // The widths of the edges that do not stretch.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    // Throws if the text is not an SVG with a viewBox.
    explicit Sprite(std::string svg);
    static std::unique_ptr<Asset> Load(const std::string& file);

    // Its rectangle around its pivot, y upward.
    const Rect& Bounds() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    // The same rectangle in world units.
    Rect WorldBounds() const { return {bounds.min / unitsPerWorldUnit, bounds.max / unitsPerWorldUnit}; }
    const Border& GetBorder() const { return border; }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

private:
    friend class SpriteCache;

    std::shared_ptr<const std::string> svg;  // Shared with the threads that rasterise it.
    Rect bounds;
    Border border;
};
