#pragma once

#include <string>
#include <vector>

#include "core/pools/UIPoolItem.h"
#include "ui/buttons/GameButton.h"
#include "ui/details/UIBaseItem.h"

class GameBlock;
class GameRewardTable;
class UIGroupNumber;

// A block's name, picture and group label.
class UIPopupBlockDetail final : public Component {
public:
    static void Describe(Schema<UIPopupBlockDetail>& schema);

    void Block(GameBlock* value) { block = value; }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();

private:
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<UIGroupNumber> groupNumber;
    GameBlock* block = nullptr;
};

// Opens the detail of its authored block.
class UIButtonBlockDetail final : public GameButton {
public:
    static void Describe(Schema<UIButtonBlockDetail>& schema);

    void Block(GameBlock* value) { block = value; }
    void Click() override;

private:
    GameBlock* block = nullptr;
};

// A row of the box detail: one item value.
class UIItemBoxDetail final : public UIBaseItem, public IPoolItem {
public:
    static void Describe(Schema<UIItemBoxDetail>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override { Item(poolData.Value<ItemValue>()); }
    void WakeUp() override {}
};

// What a reward table or a list of items holds, a row each. The list is kept until it is replaced.
class UIPopupBoxDetail final : public Component {
public:
    static void Describe(Schema<UIPopupBoxDetail>& schema);

    void Box(const GameRewardTable& box);
    void Items(std::vector<ItemValue> values) { items = std::move(values); }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI() { pool->Fill(items); }

private:
    Handle<UIPoolItem> pool;
    std::vector<ItemValue> items;
};

// Opens the detail of its authored reward table.
class UIButtonBoxDetail final : public GameButton {
public:
    static void Describe(Schema<UIButtonBoxDetail>& schema);

    void Box(GameRewardTable* value) { box = value; }
    void Click() override;

private:
    GameRewardTable* box = nullptr;
};

// A picture and a title, as written.
class UIPopupSimpleDetail final : public Component {
public:
    static void Describe(Schema<UIPopupSimpleDetail>& schema);

    void Icon(Sprite* value) { icon = value; }
    void IconPosition(Vec3 value) { iconPosition = value; }
    void Title(std::string value) { title = std::move(value); }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();

private:
    Handle<Image> iconImage;
    Handle<Text> titleText;
    Sprite* icon = nullptr;
    Vec3 iconPosition;
    std::string title;
};

// Opens a simple detail with its authored picture and title.
class UIButtonSimpleDetail final : public GameButton {
public:
    static void Describe(Schema<UIButtonSimpleDetail>& schema);

    void Icon(Sprite* value) { icon = value; }
    void IconPosition(Vec3 value) { iconPosition = value; }
    void Title(std::string value) { title = std::move(value); }
    void Click() override;

private:
    Sprite* icon = nullptr;
    Vec3 iconPosition{0, 50, 0};
    std::string title;
};
