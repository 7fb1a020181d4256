/*
 * Draws a sprite, a texture or a plain rectangle, whole or filled in part. Draw settles the actual
 * fit, then passes sliced and tiled sprites on as sprites and the rest as quads. A quad's texture
 * coordinates come from where its corners lie in the picture's rectangle, so moving the corners
 * inward cuts the picture and does not squeeze it. SetTexture goes through SetSprite, which drops
 * whatever was shown before.
 */
#include "engine/canvas/Image.h"

#include "engine/assets/Schema.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

using Outline = std::array<Vec2, 4>;

bool IsRound(ImageFill fill) {
    return fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise;
}

Rect FilledPart(Rect rect, ImageFill fill, float amount) {
    // At an amount of 0.25 a width of 200 misses 150, taken from the right for Rightward and from
    // the left for Leftward. Round fills leave the rectangle whole.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (fill == ImageFill::Rightward) rect.max.x -= missing.x;
    if (fill == ImageFill::Leftward) rect.min.x += missing.x;
    if (fill == ImageFill::Upward) rect.max.y -= missing.y;
    if (fill == ImageFill::Downward) rect.min.y += missing.y;
    return rect;
}

// Where a hand that has made that share of a turn from the top meets the rectangle's edge.
Vec2 EdgePoint(const Rect& rect, float turn) {
    const float angle = glm::radians(turn * 360);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the direction out to the edge of a square, which is
    // then scaled to the rectangle. So an eighth of a turn meets the top right corner whatever the
    // proportions.
    return rect.Centre() + rect.Size() * 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The filled part of one quarter of the rectangle.
Outline Sector(const Rect& rect, ImageFill fill, float amount, int quarter) {
    const float sense = fill == ImageFill::Clockwise ? 1 : -1;
    // The middle point of a full quarter is a corner of the rectangle. Past the amount the points
    // fall together: at 0.3 the second quarter has its edges at 0.25, 0.3 and 0.3, which leaves a
    // triangle.
    const auto edge = [&](float within) { return EdgePoint(rect, sense * std::min(amount, (quarter + within) / 4)); };
    return {rect.Centre(), edge(0), edge(0.5f), edge(1)};
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fit", &Image::fit);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("detailScale", &Image::detailScale);
    schema.Field("tileOffset", &Image::tileOffset);
    schema.Field("spritePivot", &Image::spritePivot);
}

void Image::OnCreate() {
    const Anchoring& anchoring = Owner().GetAnchoring();
    if (spritePivot) {
        StandOnPivot();
    } else if (anchoring.min == anchoring.max && anchoring.size == Vec2(0)) {
        SetNativeSize();
    }
}

void Image::SetSprite(Sprite* picture) {
    sprite = picture;
    texture.reset();
    // Tells a sprite that was set to null, which shows nothing, from one that was never set, which
    // shows a plain rectangle.
    blank = !picture;
    ContentChanged();
    if (spritePivot) StandOnPivot();
}

void Image::StandOnPivot() {
    // The pivot below divides by the size.
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return;
    Anchoring anchoring = Owner().GetAnchoring();
    // The bounds are measured from the sprite's own pivot: a minimum of (-20, 0) and a size of
    // (100, 50) give a pivot of (0.2, 0).
    anchoring.pivot = -sprite->Bounds().min / sprite->Size();
    Owner().SetAnchoring(anchoring);
    Owner().SetSize(sprite->Size());
}

void Image::SetTexture(std::shared_ptr<const Texture> picture) {
    // Must come first, as it resets `texture`. It also sets `blank`, so a null texture shows
    // nothing.
    SetSprite(nullptr);
    texture = std::move(picture);
}

void Image::SetNativeSize() {
    if (sprite || texture) Owner().SetSize(NativeSize());
}

Vec2 Image::NativeSize() const {
    return texture ? texture->Size() : sprite ? sprite->Size() : Owner().Size();
}

Vec2 Image::PreferredSize(float width) const {
    const Vec2 native = NativeSize();
    // Only shrinks: 400 by 200 at a width of 100 becomes 100 by 50, and at 500 stays as it is. A
    // native width of 0 never reaches the division.
    return native.x > std::max(width, 0.0f) ? native * (width / native.x) : native;
}

ImageFit Image::ActualFit() const {
    if (!sprite && !texture) return ImageFit::Stretch;
    if (fit == ImageFit::Auto) return sprite && sprite->HasBorder() ? ImageFit::Sliced : ImageFit::KeepAspect;
    // A texture is never sliced or tiled, so those two fits guarantee a sprite, which Draw
    // dereferences without a test.
    return texture && (fit == ImageFit::Sliced || fit == ImageFit::Tiled) ? ImageFit::Stretch : fit;
}

Rect Image::PictureRect(ImageFit actual) const {
    const Rect own = Owner().LocalRect();
    if (actual != ImageFit::KeepAspect && actual != ImageFit::Cover) return own;
    // A picture of 100 by 50 in 200 by 200 has ratios of 2 and 4: KeepAspect makes it 200 by 100,
    // Cover 400 by 200.
    const Vec2 ratio = own.Size() / NativeSize();
    const Vec2 size =
        NativeSize() * (actual == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    // Around the pivot, so that a picture that stands on its bottom edge stays standing there.
    const Vec2 corner = -size * Owner().GetAnchoring().pivot;
    return {corner, corner + size};
}

TextureRegion Image::Region(const DrawList& list, Vec2 size) const {
    if (texture) return TextureRegion::Whole(*texture);
    return sprite ? list.RegionOf(*sprite, Owner().WorldMatrix(), size) : Atlas::White();
}

void Image::Draw(DrawList& list, const Paint& paint) const {
    const Rect own = Owner().LocalRect();
    const float amount = Clamp01(fillAmount);
    if ((blank && !sprite && !texture) || amount == 0 || own.IsEmpty() || IsClippedAway(list, own)) return;

    const Affine transform = Owner().WorldMatrix();
    const ImageFit actual = ActualFit();
    // A complete round fill needs no sectors, so a sliced sprite keeps its slices then; while
    // partly filled it is drawn stretched.
    const bool sectors = IsRound(fill) && amount < 1;
    if (!sectors && (actual == ImageFit::Sliced || actual == ImageFit::Tiled)) {
        const SpriteFit repeat = actual == ImageFit::Sliced ? SpriteFit::Sliced : SpriteFit::Tiled;
        list.AddSprite(*sprite, transform, FilledPart(own, fill, amount), paint, {repeat, detailScale, tileOffset});
        return;
    }

    const Rect picture = PictureRect(actual);
    const TextureRegion region = Region(list, picture.Size());
    if (!region) return;
    const auto add = [&](const Outline& outline) {
        std::array<DrawList::Corner, 4> corners;
        std::ranges::transform(outline, corners.begin(), [&](Vec2 point) {
            return DrawList::Corner{point, (point - picture.min) / picture.Size()};
        });
        list.AddQuad(region, transform, corners, paint);
    };
    // The intersection cuts off what Cover lets stick out.
    const Rect shown = FilledPart(picture.Intersection(own), fill, amount);
    if (sectors) {
        // An amount of 0.3 makes 1.2 quarters, so two sectors are added.
        for (int quarter = 0; quarter < amount * 4; ++quarter) add(Sector(shown, fill, amount, quarter));
    } else {
        add({shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}});
    }
}
