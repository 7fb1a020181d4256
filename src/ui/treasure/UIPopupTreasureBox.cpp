/*
 * Runs the treasure box popup: a free, ad, ticket or paid opening is checked and charged, its
 * rewards are stored in datas, and the box is told to open. The box goes through its stages with
 * sounds, an animator flag and events, and the popup has a method to answer each of them. Once the
 * box is open, rewards leave the pool as items that fly along a curve to their targets, and
 * closing the box takes them back.
 */
#include "ui/treasure/UIPopupTreasureBox.h"

#include <fmt/format.h>

#include <algorithm>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "services/ads/AdsManager.h"
#include "ui/UISound.h"
#include "ui/popup/PopupManager.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// Prefers the extra large icon and falls back to the item's own icon when it has no icon template.
Sprite* LargestIcon(const GameItem& item) {
    return item.IconTemplate ? item.IconTemplate->IconXL : item.entryIcon;
}

}  // namespace

// ---- The box

void TreasureBox::Describe(Schema<TreasureBox>& schema) {
    schema.Required("animator", &TreasureBox::animator);
    schema.Field("useAutoClose", &TreasureBox::useAutoClose);
    schema.Field("autoCloseTime", &TreasureBox::autoCloseTime);
    schema.Field("boxOpenAudioClip", &TreasureBox::boxOpenAudioClip);
    schema.Field("boxOpenedAudioClip", &TreasureBox::boxOpenedAudioClip);
    schema.Field("boxCloseAudioClip", &TreasureBox::boxCloseAudioClip);
    schema.Field("openEvent", &TreasureBox::openEvent);
    schema.Field("openedEvent", &TreasureBox::openedEvent);
    schema.Field("closeEvent", &TreasureBox::closeEvent);
    schema.Field("closedEvent", &TreasureBox::closedEvent);
    schema.Method("Open", &TreasureBox::Open);
    schema.Method("Opened", &TreasureBox::Opened);
    schema.Method("Close", &TreasureBox::Close);
    schema.Method("Closed", &TreasureBox::Closed);
}

// Only starts the opening. Opened does not follow from this call; it is an entry point of its own,
// registered by name, as Closed is for Close.
void TreasureBox::Open() {
    PlayUISound(boxOpenAudioClip);
    animator->SetBool("Opened", true);
    openEvent.Raise();
}

void TreasureBox::Opened() {
    PlayUISound(boxOpenedAudioClip);
    openedEvent.Raise();
    if (useAutoClose) {
        // A wait left from an earlier opening is stopped, so it cannot close the box early. This
        // stops every routine of the component, so a new one added here would end too.
        StopAllRoutines();
        Run(AutoClose());
    }
}

Routine TreasureBox::AutoClose() {
    co_await Seconds(autoCloseTime);
    Close();
}

void TreasureBox::Close() {
    PlayUISound(boxCloseAudioClip);
    animator->SetBool("Opened", false);
    closeEvent.Raise();
}

void TreasureBox::Closed() {
    closedEvent.Raise();
}

// ---- The flying rewards

void UIObjectValueItem::SetReferences() {
    // Inactive children count as well, because Sleep leaves pooled instances switched off.
    valueItem = instance->GetInChildren<UITreasureBoxItem>(Inactive::Include);
}

// The info is set while the instance is still switched off, so it appears at its start point with
// its own icon and amount, not with those of the last reward.
void UIObjectValueItem::WakeUp(const UIPoolValueItemInfo& info) {
    valueItem->PoolValueItemInfo(info);
    instance->SetActive(true);
    valueItem->Move();
}

void UIObjectValueItem::Sleep() {
    instance->SetActive(false);
}

void UIPoolValueItem::Describe(Schema<UIPoolValueItem>& schema) {
    schema.Extends<ObjectPool<UIPoolValueItem, UIObjectValueItem>>();
}

void UITreasureBoxItem::Describe(Schema<UITreasureBoxItem>& schema) {
    schema.Required("iconImage", &UITreasureBoxItem::iconImage);
    schema.Required("amountText", &UITreasureBoxItem::amountText);
    schema.Field("animationCurve", &UITreasureBoxItem::animationCurve);
    schema.Field("moveAnimationCurve", &UITreasureBoxItem::moveAnimationCurve);
    schema.Field("scaleAnimationCurve", &UITreasureBoxItem::scaleAnimationCurve);
    schema.Field("duration", &UITreasureBoxItem::duration);
    schema.Field("bezierValue", &UITreasureBoxItem::bezierValue);
}

