#pragma once

#include "engine/canvas/Graphic.h"

class Sprite;
class Texture;
struct TextureRegion;

// How a picture meets a rectangle of another size. Auto slices a sprite that has borders and keeps the aspect of any
// other picture; Cover fills the rectangle and cuts off what does not fit.
enum class ImageFit { Auto, Stretch, KeepAspect, Cover, Sliced, Tiled };
constexpr std::string_view EnumNames(ImageFit) {
    return "Auto Stretch KeepAspect Cover Sliced Tiled";
}

// Which way an image grows with its fill amount. The round ones start at the top.
enum class ImageFill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };
constexpr std::string_view EnumNames(ImageFill) {
    return "Rightward Leftward Upward Downward Clockwise Anticlockwise";
}

// A sprite, a texture or, with neither, a rectangle of its colour. An object without a size takes its sprite's.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    Sprite* GetSprite() const { return sprite; }
    // Null shows nothing.
    void SetSprite(Sprite* picture);
    // Shown in place of the sprite until the next SetSprite; null shows nothing.
    void SetTexture(std::shared_ptr<const Texture> picture);
    // Makes the object as large as the picture, if there is one.
    void SetNativeSize();

    Vec2 PreferredSize(float width) const override;
    void Draw(DrawList& list, const Paint& paint) const override;
    void OnAnimated() override { ContentChanged(); }

    ImageFit fit = ImageFit::Auto;
    ImageFill fill = ImageFill::Rightward;
    // The share that is shown. A sliced image gets shorter and keeps its ends; any other is cut.
    float fillAmount = 1;
    // The scale of slices' borders and of tiles.
    float detailScale = 1;
    // Scrolls the tiles, in shares of a tile.
    Vec2 tileOffset;
    // Stands the sprite on its own pivot: the object takes the sprite's size and pivot, now and at each SetSprite, so
    // that pictures drawn about a common point line up at one position.
    bool spritePivot = false;

private:
    void OnCreate() override;
    void StandOnPivot();

    Vec2 NativeSize() const;
    ImageFit ActualFit() const;
    Rect PictureRect(ImageFit actual) const;
    TextureRegion Region(const DrawList& list, Vec2 size) const;

    Sprite* sprite = nullptr;
    std::shared_ptr<const Texture> texture;
    bool blank = false;
};
