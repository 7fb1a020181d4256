#pragma once

#include "core/touch/EventTriggerBehaviour.h"
#include "engine/scene/Layers.h"

class Animator;
class AudioClip;
class SpriteLibrary;
class SpriteSet;

// The crate that a bought block stands in until it is tapped open. Its clips call ChangeState: 1 when it may be
// tapped, then, after "Open", 3 when the block should appear and 4 when the crate is done.
class BuildBox final : public EventTriggerBehaviour {
public:
    static void Describe(Schema<BuildBox>& schema);

    void Click() override;
    void ChangeState(int newState);
    // The body takes the block's layer; the shadow keeps its own.
    void ChangeSortingOrder(SortingLayer layer, int avatarSortingOrder, int shadowSortingOrder);
    void SetSpriteSet(SpriteSet* set);

    int State() const { return state; }

    Handle<Animator> animator;
    Handle<SpriteLibrary> spriteLibrary;
    Handle<Object> avatar;
    Handle<Object> shadow;
    AudioClip* openAudioClip = nullptr;
    Event<> onOpen;
    Event<> onEnd;

private:
    int state = 0;
};

// Pushes its fields into the animator on its object when they change, so that clips can drive the parameters.
class BlockStateController final : public Component {
public:
    static void Describe(Schema<BlockStateController>& schema);

    bool build = false;
    bool builded = false;
    int state = 0;

private:
    void OnCreate() override;
    void Update() override;

    Handle<Animator> animator;
    bool currentBuild = false;
    bool currentBuilded = false;
    int currentState = 0;
};
