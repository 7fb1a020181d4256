#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Texture.h"

class Material;
class Sprite;

// How quads are coloured.
struct Paint {
    // Multiplies the picture. Straight, not premultiplied.
    Color color;
    // From 0 (as it is) to 1 (without colour).
    float grey = 0;
    const Material* material = nullptr;
};

// How a sprite fills a rectangle of another size than its own.
enum class SpriteFit { Stretch, Sliced, Tiled };
constexpr std::string_view EnumNames(SpriteFit) {
    return "Stretch Sliced Tiled";
}

struct SpriteLayout {
    SpriteFit fit = SpriteFit::Stretch;
    // The length of one of the sprite's units in the rectangle's, for borders and tiles.
    float unit = 1;
    // Shifts the tiles: the share of a tile that lies beyond the rectangle's bottom left corner.
    Vec2 tileOffset;
};

// Quads in drawing order, gathered into as few draw calls as their textures and shaders allow. Positions end up as
// pixels from the target's bottom left.
class DrawList {
public:
    // Holds for the quads added while it is set. Whoever changes it puts it back.
    struct State {
        // Applied after each quad's own transform. The canvas leaves it alone; a camera sets it.
        Affine view;
        // In pixels. Clipping costs no draw call.
        Rect clip;
        // Multiplies whatever is lit.
        Color light;
    };
    struct Corner {
        Vec2 position;
        // The place in the picture, from (0, 0) at its bottom left to (1, 1). A shader sees this as `local`.
        Vec2 at;
    };

    // Empties the list for a target of that size.
    void Begin(Vec2 targetSize);

    // `rect` is in the space that `transform` starts from, such as an object's LocalRect with its WorldMatrix.
    void AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                   const SpriteLayout& layout = {});
    // A glyph, a texture, or Atlas::White.
    void AddRect(const TextureRegion& region, const Affine& transform, const Rect& rect, const Paint& paint);
    // Any convex part of a picture. Repeat a corner for a triangle.
    void AddQuad(const TextureRegion& region, const Affine& transform, const std::array<Corner, 4>& corners,
                 const Paint& paint);
    // A rectangle of pixels in one colour. Free if it is the first thing, opaque, and covers the target.
    void AddBackground(const Rect& pixels, Color color);

    // The sprite's pixels for AddRect and AddQuad, sharp when the whole of it is shown `size` large under `transform`.
    TextureRegion RegionOf(const Sprite& sprite, const Affine& transform, Vec2 size) const;
    // The most pixels that one unit covers under a transform.
    float PixelsPerUnit(const Affine& transform) const;

    // The quads added between two marks, which can then be moved into another place in the order.
    struct Piece {
        std::size_t firstVertex, endVertex;
        std::size_t firstBatch;  // The batch that holds its first vertex.
    };
    // Where the quads added from now on begin. The first of them starts a batch, so that a piece never shares one with
    // what came before the mark.
    std::size_t MarkPieces();
    // What was added since the mark or the piece taken before.
    Piece TakePiece();
    // Puts the pieces added since the mark into this order, dropping any that are not named.
    void Arrange(std::size_t mark, const std::vector<Piece>& order);

    State state;

    // ---- For the Gpu

    struct Vertex {
        Vec2 position, texel, local;
        std::array<std::uint8_t, 4> color;  // Premultiplied.
        float grey;
    };
    struct Batch {
        const Texture* texture;
        const Material* material;  // Null unless it has a shader.
        std::size_t firstVertex;
    };
    Vec2 TargetSize() const { return targetSize; }
    Color ClearColor() const { return clearColor; }
    // Four for each quad.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Brush;
    // A stretch of one axis of a rectangle.
    struct Span {
        float from, to;
        float pictureFrom, pictureTo;
    };

    static void Divide(std::vector<Span>& spans, int axis, const Sprite& sprite, const Rect& rect,
                       const SpriteLayout& layout);
    bool Shows(const Affine& toPixels, const Rect& rect, const Paint& paint) const;

    Brush MakeBrush(const TextureRegion& region, const Paint& paint) const;
    void AddCell(const Brush& brush, const Affine& toPixels, const Rect& whole, const Span& across, const Span& up);
    void Push(const Brush& brush, const std::array<Vertex, 4>& quad);
    void PushClipped(const std::array<Vertex, 4>& quad);

    Vec2 targetSize;
    Color clearColor;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    bool breakBatch = false;
    Piece nextPiece{};
    std::vector<Vertex> arranged;  // Kept to save allocations.
    std::vector<Batch> arrangedBatches;
    std::vector<Span> columns, rows;  // Kept to save allocations.
};
