/*
 * Shows the present in two stages: a small one that pops up when the settings announce it, and a
 * big card that offers the reward for an ad or a ticket. The two displays do not call each other.
 * They share the settings object, whose events open and close them and whose methods they call on
 * a tap. Tapping the small one asks for the card, dismissing the card asks for the small one
 * again, and a finished ad or a spent ticket collects the reward.
 */
#include "ui/present/UIPimsyPresent.h"

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "services/ads/AdsManager.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

void UIPimsyPresentBehaviour::Describe(Schema<UIPimsyPresentBehaviour>& schema) {
    schema.Required("root", &UIPimsyPresentBehaviour::root);
    schema.Required("pimsyPresentSettings", &UIPimsyPresentBehaviour::pimsyPresentSettings);
    schema.Required("offlineRewardSettings", &UIPimsyPresentBehaviour::offlineRewardSettings);
    schema.Method("ClickPimsyPresent", &UIPimsyPresentBehaviour::ClickPimsyPresent);
}

// Subscribed at creation, before OnStart looks for a present already due, so that one announced
// between the two is not missed.
void UIPimsyPresentBehaviour::OnCreate() {
    pimsyPresentSettings->OnPimsyPresentShown.Subscribe(this, &UIPimsyPresentBehaviour::PimsyPresentShown);
    pimsyPresentSettings->OnPimsyPresentHidden.Subscribe(this, &UIPimsyPresentBehaviour::PimsyPresentHidden);
}

// The town's blocks may bind the timer before the display exists; a present already due shows at once.
void UIPimsyPresentBehaviour::OnStart() {
    if (pimsyPresentSettings->IsShowPimsyPresent()) PimsyPresentShown();
}

void UIPimsyPresentBehaviour::OnDestroy() {
    pimsyPresentSettings->OnPimsyPresentShown.Unsubscribe(this, &UIPimsyPresentBehaviour::PimsyPresentShown);
    pimsyPresentSettings->OnPimsyPresentHidden.Unsubscribe(this, &UIPimsyPresentBehaviour::PimsyPresentHidden);
}

void UIPimsyPresentBehaviour::PimsyPresentShown() {
    // The present gives way to the offline reward: while that is to be shown, this call leaves the
    // present hidden.
    if (!offlineRewardSettings->ShowOfflineReward()) Show();
}

void UIPimsyPresentBehaviour::Show() {
    // OnStart and the event may both ask for the same present. The second request stops here, so
    // the animation does not restart.
    if (root->IsActiveSelf()) return;
    root->SetActive(true);
    // Grows from a fifth of its size, and OutBack carries it slightly past full size before it
    // settles at 1.
    Tweens::Scale(root, Vec3(1), 0.35f).From(Vec3(0.2f, 0.2f, 1)).Ease(Ease::OutBack);
}

void UIPimsyPresentBehaviour::Hide() {
    root->SetActive(false);
}

void UIPimsyPresentBehaviour::ClickPimsyPresent() {
    // Hidden first, so the small present is already gone if the card opens during the call below.
    Hide();
    pimsyPresentSettings->ShowBigPimsyPresent();
}

void UIBigPimsyPresentBehaviour::Describe(Schema<UIBigPimsyPresentBehaviour>& schema) {
    schema.Required("root", &UIBigPimsyPresentBehaviour::root);
    schema.Required("rewardIconImage", &UIBigPimsyPresentBehaviour::rewardIconImage);
    schema.Required("rewardAmountText", &UIBigPimsyPresentBehaviour::rewardAmountText);
    schema.Required("adButton", &UIBigPimsyPresentBehaviour::adButton);
    schema.Required("adTicketButton", &UIBigPimsyPresentBehaviour::adTicketButton);
    schema.Required("pimsyPresentSettings", &UIBigPimsyPresentBehaviour::pimsyPresentSettings);
}

// The card closes on two events, the reward being collected and the present being hidden,
// whichever comes first. Hide may run for both, and the second run changes nothing.
void UIBigPimsyPresentBehaviour::OnCreate() {
    pimsyPresentSettings->OnPimsyPresentBigShown.Subscribe(this, &UIBigPimsyPresentBehaviour::Show);
    pimsyPresentSettings->OnPimsyPresentGetRewarded.Subscribe(this, &UIBigPimsyPresentBehaviour::Hide);
    pimsyPresentSettings->OnPimsyPresentHidden.Subscribe(this, &UIBigPimsyPresentBehaviour::Hide);
}

