#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

// Shows a sprite in the world, with its pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(DrawList& list) const override;

    Sprite* sprite = nullptr;
    float grey = 0;
    bool flipX = false;
    bool flipY = false;
    // The size to fill, in world units; an axis left at 0 has the sprite's own.
    Vec2 size;
    SpriteFit fit = SpriteFit::Stretch;
    Vec2 tileOffset;

private:
    Rect LocalBounds() const override;
    Rect UnflippedRect() const;
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};
