/*
 * Runs the customer popup and the two floating texts inside it. The popup must be given its
 * customer before Init, which passes the customer on to the floating texts and then draws
 * everything through SetUI. SetUI reads the customer afresh each time and picks a panel: the start
 * button, or a countdown while the customer is visiting. The countdown ends in EndTimer, which
 * brings up the collecting buttons. Clicks that change the customer return to SetUI, directly or
 * through a callback once a reward is given, while the floating texts follow the customer's own
 * events.
 */
#include "ui/customers/UIPopupBlockCustomer.h"

#include <fmt/format.h>

#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/time/DateTime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Localization.h"
#include "ui/buttons/GameButton.h"
#include "ui/details/UIBaseItem.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UIProgressBar.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// The key names no customer, so the choice made in one customer's popup holds for all of them.
constexpr std::string_view useBonusItemKey = "BCUseBonusItem";

// Turns the button's whole object on or off, so a button that is off vanishes. SetInteractable,
// used further down, leaves it in view but dead to taps.
void Show(const Handle<Button>& button, bool on) {
    button->Owner().SetActive(on);
}

// Hours, minutes and seconds of two digits each.
std::string Clock(double seconds) {
    // 3725 seconds gives 01:02:05. Zero and overdue, negative times both give the fixed zero text,
    // so no minus sign can appear.
    return seconds > 0 ? TimeSpan::FromSeconds(seconds).ToString("hh:mm:ss") : std::string("00:00:00");
}

}  // namespace

// A null customer opens no popup at all.
void PopupManager::ShowCustomer(GameCustomer* customer) {
    if (!customer) return;
    Show<UIPopupBlockCustomerBehaviour>(PopupType::BlockCustomer, [&](auto& popup) { popup.Customer(customer); });
}

// ---- The floating texts

void UIBlockCustomerLevelUp::Describe(Schema<UIBlockCustomerLevelUp>& schema) {
    // Init and the event handlers use both texts unchecked, so they are required. The distances,
    // times and eases are plain fields with defaults in the header.
    schema.Required("getEXPText", &UIBlockCustomerLevelUp::getEXPText);
    schema.Required("levelUpText", &UIBlockCustomerLevelUp::levelUpText);
    schema.Field("getEXPTextFrom", &UIBlockCustomerLevelUp::getEXPTextFrom);
    schema.Field("getEXPTextTo", &UIBlockCustomerLevelUp::getEXPTextTo);
    schema.Field("getEXPTextTime", &UIBlockCustomerLevelUp::getEXPTextTime);
    schema.Field("getEXPTextEase", &UIBlockCustomerLevelUp::getEXPTextEase);
    schema.Field("levelUpTextFrom", &UIBlockCustomerLevelUp::levelUpTextFrom);
    schema.Field("levelUpTextTo", &UIBlockCustomerLevelUp::levelUpTextTo);
    schema.Field("levelUpTextTime", &UIBlockCustomerLevelUp::levelUpTextTime);
    schema.Field("levelUpTextEase", &UIBlockCustomerLevelUp::levelUpTextEase);
}

void UIBlockCustomerLevelUp::OnCreate() {
    Init();
}

// Takes the handlers off the customer as this component goes, so the customer's events no longer
// point at it.
void UIBlockCustomerLevelUp::OnDestroy() {
    Unsubscribe();
}

void UIBlockCustomerLevelUp::Init() {
    getEXPText->Owner().SetActive(false);
    levelUpText->Owner().SetActive(false);
}

// Works on the customer currently held, so it has to run before that pointer is replaced. With no
// customer it does nothing.
void UIBlockCustomerLevelUp::Unsubscribe() {
    if (!customer) return;
    customer->OnCustomerEXPGot.Unsubscribe(this, &UIBlockCustomerLevelUp::CustomerEXPGot);
    customer->OnCustomerLevelUpped.Unsubscribe(this, &UIBlockCustomerLevelUp::CustomerLevelUpped);
}

// The old customer is let go before the new one is stored; otherwise its rewards would still raise
// texts here. Passing the same customer again leaves one subscription, not two, and passing null
// just stops following and hides the texts.
void UIBlockCustomerLevelUp::Customer(GameCustomer* newCustomer) {
    Unsubscribe();
    customer = newCustomer;
    if (customer) {
        customer->OnCustomerEXPGot.Subscribe(this, &UIBlockCustomerLevelUp::CustomerEXPGot);
        customer->OnCustomerLevelUpped.Subscribe(this, &UIBlockCustomerLevelUp::CustomerLevelUpped);
    }
    Init();
}

