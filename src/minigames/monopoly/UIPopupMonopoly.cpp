/*
 * Drives the popup over the dice board: which panel shows, the buttons that buy a life back, and
 * the row of lap rewards with its progress bar. It holds no rules; it listens to events of the
 * settings and reads their state. A turn runs from DiceRollReady, which offers the throw or the
 * card for a new life, through DiceRollStarted and DiceRolled back to DiceRollReady. Reward rows
 * are pooled, draw themselves from the record on waking and then follow claims by event. A reset
 * of the lap rewards rebuilds them after a second.
 */
#include "minigames/monopoly/UIPopupMonopoly.h"

#include <algorithm>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/SingleRecords.h"
#include "core/audio/GameAudioManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/time/GameTimer.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/monopoly/MonopolyBoard.h"

void UIPopupMonopolyBehaviour::Describe(Schema<UIPopupMonopolyBehaviour>& schema) {
    using P = UIPopupMonopolyBehaviour;
    DescribeLives(schema, "monopolySettings");
    schema.Required("monopoly", &P::monopoly);
    schema.Required("rollPanel", &P::rollPanel);
    schema.Required("resultPanel", &P::resultPanel);
    schema.Required("resultText", &P::resultText);
    schema.Required("monopolyCompleteReward", &P::monopolyCompleteReward);
    schema.Field("resultAudioClip", &P::resultAudioClip);
    schema.Method("Init", &P::Init);
}

// Unsubscribes first in either case, so calling Init again does not leave a handler subscribed
// twice.
void UIPopupMonopolyBehaviour::Subscribe(bool on) {
    GameBuilderMonopolySettings& game = *settings;
    using P = UIPopupMonopolyBehaviour;
    game.OnMonopolyDiceRollReady.Unsubscribe(this, &P::DiceRollReady);
    game.OnMonopolyDiceRollStarted.Unsubscribe(this, &P::DiceRollStarted);
    game.OnMonopolyDiceRolled.Unsubscribe(this, &P::DiceRolled);
    game.OnMonopolyLifeChanged.Unsubscribe(this, &P::LifeChanged);
    game.OnMonopolyLifeChargeTimer.Unsubscribe(this, &P::LifeChangeTimer);
    if (!on) return;
    game.OnMonopolyDiceRollReady.Subscribe(this, &P::DiceRollReady);
    game.OnMonopolyDiceRollStarted.Subscribe(this, &P::DiceRollStarted);
    game.OnMonopolyDiceRolled.Subscribe(this, &P::DiceRolled);
    game.OnMonopolyLifeChanged.Subscribe(this, &P::LifeChanged);
    game.OnMonopolyLifeChargeTimer.Subscribe(this, &P::LifeChangeTimer);
}

void UIPopupMonopolyBehaviour::Init() {
    // Comes before monopoly->Init, which runs the life countdown, so that a life change announced
    // there reaches LifeChanged and can replace the card shown by DiceRollReady.
    Subscribe(true);
    CreateLife<MonopolyLife>();
    monopolyCompleteReward->Init();
    DiceRollReady();
    monopoly->Init();
}

// Init is what subscribes again, so the popup needs it before it can follow the game once more.
void UIPopupMonopolyBehaviour::OnDisable() {
    Subscribe(false);
}

void UIPopupMonopolyBehaviour::DiceRollReady() {
    // With no throw left the card that offers one stands in for the throw button, which would do nothing.
    const bool out = settings->CurrentLife() == 0;
    rollPanel->SetActive(!out);
    resultPanel->SetActive(false);
    ShowAdPanel(out);
}

void UIPopupMonopolyBehaviour::DiceRollStarted() {
    // Hidden until DiceRollReady, so the panel offers no second throw while the first is being
    // shown.
    rollPanel->SetActive(false);
}

void UIPopupMonopolyBehaviour::DiceRolled(int result) {
    if (resultAudioClip && GameAudioManager::Instance) GameAudioManager::Instance->PlaySFX(resultAudioClip);
    resultText->SetText(std::to_string(result));
    resultPanel->SetActive(true);
}

void UIPopupMonopolyBehaviour::LifeChanged() {
    // A count of 0 changes nothing here: while a throw is being shown, the card waits for
    // DiceRollReady.
    if (settings->CurrentLife() <= 0) return;
    // The card is up only while the board is ready, so the throw button comes back with the life.
    const bool wasOut = adPanel->IsActiveSelf();
    // wasOut is read before this call, which takes the card away. If a life arrives in mid-throw,
    // wasOut is false and the roll panel stays hidden until the board is ready.
    ShowAdPanel(false);
    if (wasOut) rollPanel->SetActive(true);
}

void UIPopupMonopolyBehaviour::LifeChangeTimer(const std::string& remainTime) {
    ShowChargeMessage(remainTime);
}

