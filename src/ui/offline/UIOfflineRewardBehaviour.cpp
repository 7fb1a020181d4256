/*
 * Shows a bubble in the world while an offline reward waits, driven by events of the reward
 * settings. OnCreate subscribes and OnDestroy unsubscribes, while OnStart asks once for a reward
 * that is already due. A tap only opens the popup; the bubble stays until the settings announce
 * that the reward was taken, and Hide then brings the present back.
 */
#include "ui/offline/UIOfflineRewardBehaviour.h"

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "ui/popup/PopupManager.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

void UIOfflineRewardBehaviour::Describe(Schema<UIOfflineRewardBehaviour>& schema) {
    schema.Required("offlineRewardSettings", &UIOfflineRewardBehaviour::offlineRewardSettings);
    // The one optional reference here, which is why Show and Hide test it before use.
    schema.Field("pimsyPresentSettings", &UIOfflineRewardBehaviour::pimsyPresentSettings);
    schema.Required("root", &UIOfflineRewardBehaviour::root);
    schema.Required("rewardIcon", &UIOfflineRewardBehaviour::rewardIcon);
    schema.Required("rewardText", &UIOfflineRewardBehaviour::rewardText);
    schema.Method("ClickOfflineReward", &UIOfflineRewardBehaviour::ClickOfflineReward);
}

void UIOfflineRewardBehaviour::OnCreate() {
    // Each handler is removed before it is added, so that running this again would not leave it
    // subscribed twice and called twice per event.
    offlineRewardSettings->OnOfflineRewardShown.Unsubscribe(this, &UIOfflineRewardBehaviour::OfflineRewardShown);
    offlineRewardSettings->OnOfflineRewardShown.Subscribe(this, &UIOfflineRewardBehaviour::OfflineRewardShown);
    offlineRewardSettings->OnOfflineRewardGetRewarded.Unsubscribe(this,
                                                                  &UIOfflineRewardBehaviour::OfflineRewardGetRewarded);
    offlineRewardSettings->OnOfflineRewardGetRewarded.Subscribe(this,
                                                                &UIOfflineRewardBehaviour::OfflineRewardGetRewarded);
}

void UIOfflineRewardBehaviour::OnStart() {
    // A reward that came due before OnCreate subscribed raised its event unheard, so the state is
    // read here as well.
    if (offlineRewardSettings->ShowOfflineReward()) Show();
}

void UIOfflineRewardBehaviour::OnDestroy() {
    offlineRewardSettings->OnOfflineRewardShown.Unsubscribe(this, &UIOfflineRewardBehaviour::OfflineRewardShown);
    offlineRewardSettings->OnOfflineRewardGetRewarded.Unsubscribe(this,
                                                                  &UIOfflineRewardBehaviour::OfflineRewardGetRewarded);
}

void UIOfflineRewardBehaviour::Show() {
    const GameItem& item = *offlineRewardSettings->RewardItem;
    // An item with an icon template shows the template's IconS; one without falls back to its own
    // entryIcon.
    rewardIcon->sprite = item.IconTemplate ? item.IconTemplate->IconS : item.entryIcon;
    rewardText->SetText(offlineRewardSettings->PrintRewardAmount());
    // The present waits behind the bubble.
    if (pimsyPresentSettings) pimsyPresentSettings->HidePimsyPresent();
    // The icon and amount above are refreshed on every call, but the pop-in plays only if the
    // bubble was off, so a repeated event does not restart it. It grows from a fifth of its size,
    // and OutBack carries it slightly past full size before it settles.
    if (!root->IsActiveSelf()) {
        root->SetActive(true);
        Tweens::Scale(root, Vec3(1), 0.35f).From(Vec3(0.2f, 0.2f, 1)).Ease(Ease::OutBack);
    }
}

void UIOfflineRewardBehaviour::Hide() {
    if (pimsyPresentSettings) pimsyPresentSettings->ShowPimsyPresent();
    root->SetActive(false);
}

void UIOfflineRewardBehaviour::ClickOfflineReward() {
    // Nothing is granted or hidden here; that waits for OnOfflineRewardGetRewarded.
    if (PopupManager::Instance) PopupManager::Instance->Show(PopupType::OfflineReward);
}
