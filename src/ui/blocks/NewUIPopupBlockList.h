#pragma once

#include <vector>

#include "GameBuilder/blocks/GameBlockTable.h"
#include "core/pools/UIPoolItem.h"
#include "engine/base/Math.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameBlockType;
class GameCurrency;
class GreyOut;
class Material;
class Sprite;
class UIGroupNumber;
class UITabController;

// The shop of buildings: a tab per block type and, under it, a row per group of its table.
class NewUIPopupBlockList final : public Component {
public:
    static void Describe(Schema<NewUIPopupBlockList>& schema);

    // Bound to the popup's init event: always opens on the first tab.
    void Init() { SetUI(); }
    void SetUI();
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);
    void CreateList(const GameBlockTable& blockTable);

private:
    std::vector<GameBlockType*> blockTypes;
    std::vector<GameBlockTable*> blockTables;
    Handle<UIPoolItem> pool;
    Handle<UITabController> tabController;
    std::vector<Sprite*> tabImage;  // Normal and selected.
    std::vector<Vec2> tabTextPosition;
    Vec2 tabRedDotPosition;
};

// A row of the block list: the next block of its group that the player does not own, or the last one. While it is
// awake its button follows the balance of the price's currency, so that a price saved up for turns payable on screen;
// a purchase closes the popup.
class NewUIItemBlockList final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<NewUIItemBlockList>& schema);

    void SetPoolObject(Palvex::Util::UIObjectItem&) override {}
    void SetPoolItemData(const PoolItemData& poolData) override {
        data = poolData.Value<const GameBlockTable::BlockTableGroupData*>();
    }
    void WakeUp() override;
    void Sleep() override { Unsubscribe(); }

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    const GameBlockTable::BlockTableGroupData* Data() const { return data; }
    GameBlock* CurrentBlock() const { return currentBlock ? currentBlock->Block : nullptr; }

    void CurrencyChanged(const std::string& balance);

private:
    void Init();
    void Unsubscribe();

    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<GreyOut> bgEffect;
    Handle<UIGroupNumber> groupNumber;
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<GreyOut> iconEffect;
    Handle<Text> descriptionText;
    Handle<Text> amountText;
    Handle<UINewPurchaseButton> purchaseButton;
    Material* textMaterialOff = nullptr;
    Material* nameTextMaterialOn = nullptr;
    Material* descriptionTextMaterialOn = nullptr;
    const GameBlockTable::BlockTableGroupData* data = nullptr;
    const GameBlockTable::BlockTableData* currentBlock = nullptr;
    GameCurrency* followed = nullptr;
};
