#pragma once

#include <memory>

#include "GameBuilder/rooms/GameRoom.h"
#include "engine/base/Math.h"
#include "ui/buttons/UINewPurchaseButton.h"

class GameNPC;
class GameSkin;
class GreyOut;
class SkinButtons;
class SkinEquipButtons;
class Sprite;
class UITabController;

// What the purchase button of the character popup asks of one character of the room: placed, owned and waiting to
// be placed, or for sale.
class UIPopupRoomCharacterPurchase final : public IPurchaseButtonListener {
public:
    explicit UIPopupRoomCharacterPurchase(const GameRoom::RoomCharacterData& data) : data(&data) {}

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    // Buying or placing closes every popup, so that the player sees the character come into the room.
    void Buy() override;

private:
    bool Placed() const;
    bool Owned() const;

    const GameRoom::RoomCharacterData* data;
};

// The characters a room offers, a tab each: the look of the townsperson behind the character, what it does for the
// town or what it still needs, the button that buys or places it, and the townsperson's skins to preview, buy and
// wear. It opens on the first tab every time.
class UIPopupRoomCharacter final : public Component {
public:
    using CharacterData = ::GameRoom::RoomCharacterData;

    struct SpritePair {
        static void Describe(Schema<SpritePair>& schema);

        Sprite* normal = nullptr;
        Sprite* selected = nullptr;
    };
    struct PositionPair {
        static void Describe(Schema<PositionPair>& schema);

        Vec2 normal{};
        Vec2 selected{};
    };

    static void Describe(Schema<UIPopupRoomCharacter>& schema);

    // For the popup manager's opener.
    void GameRoom(::GameRoom& room) { gameRoom = &room; }
    // Bound to the popup's init event.
    void Init() { SetUI(); }
    // Bound to the tab bar's selection.
    void ClickTab(int tabId);

    const CharacterData* Data() const { return data; }

private:
    void OnDestroy() override;
    void SetUI();
    void Refresh();
    void ShowSkin(const GameSkin& skin);
    void NPCSkinSelected(GameSkin& skin) { ShowSkin(skin); }
    void NPCSkinPurchased(GameSkin& skin) { ShowSkin(skin); }
    GameNPC* Npc() const;
    void Leave();

    Handle<Image> iconImage;
    Handle<GreyOut> iconEffect;
    Handle<Object> lockPanel;
    Handle<Text> lockText;
    Handle<Text> needDescriptionText;
    Handle<Text> descriptionText;
    Handle<UINewPurchaseButton> purchaseButton;
    Handle<Object> unlockPanel;
    Handle<Text> levelText;
    Handle<Text> levelDescriptionText;
    Handle<Image> currentIncreaseIconImage;
    Handle<Text> currentIncreaseText;
    Handle<Image> nextIncreaseIconImage;
    Handle<Text> nextIncreaseText;
    Handle<Object> upgradePanel;
    Handle<Object> upgradeButton;
    Handle<UITabController> tabController;
    SpritePair tabImage;
    PositionPair tabTextPosition;
    Handle<SkinButtons> skinButtons;
    Handle<SkinEquipButtons> skinEquipButtons;
    ::GameRoom* gameRoom = nullptr;
    const CharacterData* data = nullptr;
    std::unique_ptr<UIPopupRoomCharacterPurchase> purchase;
};
