/*
 * Describes one component with the fields of both its bases.
 */
#include "engine/canvas/CanvasParticles.h"

#include "engine/assets/Schema.h"

void CanvasParticles::Describe(Schema<CanvasParticles>& schema) {
    schema.Extends<Graphic>();
    schema.Extends<ParticleEmitter>();
}