void UIBigPimsyPresentBehaviour::OnDestroy() {
    pimsyPresentSettings->OnPimsyPresentBigShown.Unsubscribe(this, &UIBigPimsyPresentBehaviour::Show);
    pimsyPresentSettings->OnPimsyPresentGetRewarded.Unsubscribe(this, &UIBigPimsyPresentBehaviour::Hide);
    pimsyPresentSettings->OnPimsyPresentHidden.Unsubscribe(this, &UIBigPimsyPresentBehaviour::Hide);
}

// May run while the card is already open. It then refreshes the reward and the buttons but does
// not replay the animation. RewardItem must be set by the time the event is raised.
void UIBigPimsyPresentBehaviour::Show() {
    isShown = true;
    const GameItem* item = pimsyPresentSettings->RewardItem;
    // The large icon is used if the item has an icon template and that template has one; otherwise
    // the item's own entry icon.
    Sprite* icon = item->IconTemplate && item->IconTemplate->IconL ? item->IconTemplate->IconL : item->entryIcon;
    rewardIconImage->SetSprite(icon);
    rewardAmountText->SetText("<scale=0.9>" + pimsyPresentSettings->PrintRewardAmount() + "</scale>");
    // Exactly one of the two buttons is on: the ticket button if the player holds a ticket, the ad
    // button if not.
    const bool ticket = pimsyPresentSettings->TVHouseSettings->HasTicket();
    adButton->Owner().SetActive(!ticket);
    adTicketButton->Owner().SetActive(ticket);
    // Show runs each time the card opens, so the old subscription is taken off before the new one
    // goes on. Otherwise a card opened three times would answer one tap three times.
    adButton->onClick.Unsubscribe(this, &UIBigPimsyPresentBehaviour::ClickWatchAd);
    adButton->onClick.Subscribe(this, &UIBigPimsyPresentBehaviour::ClickWatchAd);
    adTicketButton->onClick.Unsubscribe(this, &UIBigPimsyPresentBehaviour::ClickAdTicket);
    adTicketButton->onClick.Subscribe(this, &UIBigPimsyPresentBehaviour::ClickAdTicket);
    if (!root->IsActiveSelf()) {
        root->SetActive(true);
        Tweens::Scale(root, Vec3(1), 0.3f).From(Vec3(0.6f, 0.6f, 1)).Ease(Ease::OutBack);
    }
}

void UIBigPimsyPresentBehaviour::Hide() {
    isShown = false;
    root->SetActive(false);
}

// Puts the card away without collecting: the present goes back to its small form and can be opened
// again. The isShown test ignores touches that arrive while the card is closed, which would
// otherwise bring the small present up.
void UIBigPimsyPresentBehaviour::OnTouchClick() {
    if (!isShown) return;
    Hide();
    pimsyPresentSettings->ShowPimsyPresent();
}

void UIBigPimsyPresentBehaviour::ClickWatchAd() {
    // With no ads manager or no ad unit the tap does nothing and the card stays open.
    if (!AdsManager::Instance || !pimsyPresentSettings->AdUnitTemplate) return;
    AdsManager::Instance->Show(pimsyPresentSettings->AdUnitTemplate->entryName, "6",
                               [self = Handle<UIBigPimsyPresentBehaviour>(this)](AdCallbackState state) {
                                   // On any result but Success the card stays as it was, and the
                                   // player can try again.
                                   if (state != AdCallbackState::Success || !self) return;
                                   self->Hide();
                                   self->pimsyPresentSettings->GetReward();
                               });
}

void UIBigPimsyPresentBehaviour::ClickAdTicket() {
    // HasTicket was read when the card was shown, so the answer that counts is the one UseTicket
    // gives at the tap. If it refuses, the card stays open and no reward is given.
    if (!pimsyPresentSettings->TVHouseSettings->UseTicket()) return;
    Hide();
    pimsyPresentSettings->GetReward();
}
