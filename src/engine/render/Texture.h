#pragma once

#include "engine/base/Math.h"

struct Bitmap;

// Pixels on the graphics card. Making one starts the card if need be, so only drawing and screenshots should.
class Texture {
public:
    // With undefined pixels.
    Texture(int width, int height);
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    // `x` and `y` count from the top left.
    void Write(int x, int y, const Bitmap& bitmap);
    Bitmap Read() const;
    // Adds rows at the bottom and keeps the others.
    void Grow(int newHeight);

private:
    friend class Gpu;

    unsigned name = 0;
    int width, height;
};

// A part of a texture, in its pixels from the top left.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect texels;

    static TextureRegion Whole(const Texture& texture) { return {&texture, {{}, texture.Size()}}; }
    explicit operator bool() const { return texture; }
};
