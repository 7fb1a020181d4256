/*
 * Joins the shared particle simulation to the renderer's life cycle: enabling attaches the
 * emitter, disabling detaches it, and drawing and bounds both hand it the world length of one
 * sprite unit.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float spriteUnit = 1 / Sprite::unitsPerWorldUnit;

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Extends<Renderer>();
    schema.Extends<ParticleEmitter>();
}

void ParticleSystem::Draw(DrawList& list) const {
    DrawParticles(list, {.color = color, .material = ActiveMaterial()}, spriteUnit);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Attach(Owner());
}

void ParticleSystem::OnDisable() {
    Detach();
    Renderer::OnDisable();
}

Rect ParticleSystem::LocalBounds() const {
    return ParticleBounds(spriteUnit);
}

Rect ParticleSystem::MeasureBounds(const Rect& local) const {
    // With `worldSpace` the box is in world coordinates already, and the object's matrix would
    // move it a second time.
    return worldSpace ? local : Renderer::MeasureBounds(local);
}
