/*
 * Opens a popup listing what a box table can give and works out the chance of each row. The table
 * is handed over first, then the popup's init event leads to SetUI, which parses the rows, counts
 * the locked ones and pops one pool item per row. Each item keeps its data in SetPoolItemData and
 * draws it when woken.
 */
#include "ui/treasure/UIPopupTreasureBoxDetail.h"

#include <fmt/format.h>

#include <cmath>

#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameItemManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "ui/popup/PopupManager.h"

// The popup keeps the address of the table, not a copy, so the box must live for as long as the
// popup may read it.
void PopupManager::ShowBoxDetail(const GameBoxTable& box) {
    Show<UIPopupTreasureBoxDetail>(PopupType::TreasureBoxDetail,
                                   [&](UIPopupTreasureBoxDetail& popup) { popup.BoxTable(&box); });
}

void UIPopupTreasureBoxDetail::Describe(Schema<UIPopupTreasureBoxDetail>& schema) {
    schema.Required("pool", &UIPopupTreasureBoxDetail::pool);
    schema.Method("Init", &UIPopupTreasureBoxDetail::Init);
}

void UIPopupTreasureBoxDetail::SetUI() {
    // Clearing comes before the null check, so a popup without a table shows an empty list instead
    // of old rows.
    pool->Clear();
    if (!boxTable) return;
    std::vector<ItemValue> values;
    int locked = 0;
    for (const GameBoxTable::BoxTableItemData& row : boxTable->RandomOnceDatas) {
        values.push_back(GameItemManager::Parse(row.Item, row.Amount));
        if (values.back()->Locked()) ++locked;
    }
    // The authored Percent plays no part: a draw is even among the rows that are open.
    const int open = static_cast<int>(values.size()) - locked;
    // Five rows with two locked leave three open, so each shows 100 / 3 = 33.33. With every row
    // locked the share is 0, which avoids a division by zero.
    const float share = open > 0 ? 100.0f / static_cast<float>(open) : 0.0f;
    for (const ItemValue& value : values) pool->Pop(PoolItemData(UIItemTreasureBoxDetailData{value, share}));
}

void UIItemTreasureBoxDetail::Describe(Schema<UIItemTreasureBoxDetail>& schema) {
    schema.Extends<UIBaseItem>();
    schema.Required("percentText", &UIItemTreasureBoxDetail::percentText);
    schema.Required("lockIcon", &UIItemTreasureBoxDetail::lockIcon);
}

void UIItemTreasureBoxDetail::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<UIItemTreasureBoxDetailData>();
    Item(data.item);
}

std::string UIItemTreasureBoxDetail::PercentText(float percent) {
    // 33.3333 becomes 3333.33, is floored to 3333 and printed as "33.33%"; 12.5 prints as "12.5%".
    return fmt::format("{}%", std::floor(percent * 100.0f) / 100.0f);
}

void UIItemTreasureBoxDetail::InitRow() {
    const bool locked = data.item->Locked();
    percentText->SetText(PercentText(data.percent));
    // Locked rows carry the share of the open ones too, so their text has to be hidden.
    percentText->Owner().SetActive(!locked);
    lockIcon->SetActive(locked);
}
