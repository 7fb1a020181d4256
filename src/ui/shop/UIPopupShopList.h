#pragma once

#include <string>
#include <vector>

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameBuilderTimeSettings;
class GameShopItem;
class GameShopTable;
class GameShopType;
class UITabController;

// The shop: a tab per shop type and, under each, the scrolling list of its table's offers.
class UIPopupShopList final : public Component {
public:
    static void Describe(Schema<UIPopupShopList>& schema);
    void Check(ContentCheck& check) const override;

    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);

    // The tab to open on; kept between openings. One that is not listed opens the first tab.
    GameShopType* InitShopType() const { return initShopType; }
    void InitShopType(GameShopType* type) { initShopType = type; }

private:
    int InitialTab() const;

    std::vector<GameShopType*> shopTypes;
    std::vector<GameShopTable*> shopTables;
    std::vector<Handle<UIPoolItem>> pools;
    std::vector<Handle<Object>> contents;
    Handle<UITabController> tabController;
    GameShopType* initShopType = nullptr;
};

// An offer of the shop: its reward, bonus, discount, limit and price, bought through the shared purchase button. An
// ad offer whose limit is reached shows the time to the daily reset in place of the button.
class UIItemShopList final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemShopList>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override { Init(); }
    void Sleep() override { Unsubscribe(); }

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    // Opens what a box offer holds.
    void ClickDetail();
    void TimeDailyTimer(const std::string& time);
    void ShopRefreshed() { Init(); }
    const GameShopItem* Data() const { return data; }

private:
    void OnDestroy() override { Unsubscribe(); }
    void Init();
    void Unsubscribe();

    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<Text> nameText;
    Handle<Image> itemIconImage;
    Handle<Text> itemAmountText;
    Handle<Object> panelBonus;
    Handle<Text> bonusText;
    Handle<Image> iconImage;
    Handle<Object> productionTimePanel;
    Handle<Text> productionTimeText;
    Handle<Object> adTimerButton;
    Handle<Text> adTimerText;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<Object> discountPanel;
    Handle<Text> discountPercentText;
    Handle<Text> buyLimitText;
    Handle<Object> detailButton;
    GameBuilderTimeSettings* timeSettings = nullptr;
    GameShopItem* data = nullptr;
};
