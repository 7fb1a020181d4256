/*
 * Fills the popup that lists a room's characters, a tab each, and answers its purchase button.
 * SetUI resets the widgets and sets up the tabs; ClickTab then points data at a row of the room,
 * and Refresh draws that row and gives the button a new listener. Npc reads data, so the skin
 * handlers are taken off through Leave before data moves and put on again after Refresh. The
 * listener sorts a row into placed, owned or for sale, and buying or placing ends by closing the
 * popups.
 */
#include "ui/rooms/UIPopupRoomCharacter.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "ui/popup/PopupManager.h"
#include "ui/skins/SkinButtons.h"
#include "ui/skins/SkinEquipButtons.h"
#include "ui/tabs/UITabController.h"
#include "world/rooms/RoomManager.h"

namespace {

std::string Scaled(const std::string& text) {
    return "<scale=0.9>" + text + "</scale>";
}

float Greyed(bool owned) {
    return owned ? 0 : 1;
}

}  // namespace

void PopupManager::ShowRoomCharacter(GameRoom& room) {
    Show<UIPopupRoomCharacter>(PopupType::RoomCharacterList, [&](auto& popup) { popup.GameRoom(room); });
}

// ---- The purchase button

bool UIPopupRoomCharacterPurchase::Placed() const {
    return RoomManager::Instance && RoomManager::Instance->IsEquippedCharacter(*data->RoomCharacter);
}

bool UIPopupRoomCharacterPurchase::Owned() const {
    return data->RoomCharacter->HasEntry();
}

// Purchased here means placed, not owned: an owned character still has a use for the button, as
// Buy then equips it.
bool UIPopupRoomCharacterPurchase::GetPurchased() {
    return Placed();
}

bool UIPopupRoomCharacterPurchase::GetEnabled() {
    // Placing costs nothing, so the balance counts just for a character not yet owned. With no
    // Currency such a character cannot be bought.
    if (Placed() || Owned()) return true;
    return data->Currency && UserManager::Instance->IsEnoughCurrency(data->Currency->ID, data->Cost);
}

void UIPopupRoomCharacterPurchase::SetCost(Image& icon, Text& text) {
    if (!data->Currency || Placed()) return;
    if (Owned()) {
        icon.Owner().SetActive(false);
        text.SetTerm("RoomCharacterApply");
        return;
    }
    // The same icon is switched off for an owned character, so it has to be switched on again
    // here.
    icon.Owner().SetActive(true);
    const IconTemplate* icons = data->Currency->IconTemplate;
    icon.SetSprite(icons ? icons->IconM : data->Currency->entryIcon);
    text.SetText(CustomValueManager::Instance->Parse(data->Cost));
}

void UIPopupRoomCharacterPurchase::Buy() {
    if (Placed()) return;
    GameRoomCharacter& character = *data->RoomCharacter;
    if (Owned()) {
        character.Equip();
    } else {
        if (!data->Currency) return;
        character.Purchase(data->Currency->ID, data->Cost);
    }
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
}

// ---- The popup

void UIPopupRoomCharacter::SpritePair::Describe(Schema<SpritePair>& schema) {
    schema.Required("normal", &SpritePair::normal);
    schema.Required("selected", &SpritePair::selected);
}

void UIPopupRoomCharacter::PositionPair::Describe(Schema<PositionPair>& schema) {
    schema.Field("normal", &PositionPair::normal);
    schema.Field("selected", &PositionPair::selected);
}

// Widgets named by Required are used below without a test, while upgradePanel, a Field, is tested
// first. Turning a Required one into a Field means adding a test at its uses.
void UIPopupRoomCharacter::Describe(Schema<UIPopupRoomCharacter>& schema) {
    using Self = UIPopupRoomCharacter;
    schema.Required("iconImage", &Self::iconImage);
    schema.Required("iconEffect", &Self::iconEffect);
    schema.Required("lockPanel", &Self::lockPanel);
    schema.Field("lockText", &Self::lockText);
    schema.Required("needDescriptionText", &Self::needDescriptionText);
    schema.Required("descriptionText", &Self::descriptionText);
    schema.Required("purchaseButton", &Self::purchaseButton);
    schema.Required("unlockPanel", &Self::unlockPanel);
    schema.Required("levelText", &Self::levelText);
    schema.Required("levelDescriptionText", &Self::levelDescriptionText);
    schema.Field("currentIncreaseIconImage", &Self::currentIncreaseIconImage);
    schema.Required("currentIncreaseText", &Self::currentIncreaseText);
    schema.Field("nextIncreaseIconImage", &Self::nextIncreaseIconImage);
    schema.Required("nextIncreaseText", &Self::nextIncreaseText);
    schema.Field("upgradePanel", &Self::upgradePanel);
    schema.Field("upgradeButton", &Self::upgradeButton);
    schema.Required("tabController", &Self::tabController);
    schema.Required("tabImage", &Self::tabImage);
    schema.Field("tabTextPosition", &Self::tabTextPosition);
    schema.Required("skinButtons", &Self::skinButtons);
    schema.Required("skinEquipButtons", &Self::skinEquipButtons);
    schema.Method("Init", &Self::Init);
    schema.Method("ClickTab", &Self::ClickTab);
}

// Null when no tab is chosen, the row has no character or the character has no WorldNPC, so
// callers need one test for all three.
GameNPC* UIPopupRoomCharacter::Npc() const {
    return data && data->RoomCharacter ? data->RoomCharacter->WorldNPC : nullptr;
}

