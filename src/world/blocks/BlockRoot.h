#pragma once

#include "GameBuilder/blocks/IBlockRoot.h"
#include "engine/scene/Component.h"

class Animator;
class GameBlock;
class GameBuilderCameraSettings;
class Template;

// The object of a block in the town, made from its RootPrefab. It places the block's look and either finishes at once
// or plays the build that follows a purchase: the camera closes in, the crate waits for a tap, the block appears.
class BlockRoot final : public Component, public IBlockRoot {
public:
    static void Describe(Schema<BlockRoot>& schema);

    // With `isSkipBuild` the block stands finished at once.
    void Init(GameBlock& block, bool isSkipBuild) override;

    GameBlock* Block() const { return block; }
    Object* Visual() const { return visual; }
    Animator* GetAnimator() const { return animator; }

    // The steps of the build, for those who drive it by hand.
    void SkipBuild();
    void AddBuildBox();
    void BuildBoxOpend();
    void BuildBlock();
    void BuildDecoration();
    void BuildPrevDecoration();
    void EndBuild(bool isSkipBuild);
    // Asks the block's area to show its cover, which areas of blocks do not have.
    void Unopen() {}

    GameBuilderCameraSettings* cameraSettings = nullptr;
    Template* test = nullptr;  // The block notice's template.

private:
    Routine LiveBuild();
    Routine PrevDecorations();
    Routine Decorations();
    Routine IBuilded(bool isSkipBuild);
    void PlaceDecorations(bool prev, bool isSkipBuild);

    GameBlock* block = nullptr;
    Handle<Object> visual;
    Handle<Animator> animator;
    RoutineSlot sequence;
};
