/*
 * Draws one mission in two places, the popup and the town's widget, both reading
 * GameBuilderSpecialMissionSettings anew at each SetUI and keeping no copy of the mission. Follow
 * ties a view to the settings' three events. Shown and progressed redraw at once, whereas
 * completion starts an animation and leaves the redraw to CompletedMission, which the schema
 * offers by name. The popup follows the events while it is enabled, the widget from its creation
 * to its destruction.
 */
#include "ui/mission/UISpecialMission.h"

#include <fmt/format.h>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/SingleRecords.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/popup/PopupManager.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"

namespace {

// The pointer to member lets one function serve the small, medium and large icons. The entry's own
// icon stands in both when there is no template and when the template lacks that size; the result
// is null if that icon is null too.
Sprite* Icon(Sprite* entryIcon, const IconTemplate* icons, Sprite* IconTemplate::*size) {
    Sprite* sized = icons ? icons->*size : nullptr;
    return sized ? sized : entryIcon;
}

// The count and the bar; a mission with nothing asked shows an empty bar rather than dividing by nothing.
void ShowCount(const SpecialMissionEntry& mission, Text& countText, Image& progressImage) {
    countText.SetText(fmt::format("{} / {}", mission.progress, mission.count));
    // The bar stops at full but the text is not capped: 3 of 4 fills 0.75, while 5 of 4 fills 1
    // and still reads "5 / 4". The casts keep whole numbers from being divided down to 0.
    progressImage.fillAmount =
        mission.count > 0 ? std::min(1.0f, static_cast<float>(mission.progress) / static_cast<float>(mission.count))
                          : 0.0f;
}

// The two views share no base class that declares the handlers, so a template reaches them by
// name. A view needs all three, and they must be public, since this is a free function.
template <class View>
void Follow(View* view, GameBuilderSpecialMissionSettings& settings, bool on) {
    // Unsubscribing comes first in both cases, so switching on twice still leaves one subscription
    // to each event.
    settings.OnSpecialMissionShown.Unsubscribe(view, &View::SpecialMissionShown);
    settings.OnSpecialMissionProgressed.Unsubscribe(view, &View::SpecialMissionProgressed);
    settings.OnSpecialMissionCompleted.Unsubscribe(view, &View::SpecialMissionCompleted);
    if (!on) return;
    settings.OnSpecialMissionShown.Subscribe(view, &View::SpecialMissionShown);
    settings.OnSpecialMissionProgressed.Subscribe(view, &View::SpecialMissionProgressed);
    settings.OnSpecialMissionCompleted.Subscribe(view, &View::SpecialMissionCompleted);
}

}  // namespace

void UIPopupSpecialMission::Describe(Schema<UIPopupSpecialMission>& schema) {
    schema.Required("missionIconImage", &UIPopupSpecialMission::missionIconImage);
    schema.Required("progressImage", &UIPopupSpecialMission::progressImage);
    schema.Required("countText", &UIPopupSpecialMission::countText);
    schema.Required("messageText", &UIPopupSpecialMission::messageText);
    schema.Required("rewardIconImage", &UIPopupSpecialMission::rewardIconImage);
    schema.Required("rewardAmountText", &UIPopupSpecialMission::rewardAmountText);
    schema.Required("missionAnimationBehaviour", &UIPopupSpecialMission::missionAnimationBehaviour);
    schema.Required("specialMissionSettings", &UIPopupSpecialMission::specialMissionSettings);
    schema.Method("Init", &UIPopupSpecialMission::Init);
    schema.Method("CompletedMission", &UIPopupSpecialMission::CompletedMission);
}

// Only subscribes and draws nothing: the contents come from Init or from the next event.
void UIPopupSpecialMission::OnEnable() {
    Follow(this, *specialMissionSettings, true);
}

void UIPopupSpecialMission::OnDisable() {
    Follow(this, *specialMissionSettings, false);
}

void UIPopupSpecialMission::SetUI() {
    GameBuilderSpecialMissionSettings& settings = *specialMissionSettings;
    const GameHair* target = settings.Target();
    const SpecialMissionEntry& mission = settings.Entry();
    // Without a wig just the icon is hidden. The count, the reward and a message saying there is
    // no mission are still drawn, unlike the widget, which hides its whole root.
    missionIconImage->SetEnabled(target != nullptr);
    if (target) missionIconImage->SetSprite(Icon(target->entryIcon, target->IconTemplate, &IconTemplate::IconM));
    ShowCount(mission, *countText, *progressImage);
    messageText->SetText(target
                             ? Localization::Translate("SpecialMissionMessage",
                                                       {{"TARGET", Localization::Translate(target->entryDisplayName)},
                                                        {"COUNT", std::to_string(mission.count)}})
                             : Localization::Translate("SpecialMissionNone"));
    // Read whether or not there is a wig, so the settings must have a RewardItem before this runs.
    const GameItem& reward = *settings.RewardItem;
    rewardIconImage->SetSprite(Icon(reward.entryIcon, reward.IconTemplate, &IconTemplate::IconL));
    rewardAmountText->SetText("<scale=0.9>" + settings.PrintRewardAmount() + "</scale>");
}

void UIPopupSpecialMission::SpecialMissionCompleted() {
    // There is no redraw here, so the finished order stays on view under the animation until
    // CompletedMission or another event calls SetUI.
    missionAnimationBehaviour->Play("Completed");
}

void UISpecialMission::Describe(Schema<UISpecialMission>& schema) {
    schema.Required("root", &UISpecialMission::root);
    schema.Required("missionIconImage", &UISpecialMission::missionIconImage);
    schema.Required("progressImage", &UISpecialMission::progressImage);
    schema.Required("countText", &UISpecialMission::countText);
    schema.Required("missionAnimationBehaviour", &UISpecialMission::missionAnimationBehaviour);
    schema.Required("specialMissionSettings", &UISpecialMission::specialMissionSettings);
    schema.Method("CompletedMission", &UISpecialMission::CompletedMission);
    schema.Method("ClickMission", &UISpecialMission::ClickMission);
}

void UISpecialMission::OnCreate() {
    // Subscribed at creation and not at enabling, so a widget that SetUI has hidden still hears
    // the event that brings it back.
    Follow(this, *specialMissionSettings, true);
}

void UISpecialMission::OnStart() {
    // Made after the mission's block had stood up, it would otherwise wait for a sale to show.
    if (specialMissionSettings->IsShow()) SetUI();
}

void UISpecialMission::OnDestroy() {
    // The settings are not owned by the widget, and their events would otherwise go on calling a
    // destroyed view.
    Follow(this, *specialMissionSettings, false);
}

void UISpecialMission::SetUI() {
    GameBuilderSpecialMissionSettings& settings = *specialMissionSettings;
    const GameHair* target = settings.Target();
    // With no wig to ask for, there is nothing to show.
    root->SetActive(target != nullptr);
    // The icon and count keep their old contents while hidden; the next SetUI with a wig writes
    // both again.
    if (!target) return;
    missionIconImage->SetSprite(Icon(target->entryIcon, target->IconTemplate, &IconTemplate::IconS));
    ShowCount(settings.Entry(), *countText, *progressImage);
}

void UISpecialMission::SpecialMissionCompleted() {
    missionAnimationBehaviour->Play("Completed");
    // The popup hears the same completion but does not do this, so one completion starts one
    // flight, from the widget's place on the display.
    GameItemManager::Rooting(specialMissionSettings->RewardItem, Vec2(root->Position()));
}

void UISpecialMission::ClickMission() {
    if (PopupManager::Instance) PopupManager::Instance->Show(PopupType::SpecialMission);
}