void UIPopupRoomCharacter::SetUI() {
    // Left from the last opening, so that a room with no characters does not follow someone else's skins.
    Leave();
    data = nullptr;
    std::vector<UITabController::SpritePair> images;
    std::vector<std::string> terms;
    std::vector<UITabController::PositionPair> positions;
    if (gameRoom) {
        // A row without a character still gets a tab, with an empty name. ClickTab uses the tab id
        // as an index into RoomCharacters, so skipping the second of three rows would make tab 1
        // open that row instead of the third.
        for (const CharacterData& row : gameRoom->RoomCharacters) {
            images.emplace_back(tabImage.normal, tabImage.selected);
            terms.push_back(row.RoomCharacter ? row.RoomCharacter->entryDisplayName : std::string());
            positions.emplace_back(tabTextPosition.normal, tabTextPosition.selected);
        }
    }
    // A room without characters opens an empty list: no tab, no character, no skins.
    const bool any = !terms.empty();
    unlockPanel->SetActive(false);
    lockPanel->SetActive(false);
    skinButtons->Owner().SetActive(any);
    skinEquipButtons->Owner().SetActive(any);
    iconImage->Owner().SetActive(any);
    descriptionText->SetText("");
    if (upgradePanel) upgradePanel->SetActive(false);
    // Stays last: ClickTab, bound to the tab selection, turns widgets on, and the resets above
    // would undo it if they came after.
    tabController->Init(images, terms, positions, 0);
}

// An id out of range, such as 3 in a room of three characters, leaves the present tab as it is.
void UIPopupRoomCharacter::ClickTab(int tabId) {
    if (!gameRoom || tabId < 0 || tabId >= static_cast<int>(gameRoom->RoomCharacters.size())) return;
    Leave();
    data = &gameRoom->RoomCharacters[static_cast<std::size_t>(tabId)];
    GameNPC* npc = Npc();
    if (npc) {
        // Puts the preview back on the worn skin. The popup is not subscribed yet, so a selection
        // event raised by this does not draw ahead of Refresh.
        if (GameSkin* worn = npc->EquippedSkin()) npc->SelectSkin(*worn);
    }
    Refresh();
    if (npc) {
        npc->OnNPCSkinSelected.Subscribe(this, &UIPopupRoomCharacter::NPCSkinSelected);
        npc->OnNPCSkinPurchased.Subscribe(this, &UIPopupRoomCharacter::NPCSkinPurchased);
    }
}

void UIPopupRoomCharacter::Refresh() {
    const GameRoomCharacter& character = *data->RoomCharacter;
    GameNPC* npc = Npc();
    if (upgradePanel) upgradePanel->SetActive(false);

    // The worn skin goes before the character's own icon, and the grey then follows whether the
    // skin is owned, not the character.
    const GameSkin* worn = npc ? npc->EquippedSkin() : nullptr;
    iconImage->Owner().SetActive(true);
    if (worn) {
        ShowSkin(*worn);
    } else {
        iconImage->SetSprite(character.entryIcon);
        iconEffect->factor = Greyed(character.HasEntry());
    }
    descriptionText->SetText(Scaled(Localization::Translate(character.entryDescription)));

    if (character.Unlock()) {
        const GameStat* stat = character.UpgradeData().Stat;
        levelText->SetText(Scaled(fmt::format("Lv.{0}", character.Level())));
        levelDescriptionText->SetText(Scaled(stat ? Localization::Translate(stat->entryDisplayName) : std::string()));
        const bool owned = character.HasEntry();
        // Now and after the next step: a character not yet bought adds nothing now, and its first level once bought.
        currentIncreaseText->SetText(Scaled(owned ? character.PrintStatValue() : character.PrintNoGain()));
        nextIncreaseText->SetText(Scaled(character.PrintNextStatValue()));
        lockPanel->SetActive(false);
        unlockPanel->SetActive(true);
    } else {
        const GameBlock* block = character.UnlockRequirement.Block;
        const std::string target = block ? Localization::Translate(block->entryDisplayName) : std::string();
        needDescriptionText->SetTerm("F_Need", {{"TARGET", target}});
        lockPanel->SetActive(true);
        unlockPanel->SetActive(false);
    }

    // Replacing purchase destroys the former listener, whose address the button was given, so
    // Initialize must follow at once. The listener points into the room's RoomCharacters, which
    // must stay in place meanwhile.
    purchase = std::make_unique<UIPopupRoomCharacterPurchase>(*data);
    purchaseButton->Initialize(purchase.get());

    const bool dresses = npc && npc->UseSkin;
    skinButtons->Owner().SetActive(dresses);
    skinEquipButtons->Owner().SetActive(dresses);
    if (dresses) {
        skinButtons->Init(*npc);
        skinEquipButtons->Init(*npc);
    }
}

// Also runs when a skin is selected or bought: one tried on but not owned gets factor 1, and
// buying it leads here again so that the grey is worked out anew.
void UIPopupRoomCharacter::ShowSkin(const GameSkin& skin) {
    iconImage->SetSprite(skin.entryIcon);
    iconEffect->factor = Greyed(skin.HasEntry());
}

// Must run while data still names the subscribed character; after data moves, Npc would give
// another townsperson and the old handlers would stay.
void UIPopupRoomCharacter::Leave() {
    if (GameNPC* npc = Npc()) {
        npc->OnNPCSkinSelected.Unsubscribe(this, &UIPopupRoomCharacter::NPCSkinSelected);
        npc->OnNPCSkinPurchased.Unsubscribe(this, &UIPopupRoomCharacter::NPCSkinPurchased);
    }
}

void UIPopupRoomCharacter::OnDestroy() {
    Leave();
}
