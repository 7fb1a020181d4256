/*
 * Fills two pooled lists, the themes of a room and the decorations of a theme, and draws the rows
 * in them. Opening a list hands it its room or theme; SetUI then clears the pool and pops a row
 * for each entry, passing the entry's address. A row's Init draws it and sets up its purchase
 * button, which asks a listener whether the entry is equipped, owned or for sale. A theme row is
 * its own listener and redraws when its theme is bought; a decoration row makes a separate
 * listener and relies on the popups closing after a purchase.
 */
#include "ui/rooms/UIPopupRoomLists.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/CardLook.h"

namespace {

std::string Scaled(const std::string& text) {
    return "<scale=0.9>" + text + "</scale>";
}

// Switches the icon on because ShowApply switches it off, and a pooled row may go from an owned
// entry to one for sale. A currency without an IconTemplate shows its own entryIcon.
void ShowPrice(GameCurrency& currency, const std::string& cost, Image& icon, Text& text) {
    icon.Owner().SetActive(true);
    icon.SetSprite(currency.IconTemplate ? currency.IconTemplate->IconM : currency.entryIcon);
    text.SetText(CustomValueManager::Instance->Parse(cost));
}

void ShowApply(std::string_view term, Image& icon, Text& text) {
    icon.Owner().SetActive(false);
    text.SetText(Localization::Translate(term));
}

void CloseAll() {
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
}

}  // namespace

// ---- The lists

void PopupManager::ShowRoomTheme(GameRoom& room) {
    Show<UIPopupRoomThemeList>(PopupType::RoomThemeList, [&](auto& popup) { popup.GameRoom(room); });
}

void PopupManager::ShowRoomDecoration(GameRoomTheme& theme) {
    Show<UIPopupRoomDecorationList>(PopupType::RoomDecorationList, [&](auto& popup) { popup.GameRoomTheme(theme); });
}

void UIPopupRoomThemeList::Describe(Schema<UIPopupRoomThemeList>& schema) {
    schema.Required("pool", &UIPopupRoomThemeList::pool);
    schema.Method("Init", &UIPopupRoomThemeList::Init);
}

void UIPopupRoomThemeList::SetUI() {
    // Init may run again for another room, and without this the rows of the last one would stay.
    // It comes before the test, so a missing room gives an empty list.
    pool->Clear();
    if (!gameRoom) return;
    for (const ::GameRoom::RoomThemeData& row : gameRoom->RoomThemes) pool->Pop(PoolItemData(&row));
}

void UIPopupRoomDecorationList::Describe(Schema<UIPopupRoomDecorationList>& schema) {
    schema.Required("pool", &UIPopupRoomDecorationList::pool);
    schema.Method("Init", &UIPopupRoomDecorationList::Init);
}

void UIPopupRoomDecorationList::SetUI() {
    pool->Clear();
    if (!gameRoomTheme) return;
    // A row gets the address of its entry, not a copy, so RoomDecorations must not be rebuilt
    // while rows are shown.
    for (const ::GameRoomTheme::RoomDecorationData& row : gameRoomTheme->RoomDecorations) {
        pool->Pop(PoolItemData(&row));
    }
}

// ---- A theme

void UIItemRoomThemeList::Describe(Schema<UIItemRoomThemeList>& schema) {
    schema.Required("lockPanel", &UIItemRoomThemeList::lockPanel);
    schema.Field("lockText", &UIItemRoomThemeList::lockText);
    schema.Required("needDescriptionText", &UIItemRoomThemeList::needDescriptionText);
    schema.Required("unlockPanel", &UIItemRoomThemeList::unlockPanel);
    schema.Field("bgEffect", &UIItemRoomThemeList::bgEffect);
    schema.Required("nameText", &UIItemRoomThemeList::nameText);
    schema.Required("iconImage", &UIItemRoomThemeList::iconImage);
    schema.Field("iconEffect", &UIItemRoomThemeList::iconEffect);
    schema.Required("descriptionText", &UIItemRoomThemeList::descriptionText);
    schema.Required("amountText", &UIItemRoomThemeList::amountText);
    schema.Required("purchaseButton", &UIItemRoomThemeList::purchaseButton);
    schema.Field("textMaterialOff", &UIItemRoomThemeList::textMaterialOff);
    schema.Field("nameTextMaterialOn", &UIItemRoomThemeList::nameTextMaterialOn);
    schema.Field("descriptionTextMaterialOn", &UIItemRoomThemeList::descriptionTextMaterialOn);
}

