/*
 * Stands a bought block in the town and takes it through to a working building. Init makes the
 * hidden look, then either SkipBuild finishes without the show or LiveBuild moves the camera,
 * places the previous decorations and sets down a crate. The crate's onOpen leads to
 * BuildBoxOpend, which shows the block and starts Decorations; both ways end in IBuilded, which
 * sets up the behaviours and reports the block as built. The routines share the one sequence slot,
 * and the build steps rely on Init having set block and visual.
 */
#include "world/blocks/BlockRoot.h"

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Template.h"
#include "world/areas/DecorationRoot.h"
#include "world/blocks/BlockComponents.h"
#include "world/blocks/BlockFunctionBehaviour.h"
#include "world/blocks/BlockNoticeBehaviour.h"
#include "world/blocks/BlockProduction.h"
#include "world/blocks/BuildBox.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/customers/BlockCustomerBehaviour.h"
#include "world/daynight/MaterialSetter.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/rooms/BlockRoomBehaviours.h"
#include "world/screen/TownScreen.h"

namespace {

// Settings authored on the root win over the database's; without them GameDatabase::Instance must
// already exist.
GameBuilderCameraSettings& Cameras(GameBuilderCameraSettings* authored) {
    return authored ? *authored : GameDatabase::Instance->CameraSettings();
}

void ShowEffect(const VisualEffectEntry& entry, Object& at) {
    if (VisualEffectsManager::Instance) VisualEffectsManager::Instance->Show(entry, at);
}

// A behaviour that the block's template lists; a look made by hand that lists none gets it here.
template <class T>
T& Behaviour(Object& object) {
    if (T* listed = object.Get<T>()) return *listed;
    return object.Add<T>();
}

}  // namespace

void BlockRoot::Describe(Schema<BlockRoot>& schema) {
    schema.Field("cameraSettings", &BlockRoot::cameraSettings);
    schema.Field("test", &BlockRoot::test);
}

void BlockRoot::Init(GameBlock& newBlock, bool isSkipBuild) {
    block = &newBlock;
    Owner().SetPosition(block->InstallPosition);

    // A block without a VisualPrefab gets an empty object, so the later steps can use visual
    // without testing it. The look stays inactive through the camera move and the crate, until
    // SkipBuild or BuildBlock turns it on.
    Object& look =
        block->VisualPrefab ? block->VisualPrefab->Instantiate(&Owner()) : Object::Create("Visual", &Owner());
    look.SetActive(false);
    look.SetLocalPosition(block->Position);
    look.SetLocalScale(block->Scale);
    visual = &look;
    if (block->UseNightMaterial) IMaterialSetterInterface::SetAll(look, block->NightMaterial);
    look.Add<SortingGroup>(block->SpriteSortingLayerID, block->SpriteSortingOrder);
    if (block->Animator) animator = &look.Add<Animator>(block->Animator);

    if (isSkipBuild) {
        SkipBuild();
        return;
    }
    // The town screen comes back only in IBuilded(false), so a live build has to reach that
    // routine or the screen stays hidden.
    TownScreen::AllHide();
    Run(sequence, LiveBuild());
}

void BlockRoot::PlaceDecorations(bool prev, bool isSkipBuild) {
    const GameArea* area = block->GameArea;
    for (const GameAreaDecoration& row : prev ? area->PrevDecorations : area->Decorations) {
        DecorationRoot::Place(row, nullptr, isSkipBuild);
    }
}

void BlockRoot::SkipBuild() {
    visual->SetActive(true);
    if (block->GameArea) {
        // The previous decorations go down before the area's own, as in the live build, but with
        // no pauses between them.
        PlaceDecorations(true, true);
        PlaceDecorations(false, true);
    }
    EndBuild(true);
}

Routine BlockRoot::LiveBuild() {
    GameBuilderCameraSettings& cameras = Cameras(cameraSettings);
    const GameArea* area = block->GameArea;
    if (!area) {
        cameras.Follow(CameraId::block, Owner(), block->ZoomOffset, block->ZoomSize);
        co_await Seconds(0.5f);
    } else {
        // A block's area has no cover of its own to wait for, only its delay.
        if (area->UseUnopen) co_await Seconds(area->Unopen.InstallDelay);
        cameras.Follow(CameraId::block, Owner(), block->ZoomOffset, block->ZoomSize);
        co_await PrevDecorations();
    }
    // Must stay the last step: with no crate prefab this call runs on into BuildDecoration, which
    // starts another routine in the sequence slot that this one occupies.
    AddBuildBox();
}

// Needs a block with an area, which the callers check. Two rows with delays of 1 and 2 seconds
// take 0.5 + 1 + 2 + 0.5 = 4 seconds; an empty list takes only the first half second, the same
// pause that a block without an area gets.
Routine BlockRoot::PrevDecorations() {
    const GameArea* area = block->GameArea;
    co_await Seconds(0.5f);
    if (area->PrevDecorations.empty()) co_return;
    for (const GameAreaDecoration& row : area->PrevDecorations) {
        DecorationRoot::Place(row, nullptr, false);
        co_await Seconds(row.InstallDelay);
    }
    co_await Seconds(0.5f);
}

