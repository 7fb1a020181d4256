#pragma once

#include <cstddef>
#include <functional>

#include "engine/render/Bitmap.h"

class DrawList;
class Texture;
class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

// Draws frames at the Screen's size: cameras, screen effects, then the overlay. It uses the OpenGL context that is
// current at its first use; if there is none it makes a hidden one, which needs no display.
namespace Rendering {

struct Stats {
    int drawCalls = 0;
    int quads = 0;
    // Culling, sorting, building quads and the OpenGL calls.
    double submitMs = 0;
    // The same, and for an offscreen frame the wait until its pixels are there.
    double frameMs = 0;
    std::size_t textureBytes = 0;
};

// What is drawn over the world: the canvas.
void SetOverlay(void (*draw)(DrawList& list));

// Draws into the window; the caller swaps.
void DrawFrame();
// Draws the same where nobody sees it, and waits until it is done. For measuring.
void DrawOffscreen();
// The frame's pixels, with every sprite at its proper sharpness.
Bitmap Screenshot();
// Draws what `add` puts into the list, with every sprite at its proper sharpness. Not from inside a frame's drawing.
void DrawInto(Texture& target, const std::function<void(DrawList&)>& add);
// The figures of the frame drawn last.
const Stats& LastStats();

// Frees all that lives on the graphics card. Call it before the window's context goes.
void Shutdown();

// For the engine: raises the cameras' moved events and the renderers' visibility events. Draws nothing.
void ReportChanges();

}  // namespace Rendering