void UITreasureBoxItem::PoolValueItemInfo(const UIPoolValueItemInfo& info) {
    poolValueItemInfo = info;
    // Starts at scale zero, so nothing shows until the first step of the flight sets a scale from
    // the curve.
    Owner().SetLocalScale(Vec3(0));
    Owner().SetPosition(info.from);
    iconImage->SetSprite(info.icon);
    amountText->SetText(info.amount);
}

void UITreasureBoxItem::MoveTarget(float seconds) {
    Run(flight, Flight(seconds));
}

// Moves from the start to the target with an added arc. Halfway, with a move curve value of 1, s
// is 0.5; from (0, 0) to (10, 4), with an arc curve value of 1 and a bezierValue of 2, the item is
// at (5, 4). To land on the target, the move curve must reach 1 and the arc curve 0 at the end.
Routine UITreasureBoxItem::Flight(float seconds) {
    const Vec3 from = poolValueItemInfo.from;
    float elapsed = 0;
    // A duration of zero or less skips the loop, so the division below never sees zero; the item
    // then keeps its start position and scale.
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The last step can pass 1, since a frame rarely ends exactly on time. The clamps below
        // keep progress and arc within range; the scale curve gets the raw value.
        const float t = elapsed / seconds;
        const float h = std::clamp(animationCurve.Evaluate(t), 0.0f, 1.0f);
        const float m = moveAnimationCurve.Evaluate(t);
        // The curve multiplies the time instead of replacing it: a constant 1 gives even motion,
        // and values below 1 hold the item back.
        const float s = std::clamp(t * m, 0.0f, 1.0f);
        // Taken afresh each frame, so that a target that moves is followed.
        const Vec3 p = poolValueItemInfo.target ? poolValueItemInfo.target->Position() : from;
        Owner().SetPosition(Vec3(from.x + s * (p.x - from.x), from.y + s * (p.y - from.y) + bezierValue * h, 0));
        const float c = scaleAnimationCurve.Evaluate(t);
        Owner().SetLocalScale(Vec3(c, c, 0));
    }
}

// ---- The popup

void UIPopupTreasureBox::Describe(Schema<UIPopupTreasureBox>& schema) {
    schema.Required("rootingTarget", &UIPopupTreasureBox::rootingTarget);
    schema.Required("multipleRootingTarget", &UIPopupTreasureBox::multipleRootingTarget);
    schema.Required("treasureBox", &UIPopupTreasureBox::treasureBox);
    schema.Required("openHidePanel", &UIPopupTreasureBox::openHidePanel);
    schema.Required("adCountText", &UIPopupTreasureBox::adCountText);
    schema.Required("freeButton", &UIPopupTreasureBox::freeButton);
    schema.Required("adButton", &UIPopupTreasureBox::adButton);
    schema.Required("adTicketButton", &UIPopupTreasureBox::adTicketButton);
    schema.Required("adTimerButton", &UIPopupTreasureBox::adTimerButton);
    schema.Required("adTimerText", &UIPopupTreasureBox::adTimerText);
    schema.Required("purchaseButton", &UIPopupTreasureBox::purchaseButton);
    schema.Required("pool", &UIPopupTreasureBox::pool);
    schema.Required("adDetailButton", &UIPopupTreasureBox::adDetailButton);
    schema.Required("adTicketDetailButton", &UIPopupTreasureBox::adTicketDetailButton);
    schema.Required("purchaseDetailButton", &UIPopupTreasureBox::purchaseDetailButton);
    schema.Required("treasureBoxSettings", &UIPopupTreasureBox::treasureBoxSettings);
    schema.Required("tvHouseSettings", &UIPopupTreasureBox::tvHouseSettings);
    schema.Required("timeSettings", &UIPopupTreasureBox::timeSettings);
    schema.Method("Init", &UIPopupTreasureBox::Init);
    schema.Method("ClickFree", &UIPopupTreasureBox::ClickFree);
    schema.Method("ClickAd", &UIPopupTreasureBox::ClickAd);
    schema.Method("ClickAdTicket", &UIPopupTreasureBox::ClickAdTicket);
    schema.Method("ClickAdDetail", &UIPopupTreasureBox::ClickAdDetail);
    schema.Method("ClickAdTicketDetail", &UIPopupTreasureBox::ClickAdTicketDetail);
    schema.Method("ClickPurchaseDetail", &UIPopupTreasureBox::ClickPurchaseDetail);
    schema.Method("OpenTreasureBox", &UIPopupTreasureBox::OpenTreasureBox);
    schema.Method("OpenedTreasureBox", &UIPopupTreasureBox::OpenedTreasureBox);
    schema.Method("CloseTreasureBox", &UIPopupTreasureBox::CloseTreasureBox);
    schema.Method("ClosedTreasureBox", &UIPopupTreasureBox::ClosedTreasureBox);
}

