/*
 * Shows amounts that float up over the town and reuses their objects. Currency takes an overlay
 * from the pool, places and fills it, and plays it; when the animation completes, the overlay
 * hands itself back to be parked. Pools are keyed by object name, so an overlay must keep its name
 * while it is out. Apart from the overlay, Currency also starts the flight of the matching item
 * when the interface has set a hook for it.
 */
#include "world/effects/Overlay.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "world/screen/TownScreen.h"

void OverlayManager::Describe(Schema<OverlayManager>& schema) {
    schema.Field("producePrefab", &OverlayManager::producePrefab);
}

void OverlayManager::OnStart() {
    Object& parking = Object::Create("Overlays", &Owner());
    // Being inactive, this parent hides whatever is parked under it, so Push need not switch off
    // each overlay.
    parking.SetActive(false);
    root = &parking;
}

Object& OverlayManager::Pop(const Template& prefab) {
    auto found = pools.find(prefab.Root().Name());
    while (found != pools.end() && !found->second.empty()) {
        // The handle is empty if the object was destroyed while parked. Such entries are thrown
        // away until a live one turns up or the queue runs out.
        Handle<Object> parked = found->second.front();
        found->second.pop();
        if (parked) return *parked;
    }
    Object& made = prefab.Instantiate();
    // The copy takes the template's name so that Push files it under the key Pop looks for.
    made.SetName(prefab.Root().Name());
    return made;
}

void OverlayManager::Push(Object& overlay) {
    if (root) overlay.SetParent(root);
    pools[overlay.Name()].emplace(&overlay);
}

void OverlayManager::Currency(Vec3 position, const GameCurrency& currency, const std::string& amount) {
    if (producePrefab) {
        Object& overlay = Pop(*producePrefab);
        overlay.SetPosition(position);
        // Leaving the inactive parking object is what makes a reused overlay visible again.
        overlay.SetParent(nullptr);
        if (OverlayProduce* produce = overlay.Get<OverlayProduce>()) {
            produce->SetIcon(currency.IconTemplate ? currency.IconTemplate->IconXL : nullptr);
            produce->SetAmount(amount);
            produce->Play();
        }
    }
    if (!TownScreen::hooks.itemRootingFromWorld) return;
    // The flight is of the item that stands for the currency itself.
    for (const GameItem* item : GameDatabase::Instance->Items()) {
        // Currencies are compared by address, so the caller must pass the very object the items
        // refer to. The first match flies; with no match there is only the rising amount.
        if (item->Type == GameItem::ItemType::Currency && item->Currency == &currency && !item->IsProduction()) {
            TownScreen::ItemRootingFromWorld(position, item->ID);
            return;
        }
    }
}

void OverlayProduce::Describe(Schema<OverlayProduce>& schema) {
    schema.Field("root", &OverlayProduce::root);
    schema.Field("iconSpriteRenderer", &OverlayProduce::iconSpriteRenderer);
    schema.Field("amountText", &OverlayProduce::amountText);
    schema.Field("move", &OverlayProduce::move);
    schema.Field("moveDuration", &OverlayProduce::moveDuration);
    schema.Field("scale", &OverlayProduce::scale);
    schema.Field("scaleDuration", &OverlayProduce::scaleDuration);
}

void OverlayProduce::SetIcon(Sprite* icon) {
    if (iconSpriteRenderer) iconSpriteRenderer->sprite = icon;
}

void OverlayProduce::SetAmount(const std::string& amount) {
    if (amountText) amountText->SetText(amount);
}

void OverlayProduce::Play() {
    // With a root set, only that child moves and grows, and the object itself stays where Currency
    // put it.
    Object& animated = root ? *root : Owner();
    Tweens::Kill(&animated);
    // A reused overlay still has the height and scale its last play ended with, so both start
    // again from 0. The two run together, and the sequence completes with the longer one.
    Tweens::Sequence(&animated)
        .Append(Tweens::LocalMoveY(&animated, move, moveDuration).From(0.0f))
        .Join(Tweens::Scale(&animated, scale, scaleDuration).From(0.0f))
        .OnComplete(this, [this] {
            // The owner goes back, not the animated child, as the owner is what Pop hands out.
            // With the manager gone, it is simply not pooled.
            if (OverlayManager::Instance) OverlayManager::Instance->Push(Owner());
        });
}
