#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

// The one texture that sprites and glyphs share, so that they are drawn together. What has not been drawn for a while
// makes room for what is, so a region is good for one frame only. Call these while drawing.
namespace Atlas {

// The bitmap added under that key, or an empty region if there is none (any more).
TextureRegion Find(std::uint64_t key);
// The key is the caller's to choose. The bitmap's edge should be transparent, unless it is meant to be hard.
TextureRegion Add(std::uint64_t key, const Bitmap& bitmap);
// Plain white.
TextureRegion White();

}  // namespace Atlas
