/*
 * Assembles a townsperson from its definition and relays between its movement, its arrival shot
 * and its listener. Init has to come first, since Build, the click handler and the callbacks work
 * on what it sets. Orders go down through Go and Back to the movement; check points, the goal and
 * the end of the shot come back up to the listener, while a new sorting order is applied to the
 * figure here.
 */
#include "world/npc/NPCRoot.h"

#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "core/util/SystemUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/skins/NPCSkinBehaviour.h"

namespace {

// A townsperson's length along its way, and how far it steps aside: a lane is 0.6 wide.
constexpr float walkerLength = 0.4f;
// Two who meet on one line each step 0.22 to their own right, so they pass 0.44 apart.
constexpr float walkerSideRoom = 0.22f;

}  // namespace

void NPCRoot::Describe(Schema<NPCRoot>& schema) {
    // May be left empty: Build then reports the end of the shot at once.
    schema.Field("characterShotPrefab", &NPCRoot::characterShotPrefab);
}

void NPCRoot::Init(GameNPC& newNpc, WaypointTemplate& route, INPCListener* listener) {
    npc = &newNpc;
    waypointTemplate = &route;
    npcListener = listener;

    Object& look = npc->VisualPrefab ? npc->VisualPrefab->Instantiate(&Owner()) : Object::Create("Visual", &Owner());
    // Local to the owner, which is what the movement places, so the figure keeps this offset all
    // along the route.
    look.SetLocalPosition(npc->Position);
    look.SetLocalScale(npc->Scale);
    npcVisual = look;
    visualSortingGroup = look.Add<SortingGroup>(npc->SpriteSortingLayerID, npc->SpriteSortingOrder);
    // Hidden parts too, so that one switched on later sorts by the same point as the rest.
    for (SpriteRenderer* sprite : look.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->sortPoint = npc->SpriteSortPoint;
    }
    if (npc->VisualSpriteLibraryAsset) Owner().Add<NPCSkinBehaviour>().Init(*npc, look);
    if (npc->Animator) {
        animator = look.Add<Animator>(npc->Animator);
        animator->cullsUnseen = true;
    }
    if (npc->UseSmokeVisualEffect && VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(npc->SmokeVisualEffectEntry, Owner());
    }
    if (npc->UseTouchAction) Owner().Add<NPCClickBehaviour>().Init(*npc);
    WaypointMovement& movement = Owner().Add<WaypointMovement>();
    waypointMovement = movement;
    // On a lane just wide enough for two, each keeps to an edge to let another by.
    movement.KeepApart(
        {.traffic = WaypointMovement::Traffic::Walker, .length = walkerLength, .sideRoom = walkerSideRoom});
    // Comes last because it calls back before it returns: OnChangeSortingOrder needs the sorting
    // group, and a route whose check point is 1 tells the listener OnNPCWait from in here.
    movement.Init(route, npc->MoveSpeed, animator, this);
}

void NPCRoot::Build() {
    if (!characterShotPrefab) {
        // Nothing to show: the townsperson sets off as though the shot had ended.
        OnCharacterShotEnd();
        return;
    }
    Object& shot = characterShotPrefab->Instantiate(&Owner());
    shot.Require<CharacterShot>().Init(*npc, *npcVisual, animator, this);
}

void NPCRoot::Go() {
    if (WaypointMovement* movement = waypointMovement) movement->Go();
}

// One who waits at a check point is only released by this or by Go, and walks on the way it was
// already heading; the turn takes a call made outside the wait.
void NPCRoot::Back() {
    if (WaypointMovement* movement = waypointMovement) movement->Back();
}

void NPCRoot::OnCheckPoint() {
    if (INPCListener* listener = npcListener) listener->OnNPCWait();
}

void NPCRoot::OnChangeSortingOrder(int sortingOrder) {
    if (SortingGroup* group = visualSortingGroup) group->sortingOrder = sortingOrder;
}

void NPCRoot::OnGoal() {
    if (INPCListener* listener = npcListener) listener->OnNPCGoal();
}

void NPCRoot::OnCharacterShotEnd() {
    if (INPCListener* listener = npcListener) listener->OnNPCBuilded();
}

void NPCClickBehaviour::Init(GameNPC& newNpc) {
    npc = &newNpc;
    SystemUtil::ChangeLayersRecursively(Owner(), "NPC", false);
    BoxCollider* box = Owner().Get<BoxCollider>();
    // A box already on the owner is reused, but takes its offset and size from the definition all
    // the same.
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = Vec2(npc->ColliderOffset);
    box->size = Vec2(npc->ColliderSize);
}

void NPCClickBehaviour::Click() {
    // Rewound before the new punch, so that quick taps do not pile one jolt on another.
    Tweens::Rewind(&Owner());
    Tweens::PunchScale(&Owner(), punchScale, 0.2f, {.vibrato = 3, .elasticity = 1});
    if (npc->UseTouchSound && npc->TouchSoundTemplate) npc->TouchSoundTemplate->Play();
    if (npc->UseTouchEffect && VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(npc->TouchTextVisualEffectEntry, Owner());
    }
}
