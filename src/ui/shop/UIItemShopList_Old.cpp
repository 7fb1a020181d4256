/*
 * Shows one fixed shop offer and carries out its purchase, paid either with currency or by
 * watching an ad. Init redraws the whole row from the offer and hands the row to the purchase
 * button as its listener, which then asks it for the price and the enabled state and calls Buy.
 * Both ways of paying end in Grant, which gives the item and raises the shop refresh that leads
 * back to Init. The row listens to the refresh and to the daily timer only between OnEnable and
 * OnDisable.
 */
#include "ui/shop/UIItemShopList_Old.h"

#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/shop/GameItemTest.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "services/ads/AdsManager.h"
#include "world/daynight/GameBuilderTimeSettings.h"

void UIItemShopList_Old::Describe(Schema<UIItemShopList_Old>& schema) {
    schema.Required("item", &UIItemShopList_Old::item);
    schema.Required("lockPanel", &UIItemShopList_Old::lockPanel);
    schema.Field("lockText", &UIItemShopList_Old::lockText);
    schema.Required("needDescriptionText", &UIItemShopList_Old::needDescriptionText);
    schema.Required("unlockPanel", &UIItemShopList_Old::unlockPanel);
    schema.Required("itemIconImage", &UIItemShopList_Old::itemIconImage);
    schema.Required("itemAmountText", &UIItemShopList_Old::itemAmountText);
    schema.Required("panelBonus", &UIItemShopList_Old::panelBonus);
    schema.Required("bonusText", &UIItemShopList_Old::bonusText);
    schema.Required("iconImage", &UIItemShopList_Old::iconImage);
    schema.Required("productionTimePanel", &UIItemShopList_Old::productionTimePanel);
    schema.Required("productionTimeText", &UIItemShopList_Old::productionTimeText);
    schema.Required("adTimerButton", &UIItemShopList_Old::adTimerButton);
    schema.Required("adTimerText", &UIItemShopList_Old::adTimerText);
    schema.Required("purchaseButton", &UIItemShopList_Old::purchaseButton);
    schema.Required("timeSettings", &UIItemShopList_Old::timeSettings);
}

// The first drawing happens here and not in OnEnable, which skips Init until started is set. Later
// enables redraw the row themselves, as the offer may have changed while it was hidden.
void UIItemShopList_Old::OnStart() {
    started = true;
    Init();
}

void UIItemShopList_Old::OnEnable() {
    // Removing before adding keeps one handler per event even if OnEnable runs twice without an
    // OnDisable between; otherwise one refresh would redraw the row twice.
    GameEvents::OnShopRefreshed.Unsubscribe(this, &UIItemShopList_Old::ShopRefreshed);
    GameEvents::OnShopRefreshed.Subscribe(this, &UIItemShopList_Old::ShopRefreshed);
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIItemShopList_Old::TimeDailyTimer);
    timeSettings->OnTimeDailyTimer.Subscribe(this, &UIItemShopList_Old::TimeDailyTimer);
    if (started) Init();
}

void UIItemShopList_Old::OnDisable() {
    GameEvents::OnShopRefreshed.Unsubscribe(this, &UIItemShopList_Old::ShopRefreshed);
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIItemShopList_Old::TimeDailyTimer);
}

void UIItemShopList_Old::Init() {
    const bool unlocked = item->Unlock();
    lockPanel->SetActive(!unlocked);
    unlockPanel->SetActive(unlocked);
    needDescriptionText->SetText(item->NeedDescription());

    const IconTemplate* icons = item->Item->IconTemplate;
    // The small icon of the template is preferred; an item without a template falls back to its
    // own entryIcon.
    itemIconImage->SetSprite(icons ? icons->IconS : item->Item->entryIcon);
    // Parse joins the item with its authored amount into a value that knows how to print itself;
    // Grant uses the same pair, so the amount shown and the amount given agree.
    itemAmountText->SetText(GameItemManager::Parse(item->Item, item->Amount)->PrintAmount());
    panelBonus->SetActive(item->UseBonus);
    // A BonusAmount of 20 reads " + 20". The text is set even when the panel is hidden, which does
    // no more than prepare it.
    bonusText->SetText(" + " + item->BonusAmount);
    productionTimePanel->SetActive(item->IsProduction);
    productionTimeText->SetText(item->ProductionTime);
    iconImage->SetSprite(item->entryIcon);

    // The timer and the purchase button share one place, so exactly one of them is active after
    // each redraw.
    const bool buyable = item->Buyable();
    adTimerButton->SetActive(!buyable);
    purchaseButton->Owner().SetActive(buyable);
    purchaseButton->Initialize(this);
}

bool UIItemShopList_Old::GetEnabled() {
    // An ad offer is enabled without looking at the currency, so CostCurrency is not touched for
    // it and may be unset.
    return item->IsAd || UserManager::Instance->IsEnoughCurrency(item->CostCurrency->ID, item->CostAmount);
}

void UIItemShopList_Old::SetCost(Image& icon, Text& text) {
    if (item->IsAd) {
        icon.Owner().SetActive(false);
        // For an ad offer CostAmount holds a text term to look up, not a number; for the others it
        // is printed as it stands.
        text.SetTerm(item->CostAmount);
        return;
    }
    const IconTemplate* icons = item->CostCurrency->IconTemplate;
    icon.SetSprite(icons ? icons->IconM : item->CostCurrency->entryIcon);
    text.SetText(item->CostAmount);
}

void UIItemShopList_Old::Buy() {
    // Asked again at the press, since the offer may have stopped being buyable after the row was
    // last drawn.
    if (!item->Buyable()) return;
    if (item->IsAd) {
        if (!AdsManager::Instance) return;
        // The ad ends some time after this method returns, and the row may be destroyed by then.
        // The handle lets the callback notice that, where a plain this would dangle.
        const Handle<UIItemShopList_Old> self = this;
        AdsManager::Instance->Show(item->AdUnitTemplate->entryName, "5", [self](AdCallbackState state) {
            if (state != AdCallbackState::Success || !self) return;
            // Marked before Grant, because Grant ends with a refresh and the redraw must already
            // find the daily offer used up.
            if (self->item->IsDaily) UserManager::Instance->MarkShopItemBought(self->item->ID);
            self->Grant();
        });
        return;
    }
    // The item is given only if UseCurrency reports that the price was taken.
    if (UserManager::Instance->UseCurrency(item->CostCurrency->ID, item->CostAmount)) Grant();
}

// The item is added first, then shown flying from the button's place, and the refresh comes last.
// The position is read before the refresh because the redraw may hide the button.
void UIItemShopList_Old::Grant() {
    GameItemManager::Parse(item->Item, item->Amount)->Get();
    const Vec3 at = purchaseButton->Owner().Position();
    GameItemManager::Rooting(item->Item, Vec2(at.x, at.y));
    GameEvents::ShopRefresh();
}

void UIItemShopList_Old::TimeDailyTimer(const std::string& time) {
    adTimerText->SetText(time);
}
