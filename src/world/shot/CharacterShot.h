#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class Animator;
class GameNPC;
class Object;
class ScreenEffect;
class SpriteRenderer;
class TextBlock;

// Told when a townsperson's arrival shot is over.
class ICharacterShotListener {
public:
    virtual void OnCharacterShotEnd() = 0;

protected:
    ~ICharacterShotListener() = default;
};

// The arrival shot of a new townsperson: camera 4 closes in, the figure is drawn over everything, a name card builds
// and hides with speed lines, then the player's camera takes over and the shot's object goes. Its own clips call
// Builded and Hided. The listener is a tracked object, usually the townsperson's root.
class CharacterShot final : public Component {
public:
    static void Describe(Schema<CharacterShot>& schema);

    // Right after the shot's template is cloned under the townsperson. Without an animator the figure shows as soon as
    // the camera has settled.
    void Init(GameNPC& npc, Object& npcVisual, Animator* npcAnimator, ICharacterShotListener* listener);
    void Builded();
    void Hided();

    Handle<Animator> animator;
    Handle<TextBlock> nameText;
    Vec3 offset{0};
    float zoom = 5;

private:
    Routine Build();
    Routine Hide();
    Routine End();
    void SwitchSpeedLine(bool on) const;

    Handle<Object> npcVisual;
    Handle<Animator> npcAnimator;
    Handle<ICharacterShotListener> listener;
    SortingLayer prevSortingLayerID;
    int prevSortingOrder = 0;
    std::vector<Handle<SpriteRenderer>> hidden;
};

// Switches the speed lines of the town's screen effects.
class RenderFeatureManager final : public Singleton<RenderFeatureManager> {
public:
    static void Describe(Schema<RenderFeatureManager>& schema);

    void EnableSpeedLine() const;
    void DisableSpeedLine() const;

    Handle<ScreenEffect> speedLine;

private:
    void OnStart() override { DisableSpeedLine(); }
};
