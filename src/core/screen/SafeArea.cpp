/*
 * Fits panels to the screen's safe area or back out of it. The base class watches for changes and
 * works out the area from the sides in use; the derived Fit methods turn that area into anchors or
 * into a size and position.
 */
#include "core/screen/SafeArea.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"

void SafeAreaFitter::Describe(Schema<SafeAreaFitter>& schema) {
    schema.Field("useLeft", &SafeAreaFitter::useLeft);
    schema.Field("useBottom", &SafeAreaFitter::useBottom);
    schema.Field("useRight", &SafeAreaFitter::useRight);
    schema.Field("useTop", &SafeAreaFitter::useTop);
}

Rect SafeAreaFitter::GetSafeArea() {
    return Screen::SafeArea();
}

void SafeAreaFitter::Update() {
    // Apply is what updates lastSafeArea, so this test stays true until the delayed fit has run.
    if (GetSafeArea() != lastSafeArea) Run(application, ApplyAtEndOfFrame());
}

Routine SafeAreaFitter::ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    Apply();
}

void SafeAreaFitter::Apply() {
    const Rect& safe = lastSafeArea = GetSafeArea();
    const Vec2 screen = Screen::Size();
    Fit({{useLeft ? safe.min.x : 0, useBottom ? safe.min.y : 0},
         {useRight ? safe.max.x : screen.x, useTop ? safe.max.y : screen.y}});
}

void SafeArea::Fit(const Rect& area) {
    Anchoring anchoring = Owner().GetAnchoring();
    // Anchors are fractions of the screen: an edge at 100 of 2000 pixels becomes 0.05.
    anchoring.min = area.min / Screen::Size();
    anchoring.max = area.max / Screen::Size();
    Owner().SetAnchoring(anchoring);
}

void UnSafeArea::Fit(const Rect& area) {
    // The margins are screen pixels, and the canvas counts in its own.
    const float scale = Owner().GetInParents<Canvas>() ? Canvas::Scale() : 1;
    Anchoring anchoring = Owner().GetAnchoring();
    anchoring.size = (Screen::Size() - area.Size()) / scale;
    Owner().SetAnchoring(anchoring);
    // The panel grows around its pivot, so this shift puts its lower left corner exactly the left
    // and bottom margins outside the parent.
    Owner().SetLocalPosition(anchoring.pivot * anchoring.size - area.min / scale);
}
