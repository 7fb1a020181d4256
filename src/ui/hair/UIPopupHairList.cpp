/*
 * Fills a pooled list with the products of the selected type and keeps each row in step with its
 * product. Choosing a tab filters the database and refills the pool; each row then draws itself on
 * waking and subscribes to its product's upgrades and its cost currency. Either event redraws the
 * whole row through Init, which also sets up the purchase button again. The row is that button's
 * listener, so cost, availability and the purchase itself are answered from the row's current
 * product.
 */
#include "ui/hair/UIPopupHairList.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "tutorial/guides/GuideEvents.h"
#include "ui/tabs/UITabController.h"

void UIPopupHairList::Describe(Schema<UIPopupHairList>& schema) {
    schema.Required("hairTypes", &UIPopupHairList::hairTypes);
    schema.Required("pool", &UIPopupHairList::pool);
    schema.Required("tabController", &UIPopupHairList::tabController);
    schema.Method("Init", &UIPopupHairList::Init);
    schema.Method("ClickTab", &UIPopupHairList::ClickTab);
}

void UIPopupHairList::SetUI() {
    tabController->Init(hairTypes, 0);
}

void UIPopupHairList::ClickTab(int tabId) {
    // Tab ids index hairTypes directly: with three types, 0 to 2 pass, while -1 and 3 leave the
    // list as it was.
    if (tabId < 0 || tabId >= static_cast<int>(hairTypes.size())) return;
    const GameHairType* type = hairTypes[static_cast<std::size_t>(tabId)];
    std::vector<GameHair*> hairs;
    for (GameHair* hair : GameDatabase::Instance->Hairs()) {
        // Types are matched by pointer, not by name, and the products keep the order of the
        // database.
        if (hair->GameHairType == type) hairs.push_back(hair);
    }
    CreateList(hairs);
    GuideEvents::HairTabClick(tabId);
}

void UIPopupHairList::CreateList(const std::vector<GameHair*>& hairs) {
    pool->Fill(hairs);
}

void UIItemHairList::Describe(Schema<UIItemHairList>& schema) {
    schema.Required("lockPanel", &UIItemHairList::lockPanel);
    schema.Field("lockText", &UIItemHairList::lockText);
    schema.Required("needDescriptionText", &UIItemHairList::needDescriptionText);
    schema.Required("unlockPanel", &UIItemHairList::unlockPanel);
    schema.Required("levelText", &UIItemHairList::levelText);
    schema.Required("nameText", &UIItemHairList::nameText);
    schema.Required("iconImage", &UIItemHairList::iconImage);
    schema.Required("sellPriceIconImage", &UIItemHairList::sellPriceIconImage);
    schema.Required("sellPriceText", &UIItemHairList::sellPriceText);
    schema.Required("sellIncreaseText", &UIItemHairList::sellIncreaseText);
    schema.Required("purchaseButton", &UIItemHairList::purchaseButton);
}

void UIItemHairList::WakeUp() {
    Init();
    // Dropping earlier subscriptions first keeps a row that wakes twice without sleeping from
    // being called twice per event.
    Unsubscribe();
    // A product without a cost currency follows its upgrades all the same.
    if (GameCurrency* cost = data->HairUpgrade.CostCurrency) {
        cost->OnCurrencyChanged.Subscribe(this, &UIItemHairList::CurrencyChanged);
    }
    data->OnHairUpgraded.Subscribe(this, &UIItemHairList::HairUpgraded);
}

void UIItemHairList::Sleep() {
    Unsubscribe();
}

// Detaches from the product data points to now, so it has to run before SetPoolItemData assigns
// another one.
void UIItemHairList::Unsubscribe() {
    // A row may be put to sleep before it was ever given a product.
    if (!data) return;
    if (GameCurrency* cost = data->HairUpgrade.CostCurrency) {
        cost->OnCurrencyChanged.Unsubscribe(this, &UIItemHairList::CurrencyChanged);
    }
    data->OnHairUpgraded.Unsubscribe(this, &UIItemHairList::HairUpgraded);
}

// Fills only the panel that will show: level, price and bonus for an owned product, the required
// block for one that isn't. The other panel keeps its old texts but is hidden below. The product
// must be set by now.
void UIItemHairList::Init() {
    const GameHair& hair = *data;
    const bool owned = hair.HasEntry();
    if (owned) {
        levelText->SetText(fmt::format("<scale=0.9>Lv.{0}</scale>", hair.Entry().level));
        nameText->SetText("<scale=0.9>" + Localization::Translate(hair.entryDisplayName) + "</scale>");
        iconImage->SetSprite(hair.entryIcon);
        // What the next level adds to the price, beside what the levels so far add: a level's few percent are often
        // less than a coin of the price shown.
        std::string increase = "+" + hair.StatValue() + "%";
        // With a bonus of 10 now and 12 at the next level, the label reads "+10% → +12%"; at the
        // highest level it stays "+10%".
        if (!hair.IsMaxLevel()) increase += " → +" + hair.NextStatValue() + "%";
        sellIncreaseText->SetText("<scale=0.9>" + increase + "</scale>");
        const GameCurrency* sell = hair.HairProduce.Currency;
        sellPriceIconImage->SetSprite(sell && sell->IconTemplate ? sell->IconTemplate->IconS : nullptr);
        sellPriceText->SetText(hair.PrintSellPrice());
    } else {
        // Without a required block the target is empty, and the sentence is shown with nothing
        // filled in.
        const std::string target =
            hair.RequirementBlock ? Localization::Translate(hair.RequirementBlock->entryDisplayName) : std::string();
        needDescriptionText->SetTerm("F_Need", {{"TARGET", target}});
    }
    lockPanel->SetActive(!owned);
    unlockPanel->SetActive(owned);
    // Repeated on every redraw, since a new balance or level can change what the button has to
    // show.
    purchaseButton->Initialize(this);
}

bool UIItemHairList::GetEnabled() {
    // Nothing without a price can be paid.
    const GameCurrency* cost = data->HairUpgrade.CostCurrency;
    return cost && UserManager::Instance->IsEnoughCurrency(cost->ID, data->UpgradeCost());
}

bool UIItemHairList::GetPurchased() {
    // For an upgrade, purchased means that no level is left to buy.
    return data->IsMaxLevel();
}

void UIItemHairList::SetCost(Image& icon, Text& text) {
    const GameCurrency* cost = data->HairUpgrade.CostCurrency;
    // Without a cost currency, the button's icon and text stay untouched.
    if (!cost) return;
    icon.SetSprite(cost->IconTemplate->IconM);
    text.SetText(CustomValueManager::Instance->Parse(data->UpgradeCost()));
}

void UIItemHairList::Buy() {
    // Nothing is redrawn here; that is left to HairUpgraded, so upgrades made elsewhere show as
    // well.
    data->Upgrade();
}

void UIItemHairList::HairUpgraded(GameHair&) {
    // Rewinding first puts the icon back to its starting scale; otherwise quick upgrades within
    // the 0.2 seconds would punch from an already enlarged one.
    Tweens::Rewind(&iconImage->Owner());
    Tweens::PunchScale(&iconImage->Owner(), Vec3(0.2f, 0.2f, 1), 0.2f, {.vibrato = 10, .elasticity = 1});
    Init();
}

void UIItemHairList::CurrencyChanged(const std::string&) {
    // The balance passed in isn't needed, as GetEnabled asks UserManager itself.
    Init();
}
