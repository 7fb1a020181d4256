/*
 * Holds the content record of a piece of scenery: its prefabs, sorting, placement, collider and
 * optional extras. Some extras come as a flag with a value beside it, and Check demands the value
 * only when the flag is set.
 */
#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

class AnimatorController;
class Material;
class Template;

// A piece of scenery that areas and blocks place.
class DecorationTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<DecorationTemplate>& schema);
    void Check(ContentCheck& check) const override;

    Template* RootPrefab = nullptr;
    Template* VisualPrefab = nullptr;
    bool UseSpriteSortPoint = false;
    SortPoint SpriteSortPoint = SortPoint::Pivot;
    bool UseNightMaterial = false;
    // Must be given when UseNightMaterial is set, and may stay null otherwise.
    Material* NightMaterial = nullptr;
    Vec3 Position;  // Of the visual under the root.
    Vec3 Scale{1};
    Vec3 ColliderOffset;
    Vec3 ColliderSize{1};
    AnimatorController* Animator = nullptr;
    bool UseVisualEffect = false;
    ::VisualEffectEntry VisualEffectEntry;
};
