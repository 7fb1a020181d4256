#pragma once

#include <string>
#include <vector>

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameCurrency;
class GameHair;
class GameHairType;
class UITabController;

// The products by type, a tab each, and their upgrades.
class UIPopupHairList final : public Component {
public:
    static void Describe(Schema<UIPopupHairList>& schema);

    // Bound to the popup's init event: always opens on the first tab.
    void Init() { SetUI(); }
    void SetUI();
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);
    void CreateList(const std::vector<GameHair*>& hairs);

private:
    std::vector<GameHairType*> hairTypes;
    Handle<UIPoolItem> pool;
    Handle<UITabController> tabController;
};

// A product with its level, sale bonus and price, or what it still needs; it follows its upgrades and its cost
// currency while awake.
class UIItemHairList final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemHairList>& schema);

    void SetPoolObject(Palvex::Util::UIObjectItem&) override {}
    void SetPoolItemData(const PoolItemData& poolData) override { data = poolData.Value<GameHair*>(); }
    void WakeUp() override;
    void Sleep() override;

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    void HairUpgraded(GameHair& hair);
    void CurrencyChanged(const std::string& balance);
    GameHair* Data() const { return data; }

private:
    void Init();
    void Unsubscribe();

    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<Text> levelText;
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<Image> sellPriceIconImage;
    Handle<Text> sellPriceText;
    Handle<Text> sellIncreaseText;
    Handle<UINewPurchaseButton> purchaseButton;
    GameHair* data = nullptr;
};
