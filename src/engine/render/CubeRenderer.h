#pragma once

#include "engine/render/Renderer.h"

class Sprite;

// A cube with a sprite on each face, which turns with its object about all three axes. The viewer looks along +z.
class CubeRenderer final : public Renderer {
public:
    static void Describe(Schema<CubeRenderer>& schema);
    void Check(ContentCheck& check) const override;

    void Draw(DrawList& list) const override;

    // Front (-z), back, left (-x), right, top (+y), bottom.
    std::vector<Sprite*> faces;
    // The length of an edge.
    float size = 1;
    // How much a face darkens as it turns away.
    float shading = 0.3f;

private:
    Rect LocalBounds() const override;
    Rect MeasureBounds(const Rect& local) const override;
};
