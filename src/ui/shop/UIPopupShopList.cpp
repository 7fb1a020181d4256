/*
 * Opens the shop popup, fills one pool of offers per shop type and draws each offer row. ShowShop
 * stores the wanted type, SetUI fills the pools and starts the tab bar on that type's tab, and
 * ClickTab then shows the matching panel. A row receives its GameShopItem through SetPoolItemData
 * and draws it on WakeUp; it also serves as the listener of its purchase button and forwards the
 * questions and the purchase to the offer. A shop refresh runs the row's Init again, so Init has
 * to be repeatable.
 */
#include "ui/shop/UIPopupShopList.h"

#include <fmt/format.h>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/shop/GameShopTable.h"
#include "GameBuilder/shop/GameShopType.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "core/events/GameEvents.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "ui/popup/PopupManager.h"
#include "ui/tabs/UITabController.h"
#include "world/daynight/GameBuilderTimeSettings.h"

void PopupManager::ShowShop(GameShopType* shopType) {
    // The lambda captures shopType by reference, so Show has to call it before ShowShop returns.
    // Passing null clears the type kept from an earlier opening, and the first tab opens.
    Show<UIPopupShopList>(PopupType::ShopList, [&](UIPopupShopList& shop) { shop.InitShopType(shopType); });
}

void UIPopupShopList::Describe(Schema<UIPopupShopList>& schema) {
    schema.Required("shopTypes", &UIPopupShopList::shopTypes);
    schema.Required("shopTables", &UIPopupShopList::shopTables);
    schema.Required("pools", &UIPopupShopList::pools);
    schema.Required("contents", &UIPopupShopList::contents);
    schema.Required("tabController", &UIPopupShopList::tabController);
    schema.Method("Init", &UIPopupShopList::Init);
    schema.Method("ClickTab", &UIPopupShopList::ClickTab);
}

// The four lists are parallel: index i means the same shop type in each. SetUI walks pools and
// reads shopTables at the same index, so a shorter table list would be read past its end.
void UIPopupShopList::Check(ContentCheck& check) const {
    check.Require(shopTables.size() == shopTypes.size() && pools.size() == shopTypes.size() &&
                      contents.size() == shopTypes.size(),
                  "shopTypes", "each shop type needs its table, its pool and its content panel");
}

int UIPopupShopList::InitialTab() const {
    if (!initShopType) return 0;
    for (std::size_t i = 0; i < shopTypes.size(); ++i) {
        // Types are matched by entryName, not by pointer. If the wanted name is third in the list
        // the result is 2; with a repeated name the first one wins.
        if (shopTypes[i]->entryName == initShopType->entryName) return static_cast<int>(i);
    }
    return 0;
}

void UIPopupShopList::SetUI() {
    // All the pools are filled up front, hidden tabs included, so ClickTab has nothing to load and
    // just switches panels.
    for (std::size_t i = 0; i < pools.size(); ++i) pools[i]->Fill(shopTables[i]->Items);

    tabController->Init(shopTypes, InitialTab());
}

void UIPopupShopList::ClickTab(int tabId) {
    // One pass turns the chosen panel on and the rest off: with three panels, tab 1 gives off, on,
    // off. An id outside the list hides them all.
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i]->SetActive(static_cast<int>(i) == tabId);
}

void UIItemShopList::Describe(Schema<UIItemShopList>& schema) {
    schema.Required("lockPanel", &UIItemShopList::lockPanel);
    schema.Field("lockText", &UIItemShopList::lockText);
    schema.Required("needDescriptionText", &UIItemShopList::needDescriptionText);
    schema.Required("unlockPanel", &UIItemShopList::unlockPanel);
    schema.Required("nameText", &UIItemShopList::nameText);
    schema.Required("itemIconImage", &UIItemShopList::itemIconImage);
    schema.Required("itemAmountText", &UIItemShopList::itemAmountText);
    schema.Required("panelBonus", &UIItemShopList::panelBonus);
    schema.Required("bonusText", &UIItemShopList::bonusText);
    schema.Required("iconImage", &UIItemShopList::iconImage);
    schema.Required("productionTimePanel", &UIItemShopList::productionTimePanel);
    schema.Required("productionTimeText", &UIItemShopList::productionTimeText);
    schema.Required("adTimerButton", &UIItemShopList::adTimerButton);
    schema.Required("adTimerText", &UIItemShopList::adTimerText);
    schema.Required("purchaseButton", &UIItemShopList::purchaseButton);
    schema.Required("discountPanel", &UIItemShopList::discountPanel);
    schema.Required("discountPercentText", &UIItemShopList::discountPercentText);
    schema.Required("buyLimitText", &UIItemShopList::buyLimitText);
    schema.Required("detailButton", &UIItemShopList::detailButton);
    schema.Required("timeSettings", &UIItemShopList::timeSettings);
    schema.Method("ClickDetail", &UIItemShopList::ClickDetail);
}

// Keeps the pointer without owning the offer and draws nothing; the drawing waits for WakeUp. The
// data must come first, as Init uses it without a null check.
void UIItemShopList::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<GameShopItem*>();
}

