/*
 * Plays the arrival shot as a chain of three routines. Init starts Build, which raises and hides
 * the figure, moves the camera, waits, then shows figure and card. Builded starts Hide, and Hided
 * starts End, which puts the sorting back, returns the camera, tells the listener and destroys the
 * shot. The chain moves on only through those two calls, so a card that never makes them leaves
 * the shot standing. The figure's earlier sorting is kept in members between Build and End.
 */
#include "world/shot/CharacterShot.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/text/TextBlock.h"
#include "world/camera/GameBuilderCameraSettings.h"

void CharacterShot::Describe(Schema<CharacterShot>& schema) {
    schema.Required("animator", &CharacterShot::animator);
    schema.Required("nameText", &CharacterShot::nameText);
    schema.Field("offset", &CharacterShot::offset);
    schema.Field("zoom", &CharacterShot::zoom);
    schema.Method("Builded", &CharacterShot::Builded);
    schema.Method("Hided", &CharacterShot::Hided);
}

void CharacterShot::Init(GameNPC& npc, Object& visual, Animator* visualAnimator, ICharacterShotListener* newListener) {
    // The members must be set before Build runs, as the routines read them and take no arguments.
    npcVisual = visual;
    npcAnimator = visualAnimator;
    listener = newListener;
    if (TextBlock* text = nameText) text->SetTerm(npc.entryDisplayName);
    Run(Build());
}

void CharacterShot::Builded() {
    Run(Hide());
}

void CharacterShot::Hided() {
    Run(End());
}

Routine CharacterShot::Build() {
    if (SortingGroup* group = npcVisual ? npcVisual->Get<SortingGroup>() : nullptr) {
        // Saved before they are overwritten, for End to put back.
        prevSortingLayerID = group->sortingLayer;
        prevSortingOrder = group->sortingOrder;
        group->sortingLayer = SortingLayer::Named("Top Overlay");
        group->sortingOrder = 0;
    }
    hidden.clear();
    if (npcVisual) {
        for (SpriteRenderer* renderer : npcVisual->GetAllInChildren<SpriteRenderer>()) {
            // Only renderers that were on are hidden and remembered, so parts that were off before
            // the shot stay off after it.
            if (!renderer->IsEnabled()) continue;
            renderer->SetEnabled(false);
            hidden.emplace_back(renderer);
        }
    }
    if (GameDatabase::Instance) {
        GameDatabase::Instance->CameraSettings().Follow(CameraId::arrival, Owner(), offset, zoom);
    }
    // The figure stays hidden for this second while the camera moves in.
    co_await Seconds(1);
    // A townsperson without an animator, or whose animator has gone, does not hold the shot up.
    co_await Until([this] { return !npcAnimator || npcAnimator->IsActiveAndEnabled(); });
    if (Animator* figure = npcAnimator) figure->SetTrigger("Build");
    for (SpriteRenderer* renderer : hidden) {
        // A renderer may have been destroyed during the waits; its handle is then empty and is
        // passed over.
        if (renderer) renderer->SetEnabled(true);
    }
    hidden.clear();
    if (Animator* card = animator) card->SetTrigger("Build");
    SwitchSpeedLine(true);
}

Routine CharacterShot::Hide() {
    // The finished card stays for 2 seconds before it is sent away.
    co_await Seconds(2);
    if (Animator* card = animator) card->SetTrigger("Hide");
    SwitchSpeedLine(false);
}

Routine CharacterShot::End() {
    // The figure drops back to its own layer at once, a second before the camera leaves it.
    if (SortingGroup* group = npcVisual ? npcVisual->Get<SortingGroup>() : nullptr) {
        group->sortingLayer = prevSortingLayerID;
        group->sortingOrder = prevSortingOrder;
    }
    co_await Seconds(1);
    if (GameDatabase::Instance) GameDatabase::Instance->CameraSettings().ActiveCamera(CameraId::player);
    // The listener is told while the shot still exists; destroying its own object comes last.
    if (ICharacterShotListener* told = listener) told->OnCharacterShotEnd();
    Owner().Destroy();
}

void CharacterShot::SwitchSpeedLine(bool on) const {
    // Without the manager the shot plays on, only without speed lines.
    if (!RenderFeatureManager::Instance) return;
    if (on) {
        RenderFeatureManager::Instance->EnableSpeedLine();
    } else {
        RenderFeatureManager::Instance->DisableSpeedLine();
    }
}

void RenderFeatureManager::Describe(Schema<RenderFeatureManager>& schema) {
    schema.Required("speedLine", &RenderFeatureManager::speedLine);
}

void RenderFeatureManager::EnableSpeedLine() const {
    if (ScreenEffect* effect = speedLine) effect->SetEnabled(true);
}

void RenderFeatureManager::DisableSpeedLine() const {
    if (ScreenEffect* effect = speedLine) effect->SetEnabled(false);
}