void MonopolyChargeLifeAdButton::Describe(Schema<MonopolyChargeLifeAdButton>& schema) {
    schema.Required("monopolySettings", &MonopolyChargeLifeAdButton::monopolySettings);
    schema.Field("useAdTicket", &MonopolyChargeLifeAdButton::useAdTicket);
    schema.Field("button", &MonopolyChargeLifeAdButton::button);
    schema.Method("ChargeLifeWithAd", &MonopolyChargeLifeAdButton::ChargeLifeWithAd);
    schema.Method("ChargeLifeWithAdTicket", &MonopolyChargeLifeAdButton::ChargeLifeWithAdTicket);
}

void MonopolyChargeLifeAdButton::OnStart() {
    if (!button) button = Owner().Get<Button>();
    if (!button) return;
    // Both handlers go before one is added, so the button ends up with just the kind that
    // useAdTicket selects.
    button->onClick.Unsubscribe(this, &MonopolyChargeLifeAdButton::ChargeLifeWithAd);
    button->onClick.Unsubscribe(this, &MonopolyChargeLifeAdButton::ChargeLifeWithAdTicket);
    if (useAdTicket) {
        button->onClick.Subscribe(this, &MonopolyChargeLifeAdButton::ChargeLifeWithAdTicket);
    } else {
        button->onClick.Subscribe(this, &MonopolyChargeLifeAdButton::ChargeLifeWithAd);
    }
}

void MonopolyChargeLifeAdButton::ChargeLifeWithAd() {
    // With no allowance left the press does nothing. The callback is empty because nothing here
    // has to follow the ad.
    if (monopolySettings->HasAdCount()) monopolySettings->ShowChargeLifeAd([] {});
}

void MonopolyChargeLifeAdButton::ChargeLifeWithAdTicket() {
    monopolySettings->ChargeLifeWithAdTicket();
}

void UIMonopolyCompleteReward::Describe(Schema<UIMonopolyCompleteReward>& schema) {
    schema.Required("completeRewardPool", &UIMonopolyCompleteReward::completeRewardPool);
    schema.Required("completeProgressImage", &UIMonopolyCompleteReward::completeProgressImage);
    schema.Field("completeProgressOffset", &UIMonopolyCompleteReward::completeProgressOffset);
    schema.Required("monopolySettings", &UIMonopolyCompleteReward::monopolySettings);
}

void UIMonopolyCompleteReward::Init() {
    CreateCompleteReward();
    SetCompleteProgress(monopolySettings->CurrentCompleteRewardIndex());
    using T = UIMonopolyCompleteReward;
    GameBuilderMonopolySettings& settings = *monopolySettings;
    settings.OnMonopolyCompleteCountChanged.Subscribe(this, &T::MonopolyCompleteCountChanged);
    settings.OnMonopolyCompleteRewardIndexChanged.Subscribe(this, &T::MonopolyCompleteRewardIndexChanged);
    settings.OnMonopolyCompleteRewardReseted.Subscribe(this, &T::MonopolyCompleteRewardReseted);
}

void UIMonopolyCompleteReward::OnDestroy() {
    using T = UIMonopolyCompleteReward;
    GameBuilderMonopolySettings& settings = *monopolySettings;
    settings.OnMonopolyCompleteCountChanged.Unsubscribe(this, &T::MonopolyCompleteCountChanged);
    settings.OnMonopolyCompleteRewardIndexChanged.Unsubscribe(this, &T::MonopolyCompleteRewardIndexChanged);
    settings.OnMonopolyCompleteRewardReseted.Unsubscribe(this, &T::MonopolyCompleteRewardReseted);
}

void UIMonopolyCompleteReward::CreateCompleteReward() {
    completeRewardPool->Clear();
    const GameRewardTable* table = monopolySettings->CompleteRewardTable;
    if (!table) return;
    const auto& counts = monopolySettings->CompleteRewardCounts;
    for (std::size_t i = 0; i < table->Rewards.size(); ++i) {
        const auto& row = table->Rewards[i];
        // A table longer than the list of counts still gets a row for each reward, with a count of
        // 0 for the surplus.
        const int count = i < counts.size() ? counts[i] : 0;
        completeRewardPool->Pop(
            PoolItemData(MonopolyCompleteRewardItemData{static_cast<int>(i), row.Item, row.Amount, count}));
    }
}

// The rows' marks are spread evenly between the two offsets, and the ends are special: no reward
// gives 0, the last gives 1. With 5 rows and an offset of 0.1, index 0 gives 0.1, index 1 gives
// 0.1 + 0.8 / 4 = 0.3 and index 4 gives 1. A single row returns 1 early, which keeps rows - 1 from
// being a zero divisor.
float UIMonopolyCompleteReward::FillTarget(int index) const {
    const int rows = monopolySettings->CompleteRewardTable
                         ? static_cast<int>(monopolySettings->CompleteRewardTable->Rewards.size())
                         : 0;
    if (index < 0 || rows == 0) return 0;
    if (index >= rows - 1) return 1;
    const float offset = completeProgressOffset;
    return offset + (1 - 2 * offset) / static_cast<float>(rows - 1) * static_cast<float>(index);
}

