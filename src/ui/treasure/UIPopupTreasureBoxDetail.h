#pragma once

#include "core/pools/UIPoolItem.h"
#include "ui/details/UIBaseItem.h"

class GameBoxTable;

// What a row of the odds shows: its item and its chance, in percent.
struct UIItemTreasureBoxDetailData {
    ItemValue item;
    float percent = 0;
};

// The odds of a box table: every row with its chance, which is the same for each row that can be drawn. A locked row
// can never be drawn and shows a lock in place of its chance.
class UIPopupTreasureBoxDetail final : public Component {
public:
    static void Describe(Schema<UIPopupTreasureBoxDetail>& schema);

    void BoxTable(const GameBoxTable* table) { boxTable = table; }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();

private:
    Handle<UIPoolItem> pool;
    const GameBoxTable* boxTable = nullptr;
};

// A row of the odds.
class UIItemTreasureBoxDetail final : public UIBaseItem, public IPoolItem {
public:
    static void Describe(Schema<UIItemTreasureBoxDetail>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override { InitRow(); }

    // The share as shown: rounded down to hundredths, with no needless digits.
    static std::string PercentText(float percent);

private:
    void InitRow();

    Handle<Text> percentText;
    Handle<Object> lockIcon;
    UIItemTreasureBoxDetailData data;
};
