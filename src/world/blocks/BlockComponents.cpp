/*
 * Implements the small behaviours attached to a built block: its tap target, its townsperson, its
 * notice, upgrade effect, tutorial pointer and unlock banners. Most take their block through Init
 * and then react to the block's events, so Init has to run before they do anything. The
 * townsperson's part is the largest: Init prepares a hidden visual, then either settles it at once
 * or starts a routine for the arrival. The skip flag separates a rebuilt town, which stays quiet,
 * from a fresh purchase.
 */
#include "world/blocks/BlockComponents.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/people/GameNPC.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/util/SystemUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "world/areas/DecorationRoot.h"
#include "world/blocks/BlockNoticeBehaviour.h"
#include "world/blocks/BlockRoot.h"
#include "world/blocks/IBlockTutorialPointer.h"
#include "world/cars/WorldCar.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/npc/NPCRoot.h"
#include "world/people/WorldNPC.h"
#include "world/people/WorldNPCManager.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

// Moves the object to the layer named "Block" and fits the box to the block's own offset and size.
// A box that is already there is reused, so the object does not end up with two.
void BlockClickBehaviour::Init(GameBlock& block) {
    gameBlock = &block;
    SystemUtil::ChangeLayersRecursively(Owner(), "Block", false);
    BoxCollider* box = Owner().Get<BoxCollider>();
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = Vec2(block.ColliderOffset);
    box->size = Vec2(block.ColliderSize);
}

void BlockClickBehaviour::Click() {
    // A behaviour that its template lists waits for the block to be built.
    if (gameBlock && OnBlockClicked.HasListeners()) OnBlockClicked.Raise(Owner(), *gameBlock);
}

// Subscribes to the block before anything is spawned, so enter, exit and state events are handled
// from the start. The inside visual is optional: it needs a townsperson with a prefab and an
// anchor in the block's look.
void BlockInOutBehaviour::Init(GameBlock& newBlock, Object& blockVisual, Animator* blockAnimator, bool isSkipBuild) {
    block = &newBlock;
    animator = blockAnimator;
    block->OnBlockEnter.Subscribe(this, &BlockInOutBehaviour::Enter);
    block->OnBlockExit.Subscribe(this, &BlockInOutBehaviour::Exit);
    block->OnBlockStateChanged.Subscribe(this, &BlockInOutBehaviour::StateChanged);

    const GameNPC* npc = block->GameNPC;
    Object* anchor = nullptr;
    for (Object* child : blockVisual.Children()) {
        // Searches direct children only; if several carry the name, the last one wins.
        if (child->Name() == "NPCRoot") anchor = child;
    }
    if (npc && npc->InsideVisualPrefab && anchor) {
        Object& inside = npc->InsideVisualPrefab->Instantiate(anchor);
        if (npc->InsideAnimator) inside.Add<Animator>(npc->InsideAnimator);
        const SpriteRenderer* spot = anchor->Get<SpriteRenderer>();
        for (SpriteRenderer* sprite : inside.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
            // Sprites with "_Effect" in their name go to the particle layer. The rest take the
            // layer and order of the anchor's own sprite, or keep what the prefab gave them when
            // the anchor has none.
            if (sprite->Owner().Name().find("_Effect") != std::string::npos) {
                sprite->sortingLayer = SortingLayer::Named("Particle");
            } else if (spot) {
                sprite->sortingLayer = spot->sortingLayer;
                sprite->sortingOrder = spot->sortingOrder;
            }
        }
        // Stays hidden until Settle or an enter event shows it, so nobody is seen inside before
        // the arrival.
        inside.SetActive(false);
        insideNPCVisual = &inside;
    }

    if (isSkipBuild) {
        Settle();
    } else {
        Run(Spawn());
    }
    if (block->UseSubNPC) Run(SubSpawn(isSkipBuild));
}

// Puts the townsperson in place without a walk: visual shown, animator in state 1, block handed to
// the manager. Used for a rebuilt town, and for a purchase whose block has no usable arrival.
void BlockInOutBehaviour::Settle() {
    if (insideNPCVisual) insideNPCVisual->SetActive(true);
    SetState(1);
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->AddNPCBlock(*block);
    inited = true;
}