// Pooled rows are used again, so data may name another theme on each waking. Unsubscribe drops a
// handler left from before, and subscribed notes the new theme, so that no more than one is
// followed.
void UIItemRoomThemeList::WakeUp() {
    Init();
    Unsubscribe();
    subscribed = data->RoomTheme;
    subscribed->OnRoomThemePurchased.Subscribe(this, &UIItemRoomThemeList::Init);
}

void UIItemRoomThemeList::Sleep() {
    Unsubscribe();
}

// A row that goes while awake leaves no handler behind on its theme.
void UIItemRoomThemeList::OnDestroy() {
    Unsubscribe();
}

// Uses subscribed, not data->RoomTheme, because data may already have changed by then. Setting it
// to null makes a further call do nothing, as when OnDestroy follows Sleep.
void UIItemRoomThemeList::Unsubscribe() {
    if (subscribed) subscribed->OnRoomThemePurchased.Unsubscribe(this, &UIItemRoomThemeList::Init);
    subscribed = nullptr;
}

// Runs on waking and again from OnRoomThemePurchased, so it sets the whole row rather than count
// on what was drawn before.
void UIItemRoomThemeList::Init() {
    const GameRoomTheme& theme = *data->RoomTheme;
    lockPanel->SetActive(false);
    unlockPanel->SetActive(false);
    nameText->SetText(Localization::Translate(theme.entryDisplayName));
    iconImage->SetSprite(theme.entryIcon);
    descriptionText->SetText(Localization::Translate(theme.entryDescription));
    // Equipped decorations out of those the theme offers: two of five gives "2 / 5".
    amountText->SetText(fmt::format("{0} / {1}", theme.EquipDecorationIds().size(), theme.RoomDecorations.size()));
    // A block in UnlockRequirement counts only while UseUnlockRequirement is set. A needed block
    // called Oven at level 3 gives the target "Oven Lv.3"; with no block the target is empty.
    const GameBlock* needed = theme.UseUnlockRequirement ? theme.UnlockRequirement.Block : nullptr;
    const std::string target = needed ? fmt::format("{0} Lv.{1}", Localization::Translate(needed->entryDisplayName),
                                                    theme.UnlockRequirement.Level)
                                      : std::string();
    needDescriptionText->SetText(Localization::Translate("F_Need", {{"TARGET", target}}));
    // Widgets that Describe requires are dereferenced; bgEffect, iconEffect and the materials are
    // mere Fields and may be empty, so they are passed as they are.
    CardLook{*nameText,          *descriptionText,          bgEffect,       iconEffect, *unlockPanel, *lockPanel,
             nameTextMaterialOn, descriptionTextMaterialOn, textMaterialOff}
        .Show(theme.Unlocked());
    purchaseButton->Initialize(this);
}

// Purchased means equipped here, not owned: an owned theme that is not equipped still needs the
// button to be equipped.
bool UIItemRoomThemeList::GetPurchased() {
    return data->RoomTheme->Equipped();
}

bool UIItemRoomThemeList::GetEnabled() {
    // Equipping costs nothing, so the balance matters just for a theme not yet owned; without a
    // Currency that one cannot be bought.
    if (GetPurchased() || data->RoomTheme->HasEntry()) return true;
    return data->Currency && UserManager::Instance->IsEnoughCurrency(data->Currency->ID, data->Cost);
}

void UIItemRoomThemeList::SetCost(Image& icon, Text& text) {
    if (!data->Currency || GetPurchased()) return;
    if (data->RoomTheme->HasEntry()) {
        ShowApply("RoomThemeApply", icon, text);
    } else {
        ShowPrice(*data->Currency, data->Cost, icon, text);
    }
}

// Equipping closes the popups, buying does not: Purchase leaves the list open, and the purchase
// event brings Init, which sets the button up anew. Once HasEntry is true, the next press equips
// the theme.
void UIItemRoomThemeList::Buy() {
    GameRoomTheme& theme = *data->RoomTheme;
    if (GetPurchased()) return;
    if (theme.HasEntry()) {
        theme.Equip();
        CloseAll();
    } else if (data->Currency) {
        // Bought, not shown: the row turns into the way to show it.
        theme.Purchase(data->Currency->ID, data->Cost);
    }
}

// ---- A decoration

