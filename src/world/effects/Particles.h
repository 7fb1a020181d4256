#pragma once

#include "core/pools/ObjectPool.h"
#include "core/pools/PoolObject.h"
#include "engine/scene/Component.h"

class Material;
class ParticleSystem;
class SpriteRenderer;
class Template;

class ObjectParticle;
class ParticleCallback;

// Copies of one particle template in the world, handed out at a place and taken back when they have played.
class PoolParticle final : public ObjectPool<PoolParticle, ObjectParticle, Vec3> {
public:
    static void Describe(Schema<PoolParticle>& schema);

    using ObjectPool::Pop;
    // A particle at the pool's own place.
    ObjectParticle& Pop() override { return Pop(Owner().Position()); }
    // For authored calls.
    void PopHere() { Pop(); }
    std::size_t Idle() const;
};

// The pool's record of one particle copy.
class ObjectParticle final : public PoolObject<PoolParticle, ObjectParticle, Vec3> {
public:
    void WakeUp(const Vec3& position) override;
    void Sleep() override;

    Handle<ParticleCallback> particleCallback;

private:
    void SetReferences() override;
};

// On a particle template: when its particles have played, it goes back to its pool and says so.
class ParticleCallback final : public Component {
public:
    static void Describe(Schema<ParticleCallback>& schema);

    Event<> stoppedEvent;
    ObjectParticle* poolObject = nullptr;

private:
    void OnCreate() override;
    void Stopped();
};

// Feeds a sprite's split-dissolve material: how far it is split, which way, and its glowing edge.
class SplitDissolveBehaviour final : public Component {
public:
    enum class SplitDissolveType { Position, Noise };
    enum class SplitDissolveDirection { Horizontal, Vertical };

    static void Describe(Schema<SplitDissolveBehaviour>& schema);

    Material* material = nullptr;
    float splitValue = 0;
    bool splitReverse = false;
    float glowSize = 0;
    SplitDissolveType type = SplitDissolveType::Position;
    SplitDissolveDirection direction = SplitDissolveDirection::Horizontal;
    Vec2 noiseTiling{1, 1};

private:
    void OnStart() override;
    void Update() override;

    Handle<SpriteRenderer> spriteRenderer;
    float currentSplitValue = 0;
    bool currentSplitReverse = false;
};

constexpr std::string_view EnumNames(SplitDissolveBehaviour::SplitDissolveType) {
    return "Position Noise";
}
constexpr std::string_view EnumNames(SplitDissolveBehaviour::SplitDissolveDirection) {
    return "Horizontal Vertical";
}
