/*
 * Turns sprites, rectangles and free quads into vertices in target pixels, clipped and grouped
 * into batches that share a texture and a material. Begin resets the list; after that each quad is
 * mapped by the current state's view, gets its colour and texels from a Brush, and ends in Push,
 * which clips it and picks its batch. Vertices are stored in groups of four, one group to a quad.
 * To change the order of what was added, call MarkPieces, then TakePiece after each piece, and
 * finally Arrange with the mark.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"

namespace {

using Vertex = DrawList::Vertex;

// Any alpha below this rounds to zero in Byte.
constexpr float leastAlpha = 0.5f / 255;
constexpr float mostTilesAlong = 512;
// A sprite stretched along one axis is rasterised at most this much finer than the other needs.
constexpr float mostAnisotropy = 2;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// A quad gains at most one corner from each side of the clip.
struct Polygon {
    // Four corners and four cuts make eight at most.
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // The part that lies on one side of a line across an axis.
    Polygon Cut(int axis, float line, float side) const {
        // Walks the edges in order, keeping each corner on the wanted side and adding a new one
        // wherever an edge crosses the line. Corners exactly on the line are kept.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - line) * side;
            const float toDepth = (to.position[axis] - line) * side;
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth >= 0) continue;
            // An edge from 0 to 10 cut at 4 with side 1 has depths -4 and 6, so t is -4 / -10 =
            // 0.4 and the new corner lies at 4. The depths have opposite signs here, so the
            // divisor is not zero.
            const float t = fromDepth / (fromDepth - toDepth);
            // Colour and grey are the same at all corners of a quad, so they are copied and not
            // blended.
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t), Lerp(from.local, to.local, t),
                      from.color, from.grey});
        }
        return kept;
    }
};

}  // namespace

// What all the quads of one picture have in common.
struct DrawList::Brush {
    const Texture* texture;
    const Material* shaded;
    Vec2 texelOrigin, texelSpan;
    std::array<std::uint8_t, 4> color;
    float grey;

    Vertex At(Vec2 position, Vec2 picture, Vec2 local) const {
        return {position, texelOrigin + texelSpan * picture, local, color, grey};
    }
};

void DrawList::Begin(Vec2 size) {
    targetSize = size;
    clearColor = Color::Black();
    state = {.clip = {{}, size}};
    // Clearing keeps the storage for the next frame.
    vertices.clear();
    batches.clear();
    breakBatch = false;
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                         const SpriteLayout& layout) {
    const Affine toPixels = state.view * transform;
    // Tested before RegionOf, so that a sprite which would not show is not looked up in the cache.
    if (!Shows(toPixels, rect, paint)) return;

    // A sliced sprite without borders has only a middle, which is the same as stretching it.
    const bool stretched = layout.fit == SpriteFit::Stretch || (layout.fit == SpriteFit::Sliced && !sprite.HasBorder());
    const Brush brush =
        MakeBrush(RegionOf(sprite, transform, stretched ? rect.Size() : sprite.Size() * layout.unit), paint);
    if (stretched) {
        return AddCell(brush, toPixels, rect, {rect.min.x, rect.max.x, 0, 1}, {rect.min.y, rect.max.y, 0, 1});
    }
    // Each axis is divided on its own, and every column is then crossed with every row. A sliced
    // sprite has at most three spans each way, so nine cells.
    Divide(columns, 0, sprite, rect, layout);
    Divide(rows, 1, sprite, rect, layout);
    for (const Span& row : rows) {
        for (const Span& column : columns) AddCell(brush, toPixels, rect, column, row);
    }
}

void DrawList::Divide(std::vector<Span>& spans, int axis, const Sprite& sprite, const Rect& rect,
                      const SpriteLayout& layout) {
    const Sprite::Border& border = sprite.GetBorder();
    const float before = axis == 0 ? border.left : border.bottom;
    const float after = axis == 0 ? border.right : border.top;
    const float whole = sprite.Size()[axis];
    // Borders that do not fit are squeezed.
    const float unit = before + after > 0 ? std::min(layout.unit, rect.Size()[axis] / (before + after)) : layout.unit;
    // Borders of 10 and 10 at a unit of 0.1 need 2 units. In a rectangle 1 wide the unit drops to
    // 1 / 20 = 0.05, each border takes 0.5, and nothing is left for the middle.
    const Span middle{rect.min[axis] + before * unit, rect.max[axis] - after * unit, before / whole, 1 - after / whole};

    spans.clear();
    const auto add = [&](const Span& span) {
        // Drops missing borders and a middle that was squeezed away.
        if (span.to > span.from) spans.push_back(span);
    };
    add({rect.min[axis], middle.from, 0, middle.pictureFrom});
    add({middle.to, rect.max[axis], middle.pictureTo, 1});

    const float tile = (whole - before - after) * layout.unit;
    // Too many tiles are drawn as one stretched middle. This also catches a sprite with no middle
    // of its own, whose tile is 0 and would be divided by below.
    if (layout.fit != SpriteFit::Tiled || middle.to - middle.from >= tile * mostTilesAlong) return add(middle);
    // Only the fraction of the offset counts. With a tile of 1, an offset of 0.25 and a middle
    // from 0 to 2.5, tiles start at -0.25, 0.75 and 1.75. The first is cut to 0..0.75 and shows
    // its picture from 0.25 to 1; the last shows 0 to 0.75.
    const float first = middle.from - glm::fract(layout.tileOffset[axis]) * tile;
    // One tile more than the limit is allowed, because the offset can leave a part tile at both
    // ends.
    for (int i = 0; i <= mostTilesAlong && first + i * tile < middle.to; ++i) {
        const float start = first + i * tile;
        const float from = std::max(start, middle.from);
        const float to = std::min(first + (i + 1) * tile, middle.to);
        add({from, to, Lerp(middle.pictureFrom, middle.pictureTo, (from - start) / tile),
             Lerp(middle.pictureFrom, middle.pictureTo, (to - start) / tile)});
    }
}

void DrawList::AddRect(const TextureRegion& region, const Affine& transform, const Rect& rect, const Paint& paint) {
    const Affine toPixels = state.view * transform;
    if (!region || !Shows(toPixels, rect, paint)) return;
    AddCell(MakeBrush(region, paint), toPixels, rect, {rect.min.x, rect.max.x, 0, 1}, {rect.min.y, rect.max.y, 0, 1});
}

void DrawList::AddQuad(const TextureRegion& region, const Affine& transform, const std::array<Corner, 4>& corners,
                       const Paint& paint) {
    if (!region || paint.color.a < leastAlpha) return;
    const Affine toPixels = state.view * transform;
    const Brush brush = MakeBrush(region, paint);
    // The corner's place in the picture also serves as its local coordinate.
    const auto vertex = [&](int i) { return brush.At(toPixels(corners[i].position), corners[i].at, corners[i].at); };
    Push(brush, {vertex(0), vertex(1), vertex(2), vertex(3)});
}

void DrawList::AddBackground(const Rect& pixels, Color color) {
    const Rect target{{}, targetSize};
    // An opaque background under everything else needs no quad if it fills the whole target: it
    // becomes the clear colour.
    if (vertices.empty() && color.a >= 1 && pixels.Intersection(state.clip).Intersection(target) == target) {
        clearColor = color;
        return;
    }
    // The rectangle is already in pixels, so the camera's view must not be applied to it. The clip
    // still holds.
    const State earlier = std::exchange(state, {.clip = state.clip});
    AddRect(Atlas::White(), {}, pixels, {color});
    state = earlier;
}

TextureRegion DrawList::RegionOf(const Sprite& sprite, const Affine& transform, Vec2 size) const {
    // Finds how many pixels a unit of the sprite's size covers on each axis. A sprite of 100 by
    // 100 shown at 400 by 50 pixels has scales 4 and 0.5, and is rasterised at min(4, 0.5 * 2) =
    // 1.
    const Vec2 scale = (state.view * transform).Scale() * glm::abs(size) / sprite.Size();
    return SpriteCache::Get().Region(sprite,
                                     std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * mostAnisotropy));
}

float DrawList::PixelsPerUnit(const Affine& transform) const {
    const Vec2 scale = (state.view * transform).Scale();
    return std::max(scale.x, scale.y);
}

bool DrawList::Shows(const Affine& toPixels, const Rect& rect, const Paint& paint) const {
    const float alpha = paint.color.a * (paint.material ? paint.material->Tint().a : 1);
    return alpha >= leastAlpha && !rect.IsEmpty() && !toPixels.Bounds(rect).Intersection(state.clip).IsEmpty();
}

DrawList::Brush DrawList::MakeBrush(const TextureRegion& region, const Paint& paint) const {
    const Material* material = paint.material;
    Color color = material ? paint.color * material->Tint() : paint.color;
    // Things without a material are lit as well; only a material can opt out.
    if (!material || material->lit) color = color * state.light;
    const float alpha = Clamp01(color.a);
    // With premultiplied blending, what has colour but covers nothing is added.
    const float cover = material && material->additive ? 0 : alpha;
    const Rect& texels = region.texels;
    // Tint and grey travel in the vertices, so materials without a shader do not split a batch.
    // The picture's y goes up while texel rows go down, hence the origin at max.y and the negative
    // span. Red at alpha 0.5 under white light becomes (128, 0, 0, 128), or (128, 0, 0, 0) if
    // additive.
    return {.texture = region.texture,
            .shaded = material && material->GetShader() ? material : nullptr,
            .texelOrigin = {texels.min.x, texels.max.y},
            .texelSpan = texels.Size() * Vec2(1, -1),
            .color = {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(cover)},
            .grey = Clamp01(material ? std::max(paint.grey, material->Grey()) : paint.grey)};
}

void DrawList::AddCell(const Brush& brush, const Affine& toPixels, const Rect& whole, const Span& across,
                       const Span& up) {
    // Local coordinates run from 0 to 1 over the whole rectangle, not over each cell. The division
    // relies on Shows having turned away empty rectangles.
    const Vec2 toLocal = 1.0f / whole.Size();
    const auto vertex = [&](Vec2 point, Vec2 picture) {
        return brush.At(toPixels(point), picture, (point - whole.min) * toLocal);
    };
    Push(brush, {vertex({across.from, up.from}, {across.pictureFrom, up.pictureFrom}),
                 vertex({across.to, up.from}, {across.pictureTo, up.pictureFrom}),
                 vertex({across.to, up.to}, {across.pictureTo, up.pictureTo}),
                 vertex({across.from, up.to}, {across.pictureFrom, up.pictureTo})});
}

void DrawList::Push(const Brush& brush, const std::array<Vertex, 4>& quad) {
    Rect box{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) box = box.Union({corner.position, corner.position});
    const Rect shown = box.Intersection(state.clip);
    if (shown.IsEmpty()) return;

    // Only the last batch can be continued, since batches are drawn in the order of their
    // vertices.
    if (breakBatch || batches.empty() || batches.back().texture != brush.texture ||
        batches.back().material != brush.shaded) {
        batches.push_back({brush.texture, brush.shaded, vertices.size()});
        breakBatch = false;
    }
    // A quad whose box lies wholly inside the clip goes in as it is, without the cost of cutting.
    if (shown == box) {
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    } else {
        PushClipped(quad);
    }
}

void DrawList::PushClipped(const std::array<Vertex, 4>& quad) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        // The minimum keeps what is above it and the maximum what is below it, hence the sides 1
        // and -1.
        polygon = polygon.Cut(axis, state.clip.min[axis], 1).Cut(axis, state.clip.max[axis], -1);
    }
    const auto& corners = polygon.corners;
    // The polygon is split into quads that fan out from corner 0. Five corners give 0, 1, 2, 3 and
    // then 0, 3, 4, 4, where the repeated corner keeps the group at four. Fewer than three corners
    // give nothing.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        vertices.insert(vertices.end(),
                        {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

std::size_t DrawList::MarkPieces() {
    // Forces the next quad to open a batch, so that none spans the mark. Arrange relies on this to
    // separate what stays from what moves.
    breakBatch = true;
    nextPiece = {vertices.size(), vertices.size(), batches.size()};
    return vertices.size();
}

DrawList::Piece DrawList::TakePiece() {
    // Closes the piece at the current end, and the next one starts there. A piece may be empty if
    // nothing was added.
    nextPiece.endVertex = vertices.size();
    // The next piece begins in the last batch, unless its first quad starts one.
    return std::exchange(nextPiece, {vertices.size(), vertices.size(), batches.empty() ? 0 : batches.size() - 1});
}

void DrawList::Arrange(std::size_t mark, const std::vector<Piece>& order) {
    // The batches from the mark on, and the vertices, move aside and come back piece by piece.
    std::size_t firstBatch = batches.size();
    while (firstBatch > 0 && batches[firstBatch - 1].firstVertex >= mark) --firstBatch;
    // Swapping lets both pairs of buffers be reused from one call to the next.
    arranged.swap(vertices);
    arrangedBatches.swap(batches);
    // Only what came before the mark is kept here. A piece that is missing from the order is
    // therefore not drawn.
    vertices.assign(arranged.begin(), arranged.begin() + static_cast<std::ptrdiff_t>(mark));
    batches.assign(arrangedBatches.begin(), arrangedBatches.begin() + static_cast<std::ptrdiff_t>(firstBatch));

    for (const Piece& piece : order) {
        for (std::size_t i = std::max(piece.firstBatch, firstBatch); i < arrangedBatches.size(); ++i) {
            const Batch& batch = arrangedBatches[i];
            const std::size_t batchEnd =
                i + 1 < arrangedBatches.size() ? arrangedBatches[i + 1].firstVertex : arranged.size();
            // A piece can cover several batches, and a batch several pieces, so just the part they
            // share is copied.
            const std::size_t from = std::max(piece.firstVertex, batch.firstVertex);
            const std::size_t to = std::min(piece.endVertex, batchEnd);
            if (batch.firstVertex >= piece.endVertex) break;
            if (from >= to) continue;
            // Neighbours that now match are merged, also with the last batch before the mark.
            // Pieces A, B and C with textures 1, 2 and 1 make three batches; in the order A, C, B
            // they make two.
            if (batches.empty() || batches.back().texture != batch.texture ||
                batches.back().material != batch.material) {
                batches.push_back({batch.texture, batch.material, vertices.size()});
            }
            vertices.insert(vertices.end(), arranged.begin() + static_cast<std::ptrdiff_t>(from),
                            arranged.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    // Later quads may continue the last batch again.
    breakBatch = false;
}
