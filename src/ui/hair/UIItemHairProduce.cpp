/*
 * Drives one pooled row through landing, sale and return to the pool. The pool hands over the
 * data, which resets the row and registers it with HairManager, and then wakes it; the row either
 * flies in or counts as landed at once. Input opens only on landing, and both kinds of sale need a
 * landed row that isn't being sold yet. The flags isFlying, isSaved, isOnSale and isSold each go
 * up once per use, so animation events, taps and a disable can overlap without repeating a step.
 */
#include "ui/hair/UIItemHairProduce.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/numbers/CustomValueManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/bless/UIColorPulseController.h"
#include "ui/rooting/ItemRootingManager.h"

void UIItemHairProduce::Describe(Schema<UIItemHairProduce>& schema) {
    schema.Field("animator", &UIItemHairProduce::animator);
    schema.Required("canvasGroup", &UIItemHairProduce::canvasGroup);
    schema.Required("iconRoot", &UIItemHairProduce::iconRoot);
    schema.Required("iconImage", &UIItemHairProduce::iconImage);
    schema.Required("sellPriceImage", &UIItemHairProduce::sellPriceImage);
    schema.Required("sellPriceText", &UIItemHairProduce::sellPriceText);
    schema.Field("halfSellPriceImage", &UIItemHairProduce::halfSellPriceImage);
    schema.Field("halfSellPriceText", &UIItemHairProduce::halfSellPriceText);
    schema.Field("blessEffect", &UIItemHairProduce::blessEffect);
    schema.Field("dotParticle", &UIItemHairProduce::dotParticle);
    schema.Field("blessParticle", &UIItemHairProduce::blessParticle);
    schema.Field("animationCurve", &UIItemHairProduce::animationCurve);
    schema.Field("moveAnimationCurve", &UIItemHairProduce::moveAnimationCurve);
    schema.Field("scaleAnimationCurve", &UIItemHairProduce::scaleAnimationCurve);
    schema.Field("duration", &UIItemHairProduce::duration);
    schema.Field("bezierValue", &UIItemHairProduce::bezierValue);
    schema.Method("Sale", &UIItemHairProduce::Sale);
    schema.Method("Saled", &UIItemHairProduce::Saled);
    schema.Method("MoveTarget", &UIItemHairProduce::MoveTarget);
    schema.Method("SetPlay", &UIItemHairProduce::SetPlay);
}

void UIItemHairProduce::SetPoolItemData(const PoolItemData& poolData) {
    data = poolData.Value<HairProduceItemData>();
    // The entry must not be null, while the product may be missing; Init then shows no icon.
    hair = GameDatabase::Instance->Hairs().Find(data.entry->hairId);
    Init();
}

void UIItemHairProduce::Init() {
    // Pooled rows are reused, so every flag of the last use has to be lowered here, or the row
    // would refuse to land or to be sold.
    isSaved = false;
    isOnSale = false;
    isSold = false;
    isFlying = false;
    canvasGroup->takesInput = false;

    const HairProduceEntry& entry = *data.entry;
    // Prefers the template's small icon, then the product's own one, then none.
    iconImage->SetSprite(hair && hair->IconTemplate ? hair->IconTemplate->IconS : hair ? hair->entryIcon : nullptr);
    const GameCurrency* currency = GameDatabase::Instance->Currencies().Find(entry.sellCurrencyId);
    Sprite* coin = currency && currency->IconTemplate ? currency->IconTemplate->IconSS : nullptr;
    sellPriceImage->SetSprite(coin);
    sellPriceText->SetText(CustomValueManager::Instance->Parse(entry.sellPrice));
    if (halfSellPriceImage) halfSellPriceImage->SetSprite(coin);
    if (halfSellPriceText) {
        halfSellPriceText->SetText(CustomValueManager::Instance->Parse(PrintBigInteger::Divide(entry.sellPrice, "2")));
    }

    if (dotParticle) dotParticle->SetActive(false);
    if (blessParticle) blessParticle->SetActive(false);
    if (blessEffect) blessEffect->IsOn(false);

    Owner().SetAsLastSibling();
    if (data.useSave) {
        // Scaled to nothing at its starting point, the icon stays unseen until the first step of
        // the flight sizes it.
        iconRoot->SetLocalScale(Vec3(0, 0, 1));
        iconRoot->SetPosition(data.saveFrom);
    }
    if (HairManager::Instance) HairManager::Instance->RegisterProduce(*this);
}

