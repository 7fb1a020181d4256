#pragma once

#include <string>

#include "ui/buttons/UINewPurchaseButton.h"

class GameBuilderTimeSettings;
class GameItemTest;

// The older offer row, placed by hand and bound to one older offer. It draws itself when it first starts, whenever it
// is enabled again and after any purchase of the shop; an offer that can no longer be bought shows the time to the
// daily reset in place of its button.
class UIItemShopList_Old final : public Component, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemShopList_Old>& schema);

    bool GetEnabled() override;
    bool GetPurchased() override { return false; }
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    void Init();
    void ShopRefreshed() { Init(); }
    void TimeDailyTimer(const std::string& time);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Grant();

    GameItemTest* item = nullptr;
    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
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
    GameBuilderTimeSettings* timeSettings = nullptr;
    bool started = false;
};