// Shows the text, moves it from one height to the other, holds it for a second and hides it. With
// the default numbers the experience text climbs from 0 to 60 in 0.6 seconds and is gone after
// 1.6. Each text passes its own tween, so both can rise at the same time.
void UIBlockCustomerLevelUp::Rise(const Handle<Text>& text, float from, float to, float time, ::Ease ease,
                                  Tween& running) {
    Object& shown = text->Owner();
    shown.SetActive(true);
    // Without this, a second reward one second after the first would be hidden early: the first
    // sequence would reach its hiding step at 1.6 seconds, only 0.6 into the new rise.
    running.Kill();
    running = Tweens::Sequence(&shown)
                  .Append(Tweens::LocalMoveY(&shown, to, time).From(from).Ease(ease))
                  .Wait(1)
                  .Call(this, [text] {
                      // The handle is captured by value and tested, since the text may be gone by
                      // the time the sequence gets here.
                      if (text) text->Owner().SetActive(false);
                  });
}

// A gain of 25 reads "+25". The text is written before the rise, so a gain that interrupts an
// earlier one shows its own number.
void UIBlockCustomerLevelUp::CustomerEXPGot(int exp) {
    getEXPText->SetText(fmt::format("+{}", exp));
    Rise(getEXPText, getEXPTextFrom, getEXPTextTo, getEXPTextTime, getEXPTextEase, expRise);
}

void UIBlockCustomerLevelUp::CustomerLevelUpped() {
    Rise(levelUpText, levelUpTextFrom, levelUpTextTo, levelUpTextTime, levelUpTextEase, levelUpRise);
}

// ---- The customer popup

void UIPopupBlockCustomerBehaviour::NPCDirect::Describe(Schema<NPCDirect>& schema) {
    schema.Field("speed", &NPCDirect::speed);
    schema.Field("x", &NPCDirect::x);
    schema.Field("y", &NPCDirect::y);
}

void UIPopupBlockCustomerBehaviour::Describe(Schema<UIPopupBlockCustomerBehaviour>& schema) {
    schema.Required("spriteLibrary", &UIPopupBlockCustomerBehaviour::spriteLibrary);
    schema.Required("animator", &UIPopupBlockCustomerBehaviour::animator);
    schema.Required("npcDirects", &UIPopupBlockCustomerBehaviour::npcDirects);
    // Optional parts such as this one are tested before use in SetUI. The required handles are
    // used there without a test, so a part moved from Required to Field needs a check added.
    schema.Field("nameText", &UIPopupBlockCustomerBehaviour::nameText);
    schema.Required("changeDirectButton", &UIPopupBlockCustomerBehaviour::changeDirectButton);
    schema.Required("levelText", &UIPopupBlockCustomerBehaviour::levelText);
    schema.Required("expProgressBar", &UIPopupBlockCustomerBehaviour::expProgressBar);
    schema.Required("stepButton", &UIPopupBlockCustomerBehaviour::stepButton);
    schema.Required("blockCustomerLevelUp", &UIPopupBlockCustomerBehaviour::blockCustomerLevelUp);
    schema.Required("rewardUI", &UIPopupBlockCustomerBehaviour::rewardUI);
    schema.Required("rewardExpText", &UIPopupBlockCustomerBehaviour::rewardExpText);
    schema.Required("rewardAdCountText", &UIPopupBlockCustomerBehaviour::rewardAdCountText);
    schema.Required("bonusItemIcon", &UIPopupBlockCustomerBehaviour::bonusItemIcon);
    schema.Required("bonusItemUseAmountText", &UIPopupBlockCustomerBehaviour::bonusItemUseAmountText);
    schema.Required("bonusItemHaveAmountText", &UIPopupBlockCustomerBehaviour::bonusItemHaveAmountText);
    schema.Required("bonusItemUseCheck", &UIPopupBlockCustomerBehaviour::bonusItemUseCheck);
    schema.Required("bonusItemUseButton", &UIPopupBlockCustomerBehaviour::bonusItemUseButton);
    schema.Required("bonusBubble", &UIPopupBlockCustomerBehaviour::bonusBubble);
    schema.Required("bonusItemNotEnoughText", &UIPopupBlockCustomerBehaviour::bonusItemNotEnoughText);
    schema.Required("decreaseTimeItemIcon", &UIPopupBlockCustomerBehaviour::decreaseTimeItemIcon);
    schema.Required("decreaseTimeItemUseAmountText", &UIPopupBlockCustomerBehaviour::decreaseTimeItemUseAmountText);
    schema.Required("decreaseTimeItemHaveAmountText", &UIPopupBlockCustomerBehaviour::decreaseTimeItemHaveAmountText);
    schema.Required("decreaseTimeUseButton", &UIPopupBlockCustomerBehaviour::decreaseTimeUseButton);
    schema.Field("decreaseTimeText", &UIPopupBlockCustomerBehaviour::decreaseTimeText);
    schema.Required("decreaseTimeItemNotEnoughText", &UIPopupBlockCustomerBehaviour::decreaseTimeItemNotEnoughText);
    schema.Required("timerPanel", &UIPopupBlockCustomerBehaviour::timerPanel);
    schema.Required("timerProgressBar", &UIPopupBlockCustomerBehaviour::timerProgressBar);
    schema.Required("buttonPanel", &UIPopupBlockCustomerBehaviour::buttonPanel);
    schema.Required("startButton", &UIPopupBlockCustomerBehaviour::startButton);
    schema.Required("getButton", &UIPopupBlockCustomerBehaviour::getButton);
    schema.Required("getAdButton", &UIPopupBlockCustomerBehaviour::getAdButton);
    schema.Required("getAdTicketButton", &UIPopupBlockCustomerBehaviour::getAdTicketButton);
    schema.Field("normalAmountMaterial", &UIPopupBlockCustomerBehaviour::normalAmountMaterial);
    schema.Field("notEnoughAmountMaterial", &UIPopupBlockCustomerBehaviour::notEnoughAmountMaterial);
    schema.Required("tvHouseSettings", &UIPopupBlockCustomerBehaviour::tvHouseSettings);
    schema.Required("customerSettings", &UIPopupBlockCustomerBehaviour::customerSettings);
    schema.Method("Init", &UIPopupBlockCustomerBehaviour::Init);
    schema.Method("Refresh", &UIPopupBlockCustomerBehaviour::Refresh);
}

