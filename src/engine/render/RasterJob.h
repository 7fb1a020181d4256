#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

// The turning of one SVG into pixels, on a worker thread.
class RasterJob {
public:
    static std::shared_ptr<RasterJob> Start(std::shared_ptr<const std::string> svg, int width, int height);

    RasterJob(std::shared_ptr<const std::string> svg, int width, int height)
        : svg(std::move(svg)), width(width), height(height) {}

    // Does the work on the calling thread, unless another has begun it.
    void Run();
    bool IsDone() const { return done; }
    // Waits for the pixels.
    Bitmap Take();

private:
    std::shared_ptr<const std::string> svg;
    int width, height;
    std::atomic<bool> begun = false, done = false;
    Bitmap bitmap;
};