// Rows are reused for other offers, so each panel is set on or off explicitly; one that was merely
// switched on would stay lit for the next offer.
void UIItemShopList::Init() {
    const GameShopItem& item = *data;
    const bool unlocked = item.Unlock();
    lockPanel->SetActive(!unlocked);
    unlockPanel->SetActive(unlocked);
    // A locked offer pressed shakes and says no; what it waits for is written on it. An open one leaves presses to its
    // buttons.
    if (Button* card = Owner().Get<Button>()) card->SetEnabled(!unlocked);
    needDescriptionText->SetText(item.NeedDescription());

    nameText->SetText(Localization::Translate(item.entryDisplayName));
    // An item without sizes of its icon, such as a box, shows its own.
    const IconTemplate* icons = item.Item ? item.Item->IconTemplate : nullptr;
    // Three cases: the template's small icon, else the item's entryIcon, else no sprite when the
    // offer has no item at all.
    itemIconImage->SetSprite(icons ? icons->IconS : item.Item ? item.Item->entryIcon : nullptr);
    itemAmountText->SetText(item.PrintAmount());

    panelBonus->SetActive(item.UseBonusText);
    bonusText->SetText(" + " + item.BonusAmountText);

    productionTimePanel->SetActive(item.UseProductionTimeText());
    productionTimeText->SetText(item.ProductionTimeText());

    iconImage->SetSprite(item.entryIcon);

    discountPanel->SetActive(item.UseDiscount);
    // A DiscountPercent of 30 reads "30%". The text is written even while the panel is hidden.
    discountPercentText->SetText(fmt::format("{}%", item.DiscountPercent));

    buyLimitText->Owner().SetActive(item.UseBuyLimit);
    // What remains comes first: a limit of 5 with 2 bought reads "3/5".
    buyLimitText->SetText(fmt::format("{}/{}", item.RemainBuyLimitCount(), item.BuyLimitCount));

    detailButton->SetActive(item.UseDetail());

    // Only an ad offer gives up its button for the timer. Another offer that is bought out keeps
    // the button, which learns of it through GetPurchased.
    const bool waitsForTomorrow = item.Type == GameShopItem::ShopItemType::Ad && item.Purchased();
    adTimerButton->SetActive(waitsForTomorrow);
    purchaseButton->Owner().SetActive(!waitsForTomorrow);
    purchaseButton->Initialize(this);

    // Init runs on each WakeUp and again on each shop refresh, so the old handlers are removed
    // before new ones are added. Without that they would pile up, and one refresh would redraw the
    // row several times.
    timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIItemShopList::TimeDailyTimer);
    timeSettings->OnTimeDailyTimer.Subscribe(this, &UIItemShopList::TimeDailyTimer);
    GameEvents::OnShopRefreshed.Unsubscribe(this, &UIItemShopList::ShopRefreshed);
    GameEvents::OnShopRefreshed.Subscribe(this, &UIItemShopList::ShopRefreshed);
}

// Called from Sleep and from OnDestroy, often one after the other, so it must bear being run
// twice. A sleeping row must not hear refreshes, since it would redraw an offer it no longer
// shows.
void UIItemShopList::Unsubscribe() {
    // The pointer starts as null, and a row destroyed before its fields are filled in still passes
    // through here.
    if (timeSettings) timeSettings->OnTimeDailyTimer.Unsubscribe(this, &UIItemShopList::TimeDailyTimer);
    GameEvents::OnShopRefreshed.Unsubscribe(this, &UIItemShopList::ShopRefreshed);
}

bool UIItemShopList::GetEnabled() {
    return data->Enabled();
}

bool UIItemShopList::GetPurchased() {
    return data->Purchased();
}

void UIItemShopList::SetCost(Image& icon, Text& text) {
    if (data->Type == GameShopItem::ShopItemType::Ad) {
        icon.Owner().SetActive(false);
        // The ad label is a term to be translated, whereas the price below goes through SetText as
        // plain text.
        text.SetTerm("WatchAd");
        return;
    }
    // Reached only by offers that are not ads, and these must have a CostItem, because it is used
    // without a check.
    const IconTemplate* icons = data->CostItem->IconTemplate;
    icon.SetSprite(icons ? icons->IconM : data->CostItem->entryIcon);
    // Prices are shown exactly as authored, never shortened.
    text.SetText(data->CostAmount);
}

void UIItemShopList::Buy() {
    // The button's x and y go along with the purchase as its place on screen; z is dropped.
    // Payment, limits and the reward are left to the offer.
    const Vec3 at = purchaseButton->Owner().Position();
    data->Buy({at.x, at.y});
}

void UIItemShopList::ClickDetail() {
    const ItemValue reward = data->Reward();
    const GameRewardTable* box = reward->Item().BoxRewardTable;
    // A press does nothing unless the reward is a box that has a reward table and the popup
    // manager exists. The table is tested because it is dereferenced just below.
    if (reward->Type() != GameItem::ItemType::Box || !box || !PopupManager::Instance) return;
    PopupManager::Instance->ShowBoxDetail(*box);
}

void UIItemShopList::TimeDailyTimer(const std::string& time) {
    adTimerText->SetText(time);
}
