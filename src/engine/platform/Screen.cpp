/*
 * Holds the screen's size and safe area, and raises OnResized when either has changed, after both
 * are stored.
 */
#include "engine/platform/Screen.h"

namespace Screen {
namespace {

Vec2 size(defaultWidth, defaultHeight);
Rect safeArea{Vec2(0), size};

void Change(Vec2 newSize, const Rect& newSafeArea) {
    if (newSize == size && newSafeArea == safeArea) return;
    size = newSize;
    safeArea = newSafeArea;
    OnResized.Raise();
}

}  // namespace

Event<> OnResized;

int Width() {
    return static_cast<int>(size.x);
}

int Height() {
    return static_cast<int>(size.y);
}

Vec2 Size() {
    return size;
}

Rect SafeArea() {
    return safeArea;
}

void Resize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, which keeps divisions by the size defined.
    const Vec2 newSize = glm::max(Vec2(width, height), Vec2(1));
    Change(newSize, {Vec2(0), newSize});
}

void SetSafeArea(const Rect& area) {
    Change(size, area);
}

}  // namespace Screen
