/*
 * Runs the crate from the tap to its removal, and lets plain fields drive an animator's parameters
 * in a second, separate component. A tap moves the crate from state 1 to 2, which triggers the
 * opening clip; the clip then calls ChangeState with 3 and 4, raising onOpen and finally onEnd.
 */
#include "world/blocks/BuildBox.h"

#include "core/audio/GameAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

void BuildBox::Describe(Schema<BuildBox>& schema) {
    schema.Field("animator", &BuildBox::animator);
    schema.Field("spriteLibrary", &BuildBox::spriteLibrary);
    schema.Field("avatar", &BuildBox::avatar);
    schema.Field("shadow", &BuildBox::shadow);
    schema.Field("openAudioClip", &BuildBox::openAudioClip);
    schema.Field("onOpen", &BuildBox::onOpen);
    schema.Field("onEnd", &BuildBox::onEnd);
    schema.Method("ChangeState", &BuildBox::ChangeState);
}

void BuildBox::Click() {
    // Taps before the clip has set state 1 do nothing. ChangeState(2) below leaves state 1 at
    // once, so a second tap cannot replay the sound or the trigger.
    if (state != 1) return;
    if (GameAudioManager::Instance) GameAudioManager::Instance->PlaySFX(openAudioClip);
    ChangeState(2);
}

void BuildBox::ChangeState(int newState) {
    state = newState;
    switch (state) {
        case 2:
            if (animator) animator->SetTrigger("Open");
            break;
        case 3: onOpen.Raise(); break;
        case 4:
            // Raised before the crate is destroyed, so listeners can still reach it.
            onEnd.Raise();
            Owner().Destroy();
            break;
        default: break;
    }
}

void BuildBox::ChangeSortingOrder(SortingLayer layer, int avatarSortingOrder, int shadowSortingOrder) {
    if (avatar) {
        // Inactive sprites are included, so parts that are switched on later already have the
        // right layer and order.
        for (SpriteRenderer* sprite : avatar->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
            sprite->sortingLayer = layer;
            sprite->sortingOrder = avatarSortingOrder;
        }
    }
    if (shadow) {
        for (SpriteRenderer* sprite : shadow->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
            sprite->sortingOrder = shadowSortingOrder;
        }
    }
}

void BuildBox::SetSpriteSet(SpriteSet* set) {
    // A null set keeps the sprites that the library already has.
    if (spriteLibrary && set) spriteLibrary->SetSpriteSet(set);
}

void BlockStateController::Describe(Schema<BlockStateController>& schema) {
    schema.Field("build", &BlockStateController::build);
    schema.Field("builded", &BlockStateController::builded);
    schema.Field("state", &BlockStateController::state);
}

void BlockStateController::OnCreate() {
    animator = Owner().Get<Animator>();
}

void BlockStateController::Update() {
    // The animator may be added after this component is created, so the lookup is repeated until
    // it succeeds.
    if (!animator) animator = Owner().Get<Animator>();
    if (!animator) return;
    // The assignment inside the call records the value as it is sent. A field that has not changed
    // is not sent again, so a parameter set directly on the animator is not overwritten every
    // frame.
    if (build != currentBuild) animator->SetBool("Build", currentBuild = build);
    if (builded != currentBuilded) animator->SetBool("Builded", currentBuilded = builded);
    if (state != currentState) animator->SetInt("State", currentState = state);
}
