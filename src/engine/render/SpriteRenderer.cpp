/*
 * Works out the rectangle that the sprite fills in the object's space and hands it to the draw
 * list, with the flip as a separate scaling.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("grey", &SpriteRenderer::grey);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
    schema.Field("size", &SpriteRenderer::size);
    schema.Field("fit", &SpriteRenderer::fit);
    schema.Field("tileOffset", &SpriteRenderer::tileOffset);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    // The flip applies before the world matrix, so it mirrors about the pivot along the object's
    // own axes.
    list.AddSprite(*sprite, Affine(Owner().WorldMatrix()) * Affine::Scaling(Flip()), UnflippedRect(),
                   {color, grey, ActiveMaterial()}, {fit, 1 / Sprite::unitsPerWorldUnit, tileOffset});
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // With the pivot off centre, mirroring moves the rectangle: x from -1 to 3 becomes -3 to 1.
    return flipX || flipY ? Affine::Scaling(Flip()).Bounds(UnflippedRect()) : UnflippedRect();
}

// Needs a sprite; both callers check first.
Rect SpriteRenderer::UnflippedRect() const {
    const Rect own = sprite->WorldBounds();
    if (size == Vec2()) return own;
    // A size of (4, 0) on a 2 by 1 sprite stretches by (2, 1).
    const Vec2 stretch(size.x > 0 ? size.x / own.Size().x : 1, size.y > 0 ? size.y / own.Size().y : 1);
    return {own.min * stretch, own.max * stretch};
}
