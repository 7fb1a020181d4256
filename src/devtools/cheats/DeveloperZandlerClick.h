#pragma once

#include "engine/scene/Component.h"

class Camera;
class Image;

// For looking into the whack-a-mole board with --dev: while the pointer is held over `rt`, the picture of the board
// (rt's parent) under it is tinted red; over nothing, the last one tinted turns white again. A picture stays red when
// the pointer moves from it straight onto another or is released. The stall is drawn on the canvas, so the canvas's own
// hit test finds the picture; `cam` is kept for a board drawn by a camera of its own. Without --dev it removes itself.
class Developer_Zandler_Click final : public Component {
public:
    static void Describe(Schema<Developer_Zandler_Click>& schema);

private:
    void OnCreate() override;
    void Update() override;

    Handle<Camera> cam;
    Handle<Object> rt;
    Handle<Image> tintedSprite;
};