Routine BlockInOutBehaviour::Spawn() {
    if (block->UseNPCSpawn && !block->UseNPCCar) {
        // The keeper walks in after its shot and is offered once it is home.
        Handle<WorldNPC> walker = WorldNPCManager::Instance ? WorldNPCManager::Instance->SpawnNPCTest(*block) : nullptr;
        // Also ends when there is no walker, for instance without a manager, so Inited still turns
        // true a second later instead of waiting forever.
        co_await Until([walker] { return !walker || walker->Inited(); });
        co_await Seconds(1);
        inited = true;
    } else if (block->UseNPCSpawn && block->UseNPCCar && block->CarWaypointEntry.Car &&
               block->CarWaypointEntry.Template) {
        // The keeper is driven in on a trip of its own, outside the car area, and walks home from the stop.
        Object::Create("WorldCar").Add<WorldCar>().Init(*block);
        // Set as soon as the car's trip is started; this routine does not wait for the keeper to
        // get home.
        inited = true;
    } else {
        Settle();
    }
}

Routine BlockInOutBehaviour::SubSpawn(bool outAlready) {
    // The strolls change only how the town looks, so they draw on the chance of looks: a seeded run draws the same for
    // its rules however many stroll, and when.
    RandomStream& chance = Random::Looks();
    // A block that stood before the town opened has its second townsperson out already, somewhere along the stroll,
    // so that the lanes are not empty as the town appears; the next stroll sets off as long after that one as ever.
    float setOff = outAlready ? Stroll(chance.Range(0.0f, 1.0f)) : 0;
    while (true) {
        // The time already walked counts towards the first wait only. If the stroll began 12
        // seconds ago and 40 is drawn, the wait is 28 seconds; a stroll longer than the draw gives
        // 0, not a negative wait.
        co_await Seconds(std::max(chance.Range(30.0f, 50.0f) - setOff, 0.0f));
        setOff = 0;
        Stroll(0);
    }
}

// Returns 0 when nobody could be sent out, when the walker has no movement, or when the stroll
// starts from its beginning. The caller then waits the full interval.
float BlockInOutBehaviour::Stroll(float shareWalked) {
    if (!WorldNPCManager::Instance || !block->SubNPC || !block->SubNPCWaypoint) return 0;
    WorldNPC* walker = WorldNPCManager::Instance->SpawnNPC(*block->SubNPC, *block->SubNPCWaypoint);
    NPCRoot* root = walker ? walker->Root() : nullptr;
    return root && root->Movement() && shareWalked > 0 ? root->Movement()->SkipAhead(shareWalked) : 0;
}

// The block is still null if Init never ran, and then there is nothing to unsubscribe.
void BlockInOutBehaviour::OnDestroy() {
    if (!block) return;
    block->OnBlockEnter.Unsubscribe(this, &BlockInOutBehaviour::Enter);
    block->OnBlockExit.Unsubscribe(this, &BlockInOutBehaviour::Exit);
    block->OnBlockStateChanged.Unsubscribe(this, &BlockInOutBehaviour::StateChanged);
}

void BlockInOutBehaviour::SetState(int state) {
    if (animator) animator->SetInt("State", state);
}

// Enter and Exit mirror each other: the visual is shown with animator state 1 and hidden with
// state 0. StateChanged sets the animator alone and leaves the visual as it is.
void BlockInOutBehaviour::Enter() {
    SetActiveNPC(true);
    SetState(1);
}

void BlockInOutBehaviour::Exit() {
    SetActiveNPC(false);
    SetState(0);
}

void BlockInOutBehaviour::StateChanged(int state) {
    SetState(state);
}

void BlockInOutBehaviour::SetActiveNPC(bool active) {
    if (!insideNPCVisual) return;
    insideNPCVisual->SetActive(active);
    // Each showing plays a short settling move from a local height of 0.3 to 0; hiding has no
    // move.
    if (active) Tweens::LocalMoveY(insideNPCVisual, 0, 1).From(0.3f);
}

// Raises the request once and keeps nothing. It is dropped if the block wants no notice, no
// template is given or nobody listens yet, so the listener must subscribe before blocks are built.
void BlockNoticeBehaviour::Init(GameBlock& noticed, Template* test) {
    if (noticed.UseNotice && test && OnBlockNoticeInited.HasListeners()) {
        OnBlockNoticeInited.Raise(*test, Owner(), noticed.NoticeOffset);
    }
}

