#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

class AnimatorController;
class Template;

// How hard a walker in a room tries to keep out of the others' way.
enum class AvoidanceQuality { None, Low, Medium, Good, High };
constexpr std::string_view EnumNames(AvoidanceQuality) {
    return "None Low Medium Good High";
}

// Something placed in a room: a decoration, a theme's background or a character.
class InstallationTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<InstallationTemplate>& schema);
    void Check(ContentCheck& check) const override;

    Template* RootPrefab = nullptr;
    Template* VisualPrefab = nullptr;
    SortPoint SpriteSortPoint = SortPoint::Pivot;
    SortingLayer SpriteSortingLayerID;
    int SpriteSortingOrder = 0;
    Vec3 Position;  // Of the visual; the root stands at InstallPosition minus this.
    Vec3 Scale{1};
    Vec3 InstallPosition;
    Vec3 InstallScale{1};
    AnimatorController* Animator = nullptr;
    bool UseBuildVisualEffect = false;  // When placed, not when restored.
    VisualEffectEntry BuildVisualEffectEntry;
    bool NotWalkable = false;

    bool UseNavMeshAgent = false;
    float NavMeshAgentSpeed = 0.5f;
    float NavMeshAgentAngularSpeed = 10;
    float NavMeshAgentAcceleration = 0.5f;
    float NavMeshAgentStoppingDistance = 0;
    bool NavMeshAgentAutoBraking = false;
    float NavMeshAgentRadius = 0.5f;
    float NavMeshAgentHeight = 2;
    AvoidanceQuality NavMeshAgentQuality = AvoidanceQuality::None;
    float WalkRadius = 3;
    Vec2 WalkDelay{5, 10};  // From x to y seconds.
};
