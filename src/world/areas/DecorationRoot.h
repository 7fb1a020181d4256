#pragma once

#include "engine/scene/Component.h"

class Animator;
class DecorationTemplate;
struct GameAreaDecoration;

// One piece of scenery that an area or a block has put into the town.
class DecorationRoot : public Component {
public:
    static void Describe(Schema<DecorationRoot>& schema);

    // Makes the row's root object and initialises it.
    static DecorationRoot& Place(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild);

    // With a parent, the row's position is within it; without one, in the world.
    void Init(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild);
    // Plays the authored animator's "Hide".
    void Hide();

    Object* Visual() const { return visual; }
    // The one authored on the root's template, if any.
    Animator* GetAnimator() const;

private:
    void MakeVisual(const DecorationTemplate& look);
    void AddRowBehaviours(const GameAreaDecoration& decoration);

    Handle<Object> visual;
    Handle<Animator> animator;
};

// The root of the train.
class TrainRoot final : public DecorationRoot {};
