#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "engine/base/Math.h"

class AnimatorController;
class SoundTemplate;
class SpriteSet;
class Template;

// What townspeople and cars share: how the figure is built, how fast it follows a route, and what a tap on it does.
class GameFigure : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameFigure>& schema);
    void Check(ContentCheck& check) const override;

    Template* RootPrefab = nullptr;
    Template* VisualPrefab = nullptr;
    SpriteSet* VisualSpriteLibraryAsset = nullptr;
    Vec3 Position;  // Of the visual under the root.
    Vec3 Scale{1};
    Vec3 ColliderOffset;
    Vec3 ColliderSize{1};
    AnimatorController* Animator = nullptr;
    float MoveSpeed = 2;                // World units per second.
    bool UseSmokeVisualEffect = false;  // Shown when the figure is made.
    VisualEffectEntry SmokeVisualEffectEntry;
    bool UseTouchAction = false;
    bool UseTouchSound = false;
    SoundTemplate* TouchSoundTemplate = nullptr;
    bool UseTouchEffect = false;
    VisualEffectEntry TouchTextVisualEffectEntry;
};