void UIPopupBlockCustomerBehaviour::OnCreate() {
    // The buttons are hooked up here and not in Init, so calling Init again for another customer
    // adds no further handlers.
    stepButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickStep);
    changeDirectButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickChangeDirect);
    startButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickStart);
    getButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickGetReward);
    getAdButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickGetAdReward);
    getAdTicketButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickGetAdTicketReward);
    bonusItemUseButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickBonusItemUse);
    decreaseTimeUseButton->onClick.Subscribe(this, &UIPopupBlockCustomerBehaviour::ClickDecreaseTime);
}

// A popup out of view stops counting. Nothing is lost, because the countdown takes the time left
// from the customer and SetUI starts it again.
void UIPopupBlockCustomerBehaviour::OnDisable() {
    timer.Stop();
}

// Only a stored 1 means yes; whatever else is stored counts as no.
bool UIPopupBlockCustomerBehaviour::UseBonusItem() {
    return Prefs::GetInt(useBonusItemKey) == 1;
}

void UIPopupBlockCustomerBehaviour::UseBonusItem(bool use) {
    Prefs::SetInt(useBonusItemKey, use ? 1 : 0);
}

// Falls back to a direction of all zeros when the index is outside the list, as index 0 is when
// the list is empty. The fallback is static because the method returns a reference.
const UIPopupBlockCustomerBehaviour::NPCDirect& UIPopupBlockCustomerBehaviour::CurrentNPCDirect() const {
    static const NPCDirect standing;
    return npcDirect >= 0 && npcDirect < static_cast<int>(npcDirects.size()) ? npcDirects[npcDirect] : standing;
}

// These names must match the animator's parameters letter for letter.
void UIPopupBlockCustomerBehaviour::SetDirect(const NPCDirect& direct) {
    animator->SetFloat("Speed", direct.speed);
    animator->SetFloat("Move X", direct.x);
    animator->SetFloat("Move Y", direct.y);
}

// Starts again from the first direction and points the floating texts at the present customer,
// which also hides any left showing. With no customer, SetUI then returns without drawing.
void UIPopupBlockCustomerBehaviour::Init() {
    npcDirect = 0;
    SetDirect(CurrentNPCDirect());
    blockCustomerLevelUp->Customer(customer);
    SetUI();
}

