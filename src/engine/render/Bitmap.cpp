/*
 * Makes premultiplied pixels from SVG text or from coverage bytes, and writes them out as PNG. The
 * SVG's own tag is rewritten to the wanted size before SDL_image rasterises it, and the result is
 * copied row by row into a bitmap of exactly that size.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library only scales evenly, which would leave a last row half covered and show seams between tiles. Attributes
// appended to the <svg> tag override the earlier ones and make the drawing fill whole pixels.
std::string Resized(std::string_view svg, int width, int height) {
    std::size_t tagEnd = std::min(svg.find('>', svg.find("<svg")), svg.size());
    // In a self-closing tag the attributes must go before the slash: "<svg/>" is cut at 4, not 5.
    if (tagEnd > 0 && svg[tagEnd - 1] == '/') --tagEnd;
    return fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", svg.substr(0, tagEnd), width,
                       height, svg.substr(tagEnd));
}

Bitmap::Pixel Premultiplied(Bitmap::Pixel pixel) {
    // Adding 127 rounds to the nearest value: channel 3 at alpha 128 gives 511 / 255 = 2, where
    // plain division would give 1.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const std::string text = Resized(svg, width, height);
    // The stream reads straight from the text without copying it, so the text must outlive it. The
    // loader is told not to close it.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, 0, 0), SDL_FreeSurface);
    SDL_RWclose(source);

    Bitmap bitmap(width, height);
    if (!surface) {
        Log::Warning("A drawing could not be rasterised: {}", IMG_GetError());
        return bitmap;
    }
    // Rows lie pitch bytes apart, which may be more than their pixels take. The smaller of both
    // sizes keeps reads and writes in range if the surface differs from the bitmap.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + std::min(width, surface->w), &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

Bitmap Bitmap::FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = coverage[y * pitch + x];
            bitmap.At(x, y) = {value, value, value, value};
        }
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::string& file) const {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                          width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!view) return false;
    // The alpha is dropped, and as the colours are premultiplied, the picture looks as if laid on
    // black.
    const Surface opaque(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    SDL_RWops* output = opaque ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    if (!output) return false;
    // The encoder ignores failed writes, but a full disk also fails the seek, which flushes.
    const bool written = IMG_SavePNG_RW(opaque.get(), output, 0) == 0 && SDL_RWseek(output, 0, RW_SEEK_SET) == 0;
    // The close comes first in the condition, so that the file is closed even when writing failed.
    return SDL_RWclose(output) == 0 && written;
}
