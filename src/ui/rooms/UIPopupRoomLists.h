#pragma once

#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "core/pools/UIPoolItem.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GreyOut;
class Material;
struct RoomItemData;

// The themes that the room offers: buy one, or show an owned one in the room.
class UIPopupRoomThemeList final : public Component {
public:
    static void Describe(Schema<UIPopupRoomThemeList>& schema);

    // Written before the popup shows.
    void GameRoom(::GameRoom& room) { gameRoom = &room; }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    void SetUI();

private:
    Handle<UIPoolItem> pool;
    ::GameRoom* gameRoom = nullptr;
};

// The decorations that the shown theme offers: buy one, or place an owned one.
class UIPopupRoomDecorationList final : public Component {
public:
    static void Describe(Schema<UIPopupRoomDecorationList>& schema);

    void GameRoomTheme(::GameRoomTheme& theme) { gameRoomTheme = &theme; }
    void Init() { SetUI(); }
    void SetUI();

private:
    Handle<UIPoolItem> pool;
    ::GameRoomTheme* gameRoomTheme = nullptr;
};

// A theme's card: its picture, how many of its decorations are placed, and its button, or what it still needs. While
// awake it follows the theme's purchase, which leaves the list open.
class UIItemRoomThemeList final : public Component, public IPoolItem, public IPurchaseButtonListener {
public:
    static void Describe(Schema<UIItemRoomThemeList>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override {
        data = poolData.Value<const ::GameRoom::RoomThemeData*>();
    }
    void WakeUp() override;
    void Sleep() override;

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

    void Init();
    const ::GameRoom::RoomThemeData* Data() const { return data; }

private:
    void OnDestroy() override;
    void Unsubscribe();

    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<GreyOut> bgEffect;
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<GreyOut> iconEffect;
    Handle<Text> descriptionText;
    Handle<Text> amountText;
    Handle<UINewPurchaseButton> purchaseButton;
    Material* textMaterialOff = nullptr;
    Material* nameTextMaterialOn = nullptr;
    Material* descriptionTextMaterialOn = nullptr;
    const ::GameRoom::RoomThemeData* data = nullptr;
    GameRoomTheme* subscribed = nullptr;
};

// The button's side of a decoration's card; every refresh of the card makes a new one.
class UIItemRoomDecorationListPurchase final : public IPurchaseButtonListener {
public:
    explicit UIItemRoomDecorationListPurchase(const GameRoomTheme::RoomDecorationData& data) : data(&data) {}

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    void Buy() override;

private:
    const GameRoomTheme::RoomDecorationData* data;
};

// A decoration's card: its picture, what it adds to its stat, and its button, or the decoration it needs first.
class UIItemRoomDecorationList final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemRoomDecorationList>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override {
        data = poolData.Value<const GameRoomTheme::RoomDecorationData*>();
    }
    void WakeUp() override { Init(); }

    void Init();
    const GameRoomTheme::RoomDecorationData* Data() const { return data; }

private:
    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Object> unlockPanel;
    Handle<GreyOut> bgEffect;
    Handle<Text> nameText;
    Handle<Image> iconImage;
    Handle<GreyOut> iconEffect;
    Handle<Text> descriptionText;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<Object> upgradePanel;
    Handle<Text> levelText;
    Handle<Text> levelDescriptionText;
    Handle<Text> currentIncreaseText;
    Handle<Text> nextIncreaseText;
    Handle<Object> upgradeButton;
    Material* textMaterialOff = nullptr;
    Material* nameTextMaterialOn = nullptr;
    Material* descriptionTextMaterialOn = nullptr;
    const GameRoomTheme::RoomDecorationData* data = nullptr;
    std::unique_ptr<UIItemRoomDecorationListPurchase> purchase;
};

// A row of a list of room pieces by their records; it keeps its record and does nothing more, and no list makes one.
class UIItemRoomItemList final : public Component, public IPoolItem {
public:
    void SetPoolItemData(const PoolItemData& poolData) override {
        roomItemData = poolData.Value<const RoomItemData*>();
    }
    void WakeUp() override {}

    const RoomItemData* Data() const { return roomItemData; }

private:
    const RoomItemData* roomItemData = nullptr;
};