void UIItemHairProduce::WakeUp() {
    isEnabled = Owner().IsActive();
    if (isEnabled && data.useSave) {
        // MoveTarget is also reachable as an animation event; whichever call comes first starts
        // the flight, and isFlying turns the other away.
        SetPlay("Save");
        MoveTarget();
    } else {
        Saved();
    }
}

void UIItemHairProduce::MoveTarget() {
    if (isSaved || isFlying) return;
    isFlying = true;
    Run(Move());
}

Routine UIItemHairProduce::Move() {
    // The start is read once, but the target anew each frame, so the icon still heads for its slot
    // if the row shifts meanwhile.
    const Vec3 from = iconRoot->Position();
    float time = 0;
    while (time < duration) {
        co_await NextFrame();
        time += Time::Delta();
        const float t = std::min(time / duration, 1.0f);
        const Vec3 target = iconRoot->Parent()->Position();
        // Progress is time multiplied by the curve's value: with a duration of 0.6, after 0.3
        // seconds t is 0.5, and a curve value of 0.8 gives p = 0.4, so 40% of the way. The arc
        // comes on top: a bezierValue of 120 and an animationCurve value of 0.5 lift the icon by
        // 60.
        const float p = std::clamp(t * moveAnimationCurve.Evaluate(t), 0.0f, 1.0f);
        const float h = bezierValue * std::clamp(animationCurve.Evaluate(t), 0.0f, 1.0f);
        Vec3 position = from + p * (target - from);
        position.y += h;
        iconRoot->SetPosition(position);
        const float scale = scaleAnimationCurve.Evaluate(t);
        iconRoot->SetLocalScale(Vec3(scale, scale, 1));
    }
    if (isEnabled) SetPlay("Saved");
    // Puts the icon exactly into its slot at full size, wherever the curves left it.
    Saved();
}

void UIItemHairProduce::Saved() {
    if (isSaved) return;
    isSaved = true;
    isFlying = false;
    canvasGroup->takesInput = true;
    iconRoot->SetLocalScale(Vec3(1));
    iconRoot->SetLocalPosition(Vec3(0));
    if (dotParticle) dotParticle->SetActive(false);
    const bool blessed = data.entry->isBless;
    if (blessEffect) blessEffect->IsOn(blessed);
    if (blessParticle) blessParticle->SetActive(blessed);
}

void UIItemHairProduce::Sale() {
    // A row still in flight can't be sold, and isOnSale keeps a second tap or an automatic sale
    // from paying twice.
    if (!isSaved || isOnSale) return;
    isOnSale = true;
    canvasGroup->takesInput = false;
    HairManager::Instance->UnregisterProduce(*this);
    HairManager::Instance->Sell(*data.entry);
    if (ItemRootingManager::Instance) {
        ItemRootingManager::Instance->ItemRooting(iconRoot->Position(), data.entry->sellCurrencyId);
    }
    // While enabled, the row waits for its clip to call Saled; a disabled one has no clip running
    // and goes back at once.
    if (isEnabled) {
        SetPlay("Sale");
    } else {
        ReturnToPool();
    }
}

void UIItemHairProduce::AutoSale() {
    // The same guard as in Sale, so whichever of the two sales comes first shuts out the other.
    if (!isSaved || isOnSale) return;
    isOnSale = true;
    canvasGroup->takesInput = false;
    HairManager::Instance->UnregisterProduce(*this);
    HairManager::Instance->HalfSell(*data.entry);
    if (isEnabled) {
        // Its clip takes it out of the row; drawn last, its half price shows above the wig that moves up.
        Owner().SetAsLastSibling();
        SetPlay("AutoSale");
    } else {
        ReturnToPool();
    }
}

void UIItemHairProduce::Saled() {
    if (isOnSale) ReturnToPool();
}

void UIItemHairProduce::ReturnToPool() {
    if (isSold) return;
    // Raised before the return, because going back to the pool may disable the row, and OnDisable
    // would otherwise return it again.
    isSold = true;
    if (poolObject && !poolObject->inPool) poolObject->ReturnToPool();
}

void UIItemHairProduce::OnDisable() {
    isEnabled = false;
    // Its routine and its animation stop with it: one in flight lands, one being sold is done.
    if (!isSaved && isFlying) Saved();
    if (isOnSale && !isSold) ReturnToPool();
}

void UIItemHairProduce::SetPlay(const std::string& state) {
    if (animator) animator->Play(state);
}
