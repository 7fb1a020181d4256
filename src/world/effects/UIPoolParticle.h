#pragma once

#include "core/pools/ObjectPool.h"
#include "core/pools/PoolObject.h"
#include "engine/scene/Component.h"

class CanvasParticles;
class UIObjectParticle;
class UIParticleCallback;

// Copies of one particle template on the canvas, played at a screen point and taken back when they have played.
class UIPoolParticle final : public ObjectPool<UIPoolParticle, UIObjectParticle, Vec2> {
public:
    static void Describe(Schema<UIPoolParticle>& schema);

    using ObjectPool::Pop;
    // A particle at the canvas's origin.
    UIObjectParticle& Pop() override { return Pop(Vec2(0)); }
};

// The pool's record of one particle copy on the canvas.
class UIObjectParticle final : public PoolObject<UIPoolParticle, UIObjectParticle, Vec2> {
public:
    void WakeUp(const Vec2& screenPoint) override;
    void Sleep() override;

    Handle<UIParticleCallback> particleCallback;

private:
    void SetReferences() override;

    Handle<CanvasParticles> particles;
};

// On a canvas particle template: takes its copy back to the pool once its particles have played.
class UIParticleCallback final : public Component {
public:
    static void Describe(Schema<UIParticleCallback>&) {}

    void ReturnToPool();

    UIObjectParticle* poolObject = nullptr;

private:
    void OnCreate() override;
};
