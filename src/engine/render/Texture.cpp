/*
 * Wraps one OpenGL texture with a single level of four-byte pixels. Uploads go through the texture
 * binding, while Read and Grow first make the texture the Gpu's target and take the pixels from
 * there.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"

Texture::Texture(int width, int height) : width(width), height(height) {
    Gpu::Get();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // This storage cannot be resized afterwards, which is why Grow makes a second texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    Write(0, 0, bitmap);
}

Texture::~Texture() {
    if (Gpu::IsRunning()) glDeleteTextures(1, &name);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

Bitmap Texture::Read() const {
    Bitmap bitmap(width, height);
    Gpu::Get().Target(this);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Texture::Grow(int newHeight) {
    Texture grown(width, newHeight);
    Gpu::Get().Target(this);
    // Copies from the target into the bound texture, which must still be the grown one, as its
    // constructor left it.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // Swapping the names keeps this object's address, so regions that point to it stay good; the
    // old storage goes with the local.
    std::swap(name, grown.name);
    std::swap(height, grown.height);
}