void BlockUpgradeBehaviour::Init(GameBlock& newBlock) {
    block = &newBlock;
    block->OnBlockUpgraded.Subscribe(this, &BlockUpgradeBehaviour::BlockUpgraded);
}

void BlockUpgradeBehaviour::OnDestroy() {
    if (block) block->OnBlockUpgraded.Unsubscribe(this, &BlockUpgradeBehaviour::BlockUpgraded);
}

// Runs only through the subscription made in Init, so the block is set here. Without a manager the
// effect is skipped.
void BlockUpgradeBehaviour::BlockUpgraded() {
    if (block->UseUpgradeVisualEffect && VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(block->UpgradeVisualEffectEntry, Owner());
    }
}

// Makes the pointer a child of this object, so its position and scale are local to the block. A
// template without the pointer interface is still shown; it is just not told its block.
void BlockTutorialBehaviour::Init(GameBlock& newBlock) {
    block = &newBlock;
    if (!block->UseTutorial || !block->TutorialPrefab) return;
    Object& pointer = block->TutorialPrefab->Instantiate(&Owner());
    pointer.SetLocalPosition(block->TutorialPosition);
    pointer.SetLocalScale(block->TutorialScale);
    if (auto* trigger = pointer.Get<IBlockTutorialPointer>()) trigger->Block(block);
}

void Developer_BecameInvisible::Describe(Schema<Developer_BecameInvisible>& schema) {
    schema.Field("blockRoot", &Developer_BecameInvisible::blockRoot);
    schema.Field("npcRoot", &Developer_BecameInvisible::npcRoot);
    schema.Field("decorationRoot", &Developer_BecameInvisible::decorationRoot);
}

// Relies on a renderer on this same object: its visibility events drive everything in Switch.
// Without one, nothing is ever switched.
void Developer_BecameInvisible::OnCreate() {
    if (Renderer* renderer = Owner().Get<Renderer>()) {
        renderer->OnBecameInvisible.Subscribe(this, [this] { Switch(false); });
        renderer->OnBecameVisible.Subscribe(this, [this] { Switch(true); });
    }
}

// Each of the three targets is optional and checked on its own, as is its animator. Block and
// townsperson lose only their animation while off screen; a decoration's look can be deactivated
// whole.
void Developer_BecameInvisible::Switch(bool visible) {
    if (blockRoot && blockRoot->GetAnimator()) blockRoot->GetAnimator()->SetEnabled(visible);
    if (npcRoot && npcRoot->GetAnimator()) npcRoot->GetAnimator()->SetEnabled(visible);
    if (!decorationRoot) return;
    // A look that holds this renderer stays on, or it could never be seen again; it comes back built, not building.
    Object* look = decorationRoot->Visual();
    if (look && !Owner().IsWithin(*look)) look->SetActive(visible);
    if (Animator* animator = decorationRoot->GetAnimator()) {
        animator->SetEnabled(visible);
        if (visible) animator->SetBool("Builded", true);
    }
}

void MusicBehaviour::Describe(Schema<MusicBehaviour>& schema) {
    schema.Required("musicSettings", &MusicBehaviour::musicSettings);
}

// Announces the player only after a purchase; on a rebuild the banner would otherwise return with
// each start of the scene.
void MusicBehaviour::Init(GameBlock&, bool isSkipBuild) {
    if (isSkipBuild || !musicSettings) return;
    UnlockAlertEvents::Show(musicSettings->entryIcon, Localization::Translate(musicSettings->entryDisplayName));
}

void TreasureBoxBehaviour::Describe(Schema<TreasureBoxBehaviour>& schema) {
    schema.Required("treasureBoxSettings", &TreasureBoxBehaviour::treasureBoxSettings);
}

// Follows the same rule as the music feature: a rebuild shows no banner.
void TreasureBoxBehaviour::Init(GameBlock&, bool isSkipBuild) {
    if (isSkipBuild) return;
    UnlockAlertEvents::Show(treasureBoxSettings->entryIcon,
                            Localization::Translate(treasureBoxSettings->entryDisplayName));
}
