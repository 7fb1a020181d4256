/*
 * Plays a pooled canvas copy that returns by itself: WakeUp starts the emitter, the emitter's stop
 * event reaches the callback component on the same object, and the callback hands the record in
 * poolObject back to its pool.
 */
#include "world/effects/UIPoolParticle.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/scene/Template.h"

void UIPoolParticle::Describe(Schema<UIPoolParticle>& schema) {
    schema.Extends<ObjectPool<UIPoolParticle, UIObjectParticle>>();
}

void UIObjectParticle::SetReferences() {
    instance->SetLocalScale(Vec3(1));
    particles = instance->Get<CanvasParticles>();
    // Played when handed out, not whenever the copy is switched on.
    if (CanvasParticles* emitter = particles) emitter->playOnEnable = false;
    UIParticleCallback& callback = instance->Require<UIParticleCallback>();
    callback.poolObject = this;
    particleCallback = &callback;
}

void UIObjectParticle::WakeUp(const Vec2& screenPoint) {
    instance->SetPosition(Vec3(screenPoint, 0));
    instance->SetActive(true);
    if (CanvasParticles* emitter = particles) emitter->Play();
}

void UIObjectParticle::Sleep() {
    instance->SetActive(false);
}

void UIParticleCallback::OnCreate() {
    if (CanvasParticles* particles = Owner().Get<CanvasParticles>()) {
        particles->OnStopped.Subscribe(this, &UIParticleCallback::ReturnToPool);
    }
}

void UIParticleCallback::ReturnToPool() {
    // A record already in the pool is skipped, so a stop event that comes after its return does
    // not push it twice.
    if (poolObject && !poolObject->inPool) poolObject->ReturnToPool();
}
