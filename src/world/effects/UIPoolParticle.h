#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CanvasParticles;
class Template;

// Copies of one particle template on the canvas, played at a screen point and taken back when they have played.
class UIPoolParticle final : public Component {
public:
    static void Describe(Schema<UIPoolParticle>& schema);

    void Pop(Vec2 screenPoint);

private:
    void Return(CanvasParticles& particles);

    Template* prefab = nullptr;
    std::vector<Handle<CanvasParticles>> idle;
};
