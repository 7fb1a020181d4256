#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Premultiplied RGBA pixels in memory, the top row first. Safe on any thread.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}
    // The drawing stretched to that size; blank if it cannot be read.
    static Bitmap FromSvg(std::string_view svg, int width, int height);
    // White, with one byte of coverage for each pixel.
    static Bitmap FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch);

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Writes it as an opaque picture, and says whether that worked.
    [[nodiscard]] bool SavePng(const std::string& file) const;
};
