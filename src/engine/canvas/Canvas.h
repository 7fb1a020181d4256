#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"

class DrawList;

// The top of a piece of interface. Its object covers the screen, scaled so that the reference size always fits, which
// leaves extra width or height on other shapes of screen. Inside another canvas it keeps its place and only gives its
// part of the tree a sort order of its own. While it is disabled, that part is neither drawn nor hit.
class Canvas final : public Component {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    static void Describe(Schema<Canvas>& schema);

    // Screen pixels to one canvas pixel.
    static float Scale();
    // The style an object is drawn with; nothing if it is inactive or on no enabled canvas.
    static std::optional<CanvasStyle> StyleOf(const Object& object);
    // Appends the objects whose graphics take a hit at a screen point, front-most first.
    static void CollectHits(Vec2 point, std::vector<Object*>& hits);

    // For the engine: fits the canvases to the screen and brings the layouts up to date.
    static void UpdateAll();
    // For the engine: every canvas from back to front, in screen pixels.
    static void DrawAll(DrawList& list);

    // Greater is in front; among equals, the one created later.
    int sortOrder = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static std::vector<Canvas*> BackToFront();
    void FitToScreen();

    std::uint64_t serial = 0;
};
