#pragma once

#include "engine/scene/Component.h"

class DrawList;
class Material;

// While enabled, covers the screen with a material: over the world and under the canvas.
class ScreenEffect final : public Component {
public:
    static void Describe(Schema<ScreenEffect>& schema);

    // For the engine.
    static void DrawAll(DrawList& list);

    Material* material = nullptr;
    Color color;

private:
    void OnEnable() override;
    void OnDisable() override;
};