void UIPopupTreasureBox::Init() {
    // Comes before SetUI, which reads the free opening and the ad count from these settings.
    treasureBoxSettings->Init();
    // A popup closed while its box was open comes back with the box shut: no reward is left in the air.
    pool->Clear();
    SetUI();
    // Removed before it is added, so opening the popup again does not subscribe twice.
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIPopupTreasureBox::TimeDailyTimer);
    timeSettings->OnTimeDailyTimer.Subscribe(this, &UIPopupTreasureBox::TimeDailyTimer);
}

// Ends the timer updates while the popup is hidden; Init must run again on the next opening to get
// them back.
void UIPopupTreasureBox::OnDisable() {
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIPopupTreasureBox::TimeDailyTimer);
}

// Chooses the buttons from the current settings. A free opening hides the other ways to pay;
// otherwise the buy button is shown with exactly one of three: ad, ad ticket, or the timer when no
// ad openings are left.
void UIPopupTreasureBox::SetUI() {
    const GameBuilderTreasureBoxSettings& box = *treasureBoxSettings;
    const bool free = box.IsFree();
    freeButton->SetActive(free);
    if (free) {
        for (Object* hidden : {adButton.Get(), adTicketButton.Get(), adTimerButton.Get(), &adCountText->Owner(),
                               &purchaseButton->Owner()}) {
            hidden->SetActive(false);
        }
    } else {
        const bool adLeft = box.HasAdCount();
        const bool ticket = tvHouseSettings->HasTicket();
        adButton->SetActive(adLeft && !ticket);
        adTicketButton->SetActive(adLeft && ticket);
        adTimerButton->SetActive(!adLeft);
        // A negative remainder is shown as zero: -1 left out of 5 reads 0/5.
        adCountText->SetText(fmt::format("{}/{}", std::max(0, box.RemainAdCount()), box.AdCount));
        adCountText->Owner().SetActive(true);
        purchaseButton->Owner().SetActive(true);
        // The popup is the button's listener and answers through GetEnabled, SetCost and Buy.
        purchaseButton->Initialize(this);
    }
    // Brings back the panel that OpenTreasureBox hides.
    openHidePanel->SetActive(true);
}

// Callers must have charged the player already. The rewards are stored before the box opens,
// because OpenedTreasureBox reads them from datas.
void UIPopupTreasureBox::Opening(int type) {
    datas = treasureBoxSettings->GetReward(type);
    treasureBox->Open();
}

void UIPopupTreasureBox::ClickFree() {
    // Tested again at the click, since the button may still show a state that has passed.
    if (!treasureBoxSettings->IsFree()) return;
    treasureBoxSettings->UseFree();
    Opening(GameBuilderTreasureBoxSettings::Free);
}

void UIPopupTreasureBox::ClickAd() {
    if (!treasureBoxSettings->HasAdCount() || !AdsManager::Instance) return;
    const Handle<UIPopupTreasureBox> self = this;
    AdsManager::Instance->Show(treasureBoxSettings->AdUnitTemplate->entryName, "10", [self](AdCallbackState state) {
        if (state != AdCallbackState::Success || !self) return;
        // The count is taken only after the ad succeeded, and taking it may fail if the last
        // opening was used in the meantime; the box then stays shut.
        if (!self->treasureBoxSettings->UseAdCount()) return;
        self->Opening(GameBuilderTreasureBoxSettings::Ad);
    });
}

