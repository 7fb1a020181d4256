// The objects that an area puts into the town.

#include <fmt/core.h>

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "core/util/SystemUtil.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "world/areas/BlockSite.h"
#include "world/areas/DecorationRoot.h"
#include "world/daynight/MaterialSetter.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/screen/TownScreen.h"

void BlockSite::Describe(Schema<BlockSite>& schema) {
    schema.Field("spriteRenderer", &BlockSite::spriteRenderer);
}

// Call it once, right after the plot is made: it subscribes to the block, and Site() is null until
// then. The row is kept by address, not copied.
void BlockSite::Init(const GameAreaBlockSite& newSite) {
    areaBlockSite = &newSite;
    if (spriteRenderer) spriteRenderer->color = areaBlockSite->Color;
    Owner().SetPosition(areaBlockSite->InstallPosition);
    Owner().SetLocalScale(areaBlockSite->InstallScale);
    if (areaBlockSite->UseSortingGroup)
        Owner().Add<SortingGroup>(areaBlockSite->InstallSortingLayerID, areaBlockSite->InstallSortingOrder);
    target = areaBlockSite->TargetBlock;
    target->OnBlockAdded.Subscribe(this, &BlockSite::BlockAdded);
}

void BlockSite::BlockAdded() {
    Owner().Destroy();
}

void BlockSite::OnDestroy() {
    // target is null if Init never ran, and then there is nothing to undo.
    if (target) target->OnBlockAdded.Unsubscribe(this, &BlockSite::BlockAdded);
}

void DecorationRoot::Describe(Schema<DecorationRoot>& schema) {
    schema.Field("animator", &DecorationRoot::animator);
}

void DecorationRoot::CheckTemplates(ContentCheck& check) {
    for (const DecorationTemplate* look : Assets::OfClass<DecorationTemplate>(Assets::Loaded())) {
        const Template* root = look->RootPrefab;
        // A look without a RootPrefab is passed over here, though Place needs one.
        if (root && !root->Root().Get<DecorationRoot>()) {
            check.Error(*look, "RootPrefab",
                        fmt::format("the top object of \"{}\" has no DecorationRoot", root->Path()));
        }
    }
}

DecorationRoot& DecorationRoot::Place(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild) {
    Object& made = decoration.Template->RootPrefab->Instantiate();
    DecorationRoot* root = made.Get<DecorationRoot>();
    // A root prefab without a DecorationRoot still works: a bare one is added, with no authored
    // animator.
    if (!root) root = &made.Add<DecorationRoot>();
    root->Init(decoration, parent, isSkipBuild);
    return *root;
}

// Builds two levels: the root takes the row's position, and the visual under it takes the look's
// offset and scale. With an unscaled, unturned root at (10, 4) and a look Position of (0, 1), the
// visual stands at (10, 5).
void DecorationRoot::Init(const GameAreaDecoration& decoration, Object* parent, bool isSkipBuild) {
    if (parent) {
        Owner().SetParent(parent, Keep::Local);
        Owner().SetLocalPosition(decoration.InstallPosition);
    } else {
        Owner().SetPosition(decoration.InstallPosition);
    }
    const DecorationTemplate& look = *decoration.Template;
    Object& made = look.VisualPrefab->Instantiate(&Owner());
    made.SetName(look.VisualPrefab->Root().Name());
    made.SetLocalPosition(look.Position);
    made.SetLocalScale(look.Scale);
    visual = &made;
    if (look.UseNightMaterial) IMaterialSetterInterface::SetAll(made, look.NightMaterial);
    if (decoration.UseSortingGroup)
        made.Add<SortingGroup>(decoration.InstallSortingLayerID, decoration.InstallSortingOrder);
    if (decoration.UseParallax) {
        made.Add<ParallaxLayer>().Init(decoration.UseParallaxX, decoration.UseParallaxY, decoration.ParallaxFactor);
    }
    if (decoration.UseAction) made.Add<Developer_DecorationAction>().Init(look);
    if (look.Animator) {
        Animator& built = made.Add<Animator>(look.Animator);
        // An animator authored on the root is kept for Hide, while Build and Builded go to the one
        // just made on the visual. The two are the same only when none was authored.
        if (!animator) animator = &built;
        // A finished piece gets just the Builded state, with no trigger asking it to play its
        // building.
        if (!isSkipBuild) built.SetTrigger("Build");
        built.SetBool("Builded", true);
    }
    if (look.UseSpriteSortPoint) {
        for (SpriteRenderer* sprite : made.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
            sprite->sortPoint = look.SpriteSortPoint;
        }
    }
    if (look.UseVisualEffect && VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(look.VisualEffectEntry, Owner());
    }
}