void BlockRoot::BuildPrevDecoration() {
    if (!block->GameArea) return;
    // The block root goes in as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the lambda object, which is gone at the end of this statement
    // while the routine still waits.
    Run(sequence, [](BlockRoot* self) -> Routine { co_await self->PrevDecorations(); }(this));
}

void BlockRoot::AddBuildBox() {
    if (!block->BuildBoxPrefab) {
        // Nothing to tap: the block appears at once.
        BuildBoxOpend();
        return;
    }
    Object& crate = block->BuildBoxPrefab->Instantiate(&Owner());
    crate.SetLocalPosition(Vec3(0));
    crate.SetLocalScale(block->BuildBoxScale);
    if (block->UseBuildVisualEffect) ShowEffect(block->BuildVisualEffectEntry, Owner());
    BuildBox& box = crate.Require<BuildBox>();
    // From here the build waits for the crate: nothing else in the live sequence goes on until its
    // clip reaches state 3 and raises onOpen.
    box.onOpen.Subscribe(this, &BlockRoot::BuildBoxOpend);
    box.SetSpriteSet(block->BuildBoxSpriteLibraryAsset);
    // Body and shadow get the same order number, but only the body is moved to the block's layer.
    box.ChangeSortingOrder(block->SpriteSortingLayerID, block->SpriteSortingOrder, block->SpriteSortingOrder);
}

void BlockRoot::BuildBoxOpend() {
    BuildBlock();
    BuildDecoration();
}

void BlockRoot::BuildBlock() {
    Cameras(cameraSettings).Zoom(block->BuildZoomSize);
    visual->SetActive(true);
    if (animator) animator->SetTrigger("Build");
    if (block->UseOpenVisualEffect) ShowEffect(block->OpenVisualEffectEntry, Owner());
}

void BlockRoot::BuildDecoration() {
    Cameras(cameraSettings).Zoom(block->DecorationZoomSize);
    Run(sequence, Decorations());
}

// A block without an area goes straight to the closing second. With a start delay of 1 and two
// rows of 0.5 each, the camera returns to the player after 1 + 0.5 + 0.5 + 1 = 3 seconds.
Routine BlockRoot::Decorations() {
    if (const GameArea* area = block->GameArea) {
        co_await Seconds(area->DecorationStartDelay);
        for (const GameAreaDecoration& row : area->Decorations) {
            DecorationRoot::Place(row, nullptr, false);
            co_await Seconds(row.InstallDelay);
        }
    }
    co_await Seconds(1);
    Cameras(cameraSettings).ActiveCamera(CameraId::player);
    // Awaited in place, not started through EndBuild, which would run a new routine in the slot
    // that this one still holds.
    co_await IBuilded(false);
}

void BlockRoot::EndBuild(bool isSkipBuild) {
    Run(sequence, IBuilded(isSkipBuild));
}

Routine BlockRoot::IBuilded(bool isSkipBuild) {
    Object& look = *visual;
    BlockInOutBehaviour& inOut = Behaviour<BlockInOutBehaviour>(look);
    inOut.Init(*block, look, animator, isSkipBuild);
    // The rest of the setup holds until the entrance behaviour is ready. When it is ready at once,
    // the test in front avoids suspending here at all.
    if (!inOut.Inited()) co_await Until([&inOut] { return inOut.Inited(); });

    if (block->GameArea) block->GameArea->OpenArea(isSkipBuild);

    Behaviour<BlockClickBehaviour>(look).Init(*block);
    Behaviour<BlockUpgradeBehaviour>(look).Init(*block);
    Behaviour<BlockProductionBehaviour>(look).Init(*block, look, isSkipBuild);
    Behaviour<BlockRoomBehaviour>(look).Init(*block);
    Behaviour<BlockRoomCharacterBehaviour>(look).Init(*block);
    Behaviour<BlockNoticeBehaviour>(look).Init(*block, test);
    Behaviour<BlockCustomerBehaviour>(look).Init(*block, isSkipBuild);

    for (const GameBlock::BlockFunctionData& function : block->Functions) {
        if (!function.Prefab) continue;
        Object& made = function.Prefab->Instantiate();
        // The search includes inactive children, so a feature that starts switched off is still
        // found and initialised. A prefab without one is placed all the same.
        BlockFunctionBehaviour* feature = made.GetInChildren<BlockFunctionBehaviour>(Inactive::Include);
        // Parented functions hang on the block's root, not on its look, and only they use
        // PositionOffset; the others stay where their template puts them.
        if (function.ParentedToCaster) {
            made.SetParent(&Owner(), Keep::Local);
            made.SetLocalPosition(function.PositionOffset);
        }
        if (feature) feature->Init(*block, isSkipBuild);
    }

    // Has to come before Builded below: a tutorial pointer must know its block by the time the
    // built news makes it look at its steps.
    Behaviour<BlockTutorialBehaviour>(Owner()).Init(*block);
    if (animator) animator->SetBool("Builded", true);
    if (!isSkipBuild) TownScreen::AllShow();
    block->Builded(isSkipBuild);
}