void UIPopupTreasureBox::ClickAdTicket() {
    // The order matters: with no openings left the test stops before UseTicket, so no ticket is
    // spent for nothing.
    if (!treasureBoxSettings->HasAdCount() || !tvHouseSettings->UseTicket()) return;
    treasureBoxSettings->UseAdCount();
    Opening(GameBuilderTreasureBoxSettings::Ad);
}

void UIPopupTreasureBox::ClickAdDetail() {
    if (PopupManager::Instance) PopupManager::Instance->ShowBoxDetail(*treasureBoxSettings->AdBoxTable);
}

// A ticket replaces only the ad, and its opening draws the same rewards, so the details are the
// same.
void UIPopupTreasureBox::ClickAdTicketDetail() {
    ClickAdDetail();
}

void UIPopupTreasureBox::ClickPurchaseDetail() {
    if (PopupManager::Instance) PopupManager::Instance->ShowBoxDetail(*treasureBoxSettings->PayBoxTable);
}

bool UIPopupTreasureBox::GetEnabled() {
    return GameItemManager::Parse(treasureBoxSettings->PayPriceItem, treasureBoxSettings->PayPriceAmount)->IsEnough();
}

// Uses the medium icon when the item has an icon template, and its own icon otherwise.
void UIPopupTreasureBox::SetCost(Image& icon, Text& text) {
    const GameItem& item = *treasureBoxSettings->PayPriceItem;
    icon.SetSprite(item.IconTemplate ? item.IconTemplate->IconM : item.entryIcon);
    text.SetText(
        GameItemManager::Parse(treasureBoxSettings->PayPriceItem, treasureBoxSettings->PayPriceAmount)->PrintAmount());
}

void UIPopupTreasureBox::Buy() {
    // Use both tests and pays; when it fails, the box does not open.
    if (!GameItemManager::Parse(treasureBoxSettings->PayPriceItem, treasureBoxSettings->PayPriceAmount)->Use()) return;
    Opening(GameBuilderTreasureBoxSettings::Pay);
}

void UIPopupTreasureBox::OpenTreasureBox() {
    openHidePanel->SetActive(false);
}

// The index must lie within datas. The item starts at the pool's own position, and its amount is
// parsed to a value first so that it can be printed in the short form of CustomValueManager.
void UIPopupTreasureBox::Rooting(std::size_t index, Handle<Object> target) {
    const GameBoxTable::BoxTableItemData& reward = datas[index];
    const ItemValue value = GameItemManager::Parse(reward.Item, reward.Amount);
    pool->Pop(UIPoolValueItemInfo{.from = pool->Owner().Position(),
                                  .target = target,
                                  .icon = LargestIcon(*reward.Item),
                                  .amount = CustomValueManager::Instance->Parse(value->Amount())});
}

// No rewards launch nothing, a single one flies to its own target, and several are spread over the
// slots.
void UIPopupTreasureBox::OpenedTreasureBox() {
    if (datas.size() == 1) {
        Rooting(0, rootingTarget);
    } else if (datas.size() > 1) {
        Run(MultipleRooting());
    }
}

Routine UIPopupTreasureBox::MultipleRooting() {
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const std::vector<Object*>& slots = multipleRootingTarget->Children();
        // Rewards beyond the last slot fly to the parent of the slots. With five rewards and three
        // slots, 0 to 2 get a slot each, and 3 and 4 share the parent.
        Rooting(i, i < slots.size() ? Handle<Object>(slots[i]) : multipleRootingTarget);
        // Staggers the launches: five rewards start at about 0, 0.1, 0.2, 0.3 and 0.4 seconds. The
        // slots are fetched again after each wait, so no reference to the child list is held
        // across it.
        co_await Seconds(0.1f);
    }
}

// Takes back the rewards still on screen as the box shuts, so the next opening starts with none.
void UIPopupTreasureBox::CloseTreasureBox() {
    pool->Clear();
}

// Receives the time as ready text and writes it even while the timer button is hidden, so the text
// is current when SetUI shows it.
void UIPopupTreasureBox::TimeDailyTimer(const std::string& time) {
    adTimerText->SetText(time);
}