void DecorationRoot::Hide() {
    if (animator) animator->SetTrigger("Hide");
}

// Must come before the other methods, which read area unchecked. Both ways end in EndBuild: at
// once with isSkipBuild, otherwise when the timed routine finishes.
void AreaRoot::Init(GameArea& newArea, bool isSkipBuild) {
    area = &newArea;
    Owner().SetName(area->entryName);
    if (isSkipBuild) {
        SkipBuild();
    } else {
        BuildPrevDecoration();
    }
}

void AreaRoot::SkipBuild() {
    for (const GameAreaDecoration& row : area->PrevDecorations) {
        // Placed with no parent, so InstallPosition counts as a world position; the piece goes
        // under the area only afterwards.
        DecorationRoot::Place(row, nullptr, true).Owner().SetParent(&Owner());
    }
    for (const GameAreaDecoration& row : area->Decorations) {
        DecorationRoot::Place(row, nullptr, true).Owner().SetParent(&Owner());
    }
    EndBuild(true);
}

void AreaRoot::BuildPrevDecoration() {
    Run(building, IBuildPrevDecoration());
}

void AreaRoot::BuildDecoration() {
    Run(building, IBuildDecoration());
}

void AreaRoot::EndBuild(bool isSkipBuild) {
    area->OpenArea(isSkipBuild);
}

Routine AreaRoot::IBuildPrevDecoration() {
    co_await Seconds(0.5f);
    if (!area->PrevDecorations.empty()) {
        // The loop is suspended between pieces, so the area's rows must stay in place until the
        // routine ends.
        for (const GameAreaDecoration& row : area->PrevDecorations) {
            DecorationRoot::Place(row, nullptr, false).Owner().SetParent(&Owner());
            co_await Seconds(row.InstallDelay);
        }
        co_await Seconds(0.5f);
    }
    // Awaited here, not started through BuildDecoration, so both halves run as one routine in the
    // building slot.
    co_await IBuildDecoration();
}

Routine AreaRoot::IBuildDecoration() {
    if (area->Decorations.empty()) {
        co_await Seconds(1);
    } else {
        co_await Seconds(0.5f);
        for (const GameAreaDecoration& row : area->Decorations) {
            DecorationRoot::Place(row, nullptr, false).Owner().SetParent(&Owner());
            co_await Seconds(row.InstallDelay);
        }
        co_await Seconds(1);
    }
    // Comes last, so every piece is placed before the area opens. An area without decorations
    // opens too, after its one-second wait.
    EndBuild(false);
}

void ParallaxLayer::Init(bool newUseX, bool newUseY, float newFactor) {
    useX = newUseX;
    useY = newUseY;
    factor = newFactor;
}

void ParallaxLayer::OnStart() {
    CameraBrain::OnUpdated.Subscribe(this, &ParallaxLayer::CameraUpdated);
    // Taken once. If other code moves the piece in x or y later, the next camera update overwrites
    // it.
    startPos = Owner().Position();
}

void ParallaxLayer::OnDestroy() {
    CameraBrain::OnUpdated.Unsubscribe(this, &ParallaxLayer::CameraUpdated);
}

void ParallaxLayer::CameraUpdated(CameraBrain& brain) {
    const Vec3 camera = brain.Owner().Position();
    Vec3 position = Owner().Position();
    // Worked out from startPos each time, not added to the last position, so errors don't pile up.
    // With startPos.x 10, factor 0.2 and the camera at x 5, the piece stands at 11. An axis not in
    // use stays at its start, and z passes through unchanged.
    position.x = startPos.x + (useX ? camera.x * factor : 0);
    position.y = startPos.y + (useY ? camera.y * factor : 0);
    Owner().SetPosition(position);
}

void Developer_DecorationAction::Init(const DecorationTemplate& look) {
    decorationTemplate = &look;
    SystemUtil::ChangeLayersRecursively(Owner(), "Decoration", false);
    BoxCollider* box = Owner().Get<BoxCollider>();
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = Vec2(look.ColliderOffset);
    box->size = Vec2(look.ColliderSize);
}

void Developer_DecorationAction::Click() {
    TownScreen::AllShow();
    // The press is answered by the piece's own motion and sound, where its look has them.
    if (Animator* animator = Owner().Get<Animator>()) animator->SetTrigger("Tap");
}
