#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Material;
class ParticleSystem;
class SpriteRenderer;
class Template;

// Copies of one particle template in the world, handed out at the pool's place and taken back when they have played.
class PoolParticle final : public Component {
public:
    static void Describe(Schema<PoolParticle>& schema);

    // A particle at the pool's own place.
    Object& Pop();
    Object& Pop(Vec3 position);
    // For authored calls.
    void PopHere() { Pop(); }
    void Push(Object& particle);
    std::size_t Idle() const { return idle.size(); }

    Template* prefab = nullptr;

private:
    std::vector<Handle<Object>> idle;
};

// On a particle template: when its particles have played, it goes back to its pool and says so.
class ParticleCallback final : public Component {
public:
    static void Describe(Schema<ParticleCallback>& schema);

    Event<> stoppedEvent;
    Handle<PoolParticle> poolObject;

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
