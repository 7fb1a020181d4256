#pragma once

#include "core/touch/EventTriggerBehaviour.h"

class Animator;
class ContentCheck;
class DecorationTemplate;
class GameArea;
class CameraBrain;
struct GameAreaDecoration;
struct GameAreaBlockSite;

// One piece of scenery that an area or a block has put into the town.
class DecorationRoot : public Component {
public:
    static void Describe(Schema<DecorationRoot>& schema);
    // Each decoration's root template must hold one, or the train's kind of one.
    static void CheckTemplates(ContentCheck& check);

    // Makes the row's root object and initialises it.
    static DecorationRoot& Place(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild);

    // With a parent, the row's position is within it; without one, in the world.
    void Init(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild);
    void Init(const GameAreaDecoration& decoration, bool isSkipBuild) { Init(decoration, nullptr, isSkipBuild); }
    // Plays the authored animator's "Hide".
    void Hide();

    Object* Visual() const { return visual; }
    // The one authored on the root's template, or the one its look was given.
    Animator* GetAnimator() const { return animator; }

    Handle<Animator> animator;

private:
    Handle<Object> visual;
};

// The root of the train.
class TrainRoot final : public DecorationRoot {};

// Builds one area: its decorations one after another, then its break points and the plots of blocks not yet owned.
class AreaRoot final : public Component {
public:
    void Init(GameArea& area, bool isSkipBuild);
    void SkipBuild();
    void BuildPrevDecoration();
    void BuildDecoration();
    void EndBuild(bool isSkipBuild);

private:
    Routine IBuildPrevDecoration();
    Routine IBuildDecoration();

    GameArea* area = nullptr;
    RoutineSlot building;
};

// Moves a decoration with the live camera by a share of its movement.
class ParallaxLayer final : public Component {
public:
    void Init(bool useX, bool useY, float factor);

private:
    void OnStart() override;
    void OnDestroy() override;
    void CameraUpdated(CameraBrain& brain);

    bool useX = false;
    bool useY = false;
    float factor = 0;
    Vec3 startPos;
};

// A tap on a decoration brings the interface back, and the decoration answers it with its "Tap".
class Developer_DecorationAction final : public EventTriggerBehaviour {
public:
    void Init(const DecorationTemplate& decorationTemplate);
    void Click() override;

private:
    const DecorationTemplate* decorationTemplate = nullptr;
};
