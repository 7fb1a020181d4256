#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/ParticleEmitter.h"

// A particle effect among the other graphics, measured in canvas pixels.
class CanvasParticles final : public Graphic, public ParticleEmitter {
public:
    CanvasParticles() { takesHits = false; }
    static void Describe(Schema<CanvasParticles>& schema);

    void Draw(DrawList& list, const Paint& paint) const override { DrawParticles(list, paint, 1); }

private:
    void OnEnable() override { Attach(Owner()); }
    void OnDisable() override { Detach(); }
};