// The amount comes as text: it is shown as given, while the parsed price decides whether the
// player can pay. That answer picks the material of the price and is returned, so the caller can
// set its own buttons and warnings by it. Without an item the icon gets a null sprite.
bool UIPopupBlockCustomerBehaviour::SetItem(GameItem* item, const std::string& amount, const Handle<Image>& icon,
                                            const Handle<Text>& useAmount, const Handle<Text>& haveAmount) const {
    const ItemValue price = GameItemManager::Parse(item, amount);
    const bool enough = price->IsEnough();
    icon->SetSprite(item ? item->entryIcon : nullptr);
    useAmount->SetText(":  " + amount);
    useAmount->material = enough ? normalAmountMaterial : notEnoughAmountMaterial;
    haveAmount->SetText(Localization::Translate("Own") + " : " + price->User()->PrintAmount());
    return enough;
}

void UIPopupBlockCustomerBehaviour::SetUI() {
    if (!customer) return;
    // The look is set on every redraw, so a customer whose look has changed after a reward appears
    // in the new one.
    spriteLibrary->SetSpriteSet(customer->VisualSpriteLibraryAsset());
    if (nameText) nameText->SetText(Localization::Translate(customer->entryDisplayName));
    levelText->SetText(fmt::format("Lv.{}", customer->Level()));
    if (customer->IsMaxLevel()) {
        // At the top level the required experience is not read; a bar of 1 out of 1 simply looks
        // full.
        expProgressBar->Max(1);
        expProgressBar->Progress(1);
        expProgressBar->Text("MAX");
    } else {
        // Keeps the bar's maximum at 1 or more, even if the required experience is 0. With 30 of
        // 120 the bar stands at a quarter and reads "30 / 120".
        expProgressBar->Max(static_cast<float>(std::max(customer->RequireEXP(), 1)));
        expProgressBar->Progress(static_cast<float>(customer->EXP()));
        expProgressBar->Text(fmt::format("{} / {}", customer->EXP(), customer->RequireEXP()));
    }

    rewardUI->Item(GameItemManager::Parse(customer->RewardItem(), customer->RewardAmount()));
    rewardExpText->SetText(fmt::format("{} : {}", Localization::Translate("GainEXP"), customer->RewardEXP()));
    rewardAdCountText->SetText(fmt::format("{}/{}", customerSettings->RemainAdCount(), customerSettings->AdCount));
    // The count is written now but stays hidden until EndTimer shows it beside the collecting
    // buttons.
    rewardAdCountText->Owner().SetActive(false);

    const bool useBonus = UseBonusItem();
    const bool bonusEnough = SetItem(customer->BonusItem, customer->BonusItemAmount, bonusItemIcon,
                                     bonusItemUseAmountText, bonusItemHaveAmountText);
    // The check mark shows the player's choice alone, while the bubble below also needs enough of
    // the item. A player who chose the bonus but has run out sees the mark, no bubble and the
    // warning text.
    bonusItemUseCheck->SetEnabled(useBonus);
    bonusBubble->SetActive(bonusEnough && useBonus);
    bonusItemNotEnoughText->Owner().SetActive(!bonusEnough);

    const bool decreaseEnough =
        SetItem(customer->DecreaseTimeItem, customer->DecreaseTimeItemAmount, decreaseTimeItemIcon,
                decreaseTimeItemUseAmountText, decreaseTimeItemHaveAmountText);
    // The button stays visible when the player has too few of the item, but cannot be pressed.
    decreaseTimeUseButton->SetInteractable(decreaseEnough);
    if (decreaseTimeText) {
        decreaseTimeText->SetText(
            Localization::Translate("CustomerHurry", {{"HOURS", std::to_string(customer->DecreaseTimeHour)}}));
    }
    decreaseTimeItemNotEnoughText->Owner().SetActive(!decreaseEnough);

    // A visit whose time has run out still comes through here as long as the state is visiting.
    // Timer then finds nothing left and goes on to EndTimer, which is the only place that shows
    // the collecting buttons.
    if (customer->State() == CustomerEntry::visiting) {
        timerPanel->SetActive(true);
        buttonPanel->SetActive(false);
        // The slot keeps the running countdown, so OnDisable and the other branch can stop it.
        Run(timer, Timer());
    } else {
        timerPanel->SetActive(false);
        buttonPanel->SetActive(true);
        Show(startButton, true);
        // EndTimer may have left these showing from the last visit, so they are hidden again now
        // that the reward is collected.
        Show(getButton, false);
        Show(getAdButton, false);
        Show(getAdTicketButton, false);
        timer.Stop();
    }
}

// The bar is held at 0 or above here; Clock does the same for the text.
void UIPopupBlockCustomerBehaviour::SetTimer(double secondsLeft) {
    timerProgressBar->Progress(static_cast<float>(std::max(secondsLeft, 0.0)));
    timerProgressBar->Text(Clock(secondsLeft));
}