void UIMonopolyCompleteReward::SetCompleteProgress(int index) {
    // Ends the earlier fill, so that two tweens do not pull the same image to different targets.
    Tweens::Kill(completeProgressImage);
    Tweens::Fill(completeProgressImage, FillTarget(index), 1);
}

void UIMonopolyCompleteReward::MonopolyCompleteRewardReseted() {
    // Resets in quick succession leave one StartOver waiting, not several.
    StopAllRoutines();
    Run(StartOver());
}

Routine UIMonopolyCompleteReward::StartOver() {
    // Leaves the finished rows in view for a second before they are cleared.
    co_await Seconds(1);
    Init();
}

void UIItemMonopolyCompleteReward::Describe(Schema<UIItemMonopolyCompleteReward>& schema) {
    using R = UIItemMonopolyCompleteReward;
    schema.Required("rewardCanvasGroup", &R::rewardCanvasGroup);
    schema.Required("completeCountText", &R::completeCountText);
    schema.Required("iconImage", &R::iconImage);
    schema.Required("amountText", &R::amountText);
    schema.Required("checkImage", &R::checkImage);
    schema.Required("monopolySettings", &R::monopolySettings);
}

void UIItemMonopolyCompleteReward::SetPoolItemData(const PoolItemData& holder) {
    // Only stored here; Refresh draws it, so the data has to be in place before WakeUp.
    data = holder.Value<MonopolyCompleteRewardItemData>();
}

void UIItemMonopolyCompleteReward::WakeUp() {
    Refresh();
    using R = UIItemMonopolyCompleteReward;
    // Removed before it is added, so that a row woken twice handles a claim once.
    monopolySettings->OnMonopolyCompleteRewardIndexChanged.Unsubscribe(this, &R::MonopolyCompleteRewardIndexChanged);
    monopolySettings->OnMonopolyCompleteRewardIndexChanged.Subscribe(this, &R::MonopolyCompleteRewardIndexChanged);
}

void UIItemMonopolyCompleteReward::Sleep() {
    using R = UIItemMonopolyCompleteReward;
    monopolySettings->OnMonopolyCompleteRewardIndexChanged.Unsubscribe(this, &R::MonopolyCompleteRewardIndexChanged);
}

void UIItemMonopolyCompleteReward::Refresh() {
    const auto& claimed = monopolySettings->Entry().completeRewardIndexes;
    // The record decides, not the event, so a row woken after the claim still shows as done.
    const bool done = std::ranges::find(claimed, data.index) != claimed.end();
    completeCountText->SetText(std::to_string(data.completeCount));
    const IconTemplate* icons = data.item ? data.item->IconTemplate : nullptr;
    iconImage->SetSprite(icons ? icons->IconXL : nullptr);
    amountText->SetText(data.item ? GameItemManager::Parse(data.item, data.amount)->PrintAmount() : data.amount);
    rewardCanvasGroup->alpha = done ? 0.5f : 1;
    rewardCanvasGroup->takesInput = !done;
    checkImage->Owner().SetActive(done);
}

void UIItemMonopolyCompleteReward::MonopolyCompleteRewardIndexChanged(int index) {
    if (index != data.index) return;
    rewardCanvasGroup->alpha = 0.5f;
    rewardCanvasGroup->takesInput = false;
    Object& check = checkImage->Owner();
    check.SetActive(true);
    // Rewound before LocalScale is read, so the size taken is the resting one and not that of a
    // tween under way.
    Tweens::Rewind(check);
    Tweens::Scale(check, check.LocalScale(), 0.2f).From(check.LocalScale() * 8.0f);
    Tweens::Rewind(Owner());
    // The check shrinks from 8 times its size in 0.2 seconds, and the punch is delayed by the same
    // 0.2 so the row jolts as it lands.
    Tweens::PunchScale(Owner(), {0.2f, 0.2f, 1}, 0.2f, {.vibrato = 10, .elasticity = 1}).Delay(0.2f);
    const Vec3 at = Owner().Position();
    if (data.item) GameItemManager::Rooting(data.item, Vec2(at.x, at.y));
}

void MonopolyBehaviour::Describe(Schema<MonopolyBehaviour>& schema) {
    schema.Required("monopolySettings", &MonopolyBehaviour::monopolySettings);
}

void MonopolyBehaviour::Init(GameBlock&, bool isSkipBuild) {
    // A skipped build brings no unlock alert, and without settings there is nothing to name in it.
    if (isSkipBuild || !monopolySettings) return;
    UnlockAlertEvents::Show(monopolySettings->entryIcon, Localization::Translate(monopolySettings->entryDisplayName));
}
