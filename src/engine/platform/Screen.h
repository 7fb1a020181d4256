#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

// The surface the game is drawn on, in real pixels from the bottom left.
namespace Screen {

inline constexpr int defaultWidth = 1280;
inline constexpr int defaultHeight = 720;

// Raised between frames, when the size or the safe area has changed.
extern Event<> OnResized;

int Width();
int Height();
Vec2 Size();
// The part that nothing covers: all of it, in a desktop window.
Rect SafeArea();

// For the window and tests. Resizing makes the whole screen safe again.
void Resize(int width, int height);
void SetSafeArea(const Rect& area);

}  // namespace Screen
