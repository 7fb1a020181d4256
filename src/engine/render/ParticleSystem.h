/*
 * Declares a component that takes visibility and drawing order from one base and the simulation
 * from the other, with the overrides that connect them.
 */
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

// A particle effect in the world.
class ParticleSystem final : public Renderer, public ParticleEmitter {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    void Draw(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    Rect MeasureBounds(const Rect& local) const override;
};