void UIItemRoomDecorationList::Describe(Schema<UIItemRoomDecorationList>& schema) {
    schema.Required("lockPanel", &UIItemRoomDecorationList::lockPanel);
    schema.Field("lockText", &UIItemRoomDecorationList::lockText);
    schema.Required("needDescriptionText", &UIItemRoomDecorationList::needDescriptionText);
    schema.Required("unlockPanel", &UIItemRoomDecorationList::unlockPanel);
    schema.Field("bgEffect", &UIItemRoomDecorationList::bgEffect);
    schema.Required("nameText", &UIItemRoomDecorationList::nameText);
    schema.Required("iconImage", &UIItemRoomDecorationList::iconImage);
    schema.Field("iconEffect", &UIItemRoomDecorationList::iconEffect);
    schema.Required("descriptionText", &UIItemRoomDecorationList::descriptionText);
    schema.Required("purchaseButton", &UIItemRoomDecorationList::purchaseButton);
    schema.Field("upgradePanel", &UIItemRoomDecorationList::upgradePanel);
    schema.Field("levelText", &UIItemRoomDecorationList::levelText);
    schema.Required("levelDescriptionText", &UIItemRoomDecorationList::levelDescriptionText);
    schema.Required("currentIncreaseText", &UIItemRoomDecorationList::currentIncreaseText);
    schema.Required("nextIncreaseText", &UIItemRoomDecorationList::nextIncreaseText);
    schema.Field("upgradeButton", &UIItemRoomDecorationList::upgradeButton);
    schema.Field("textMaterialOff", &UIItemRoomDecorationList::textMaterialOff);
    schema.Field("nameTextMaterialOn", &UIItemRoomDecorationList::nameTextMaterialOn);
    schema.Field("descriptionTextMaterialOn", &UIItemRoomDecorationList::descriptionTextMaterialOn);
}

void UIItemRoomDecorationList::Init() {
    const GameRoomDecoration& decoration = *data->RoomDecoration;
    lockPanel->SetActive(false);
    unlockPanel->SetActive(false);
    if (Object* panel = upgradePanel) panel->SetActive(false);
    nameText->SetText(Localization::Translate(decoration.entryDisplayName));
    iconImage->SetSprite(decoration.entryIcon);
    descriptionText->SetText(Scaled(Localization::Translate(decoration.entryDescription)));
    // Needs DecorationUpgrade.Stat to be set, for locked and unowned decorations as well.
    levelDescriptionText->SetText(Scaled(Localization::Translate(decoration.DecorationUpgrade.Stat->entryDisplayName)));
    currentIncreaseText->SetText(
        Scaled(decoration.HasEntry() ? decoration.PrintStatValue() : decoration.PrintNextStatValue()));
    nextIncreaseText->SetText(Scaled(decoration.PrintNextStatValue()));
    // What unlocks a decoration is another decoration, without a level, so the target is just its
    // name.
    const GameRoomDecoration* needed =
        decoration.UseUnlockRequirement ? decoration.UnlockRequirement.Decoration : nullptr;
    const std::string target = needed ? Localization::Translate(needed->entryDisplayName) : std::string();
    needDescriptionText->SetText(Localization::Translate("F_Need", {{"TARGET", target}}));
    CardLook{*nameText,          *descriptionText,          bgEffect,       iconEffect, *unlockPanel, *lockPanel,
             nameTextMaterialOn, descriptionTextMaterialOn, textMaterialOff}
        .Show(decoration.Unlocked());
    // purchase owns the listener and the button gets a bare pointer, so Initialize has to follow
    // whenever purchase is replaced, as that destroys the former listener.
    purchase = std::make_unique<UIItemRoomDecorationListPurchase>(*data);
    purchaseButton->Initialize(purchase.get());
}

bool UIItemRoomDecorationListPurchase::GetPurchased() {
    return data->RoomDecoration->Equipped();
}

bool UIItemRoomDecorationListPurchase::GetEnabled() {
    if (GetPurchased() || data->RoomDecoration->HasEntry()) return true;
    return data->Currency && UserManager::Instance->IsEnoughCurrency(data->Currency->ID, data->Cost);
}

void UIItemRoomDecorationListPurchase::SetCost(Image& icon, Text& text) {
    if (!data->Currency || GetPurchased()) return;
    if (data->RoomDecoration->HasEntry()) {
        ShowApply("RoomDecorationApply", icon, text);
    } else {
        ShowPrice(*data->Currency, data->Cost, icon, text);
    }
}

// An owned decoration is equipped, one for sale is bought, and both end in CloseAll; one neither
// owned nor given a Currency returns early and leaves the list open.
void UIItemRoomDecorationListPurchase::Buy() {
    GameRoomDecoration& decoration = *data->RoomDecoration;
    if (GetPurchased()) return;
    if (decoration.HasEntry()) {
        decoration.Equip();
    } else if (data->Currency) {
        decoration.Purchase(data->Currency->ID, data->Cost);
    } else {
        return;
    }
    CloseAll();
}
