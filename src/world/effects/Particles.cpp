/*
 * Holds two unrelated effects. The first pools particle copies: a copy is placed and switched on,
 * and when its particle system stops, the callback on it returns the record to the pool. Record
 * and callback point at each other for this. The second drives a split-dissolve material, writing
 * all its settings at the start and afterwards only the split value and direction, when they
 * change.
 */
#include "world/effects/Particles.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

void PoolParticle::Describe(Schema<PoolParticle>& schema) {
    schema.Extends<ObjectPool<PoolParticle, ObjectParticle>>();
    // Authored calls use the name "Pop" but reach PopHere, which takes no place and drops the
    // returned particle.
    schema.Method("Pop", &PoolParticle::PopHere);
}

// Counted by walking the records at each call: with 10 copies of which 3 are playing, it gives 7.
std::size_t PoolParticle::Idle() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(Records(), [](const auto& record) { return record->inPool; }));
}

void ObjectParticle::SetReferences() {
    // Overwrites the scale authored on the template's root; a size has to be set on its children.
    instance->SetLocalScale(Vec3(1));
    particleCallback = instance->GetInChildren<ParticleCallback>(Inactive::Include);
    // The link back is how the callback finds its record. A copy without a callback is not
    // returned by the code here when it stops.
    if (ParticleCallback* callback = particleCallback) callback->poolObject = this;
}

void ObjectParticle::WakeUp(const Vec3& position) {
    // Moved before it is switched on, so that nothing shows at the place of its last use.
    instance->SetPosition(position);
    instance->SetActive(true);
}

void ObjectParticle::Sleep() {
    instance->SetActive(false);
}

void ParticleCallback::Describe(Schema<ParticleCallback>& schema) {
    schema.Field("stoppedEvent", &ParticleCallback::stoppedEvent);
}

void ParticleCallback::OnCreate() {
    // Looks only on its own object, so the callback belongs beside the particle system, not above
    // it.
    if (ParticleSystem* particles = Owner().Get<ParticleSystem>()) {
        particles->OnStopped.Subscribe(this, &ParticleCallback::Stopped);
    }
}

void ParticleCallback::Stopped() {
    // The link is null on a particle that did not come from a pool, and the flag prevents a second
    // return. Listeners are told afterwards, when the copy may already be handed out again.
    if (poolObject && !poolObject->inPool) poolObject->ReturnToPool();
    stoppedEvent.Raise();
}

void SplitDissolveBehaviour::Describe(Schema<SplitDissolveBehaviour>& schema) {
    using Split = SplitDissolveBehaviour;
    schema.Required("material", &Split::material);
    schema.Field("splitValue", &Split::splitValue);
    schema.Field("splitReverse", &Split::splitReverse);
    schema.Field("glowSize", &Split::glowSize);
    schema.Field("type", &Split::type);
    schema.Field("direction", &Split::direction);
    schema.Field("noiseTiling", &Split::noiseTiling);
}

void SplitDissolveBehaviour::OnStart() {
    spriteRenderer = Owner().Get<SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->material = material;
    if (!material) return;
    // The material itself changes, so that every sprite that shares it follows.
    material->SetFloat("_SplitValue", currentSplitValue = splitValue);
    // The assignments inside these calls remember what was sent, for Update to compare with.
    material->SetFloat("_SplitReverse", (currentSplitReverse = splitReverse) ? 1 : 0);
    // From here on the settings are read only at the start; changing them in play has no effect.
    material->SetFloat("_GlowSize", glowSize);
    material->SetKeyword(type == SplitDissolveType::Position ? "_SPLITTYPE_POSITION" : "_SPLITTYPE_NOISE");
    material->SetKeyword(direction == SplitDissolveDirection::Horizontal ? "_POSITIONDIRECTION_HORIZONTAL"
                                                                         : "_POSITIONDIRECTION_VERTICAL");
    material->SetVector("_NoizeTiling", noiseTiling);
}

void SplitDissolveBehaviour::Update() {
    if (!material) return;
    // Writes only on a difference, so a value that another user of the shared material has set
    // stays until this one changes.
    if (splitValue != currentSplitValue) material->SetFloat("_SplitValue", currentSplitValue = splitValue);
    if (splitReverse != currentSplitReverse) {
        material->SetFloat("_SplitReverse", (currentSplitReverse = splitReverse) ? 1 : 0);
    }
}