// SetUI starts this only after checking the customer. The time left is read from the customer on
// every pass and not counted down here, so a shortened visit is picked up at the next tick.
Routine UIPopupBlockCustomerBehaviour::Timer() {
    // At least 1, so the bar never gets an empty range.
    timerProgressBar->Max(static_cast<float>(std::max(customer->Time(), 1)));
    while (true) {
        const double left = customer->RemainTime().TotalSeconds();
        // Whole seconds decide. With 2.4 left the loop shows 2.4, then 1.4, and then 0.4 is cut to
        // 0 and ends it.
        if (static_cast<long long>(left) <= 0) break;
        SetTimer(left);
        co_await Seconds(1);
    }
    // Brings the bar and clock to zero, as the loop leaves without drawing its last value.
    SetTimer(0);
    EndTimer();
}

// Replaces the countdown with the ways to collect. The ad and ticket buttons are never shown
// together: holding a ticket picks the second. Both go dead once the ad allowance is used up,
// while the plain button is not touched by that limit.
void UIPopupBlockCustomerBehaviour::EndTimer() {
    timerPanel->SetActive(false);
    buttonPanel->SetActive(true);
    rewardAdCountText->Owner().SetActive(true);
    Show(startButton, false);
    Show(getButton, true);
    const bool ticket = tvHouseSettings->HasTicket();
    Show(getAdButton, !ticket);
    Show(getAdTicketButton, ticket);
    const bool allowance = customerSettings->HasAdCount();
    getAdButton->SetInteractable(allowance);
    getAdTicketButton->SetInteractable(allowance);
}

// Gives the reward calls the spot of the pressed button, dropping the depth.
Vec2 UIPopupBlockCustomerBehaviour::From(const Handle<Button>& button) const {
    return Vec2(button->Owner().Position());
}

void UIPopupBlockCustomerBehaviour::ClickStart() {
    if (!customer) return;
    customer->StartCustomer();
    // Drawn after the start, so that SetUI sees the new state and can begin the countdown.
    SetUI();
}

void UIPopupBlockCustomerBehaviour::ClickGetReward() {
    if (!customer) return;
    // The callback may run after the popup is gone, so it keeps a handle and tests it instead of
    // using the bare pointer.
    const Handle<UIPopupBlockCustomerBehaviour> self(this);
    const auto refresh = [self] {
        if (self) self->SetUI();
    };
    // The stored choice is read at the moment of the tap, so it is the latest setting that counts.
    if (UseBonusItem()) {
        customer->GetBonusReward(From(getButton), refresh);
    } else {
        customer->GetReward(From(getButton), refresh);
    }
}

// Nothing is redrawn at the tap itself; the popup changes only when the callback comes.
void UIPopupBlockCustomerBehaviour::ClickGetAdReward() {
    if (!customer) return;
    const Handle<UIPopupBlockCustomerBehaviour> self(this);
    customer->GetAdReward(From(getAdButton), [self] {
        if (self) self->SetUI();
    });
}

// There is no ticket check here, because EndTimer shows this button only when there is one.
void UIPopupBlockCustomerBehaviour::ClickGetAdTicketReward() {
    if (!customer) return;
    const Handle<UIPopupBlockCustomerBehaviour> self(this);
    // The ticket button stands where the ad button does.
    customer->GetAdTicketReward(From(getAdButton), [self] {
        if (self) self->SetUI();
    });
}

void UIPopupBlockCustomerBehaviour::ClickStep() {
    if (customer && PopupManager::Instance) PopupManager::Instance->ShowCustomerStep(customer);
}

// With four directions the index goes 0, 1, 2, 3 and back to 0. The early return also prevents a
// remainder by zero on an empty list.
void UIPopupBlockCustomerBehaviour::ClickChangeDirect() {
    if (npcDirects.empty()) return;
    npcDirect = (npcDirect + 1) % static_cast<int>(npcDirects.size());
    SetDirect(CurrentNPCDirect());
}

// Flips the stored choice first, so the redraw shows the new one. The choice is saved even when no
// customer is set.
void UIPopupBlockCustomerBehaviour::ClickBonusItemUse() {
    UseBonusItem(!UseBonusItem());
    SetUI();
}

void UIPopupBlockCustomerBehaviour::ClickDecreaseTime() {
    // A false result leaves the display as it is.
    if (!customer || !customer->UseDecreaseTime()) return;
    // Shows the shortened time at once. SetUI then updates what the player has left of the item
    // and starts the countdown anew if the visit is still on.
    SetTimer(customer->RemainTime().TotalSeconds());
    SetUI();
}
