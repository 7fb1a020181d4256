/*
 * Opens three small detail popups, for a block, for the contents of a box and for a plain icon
 * with a title, and holds the buttons that lead to them. Each Show call hands the popup its
 * content through setters, and the popup's SetUI later writes that content to the screen. The box
 * popup accepts either a reward table or a ready list of items.
 */
#include "ui/details/DetailPopups.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "ui/blocks/UIGroupNumber.h"
#include "ui/popup/PopupManager.h"

// The block must not be null, as SetUI reads it without a check; the block button tests its own
// before calling.
void PopupManager::ShowBlockDetail(GameBlock* block) {
    Show<UIPopupBlockDetail>(PopupType::BlockDetail, [&](auto& popup) { popup.Block(block); });
}

void PopupManager::ShowBoxDetail(const GameRewardTable& box) {
    Show<UIPopupBoxDetail>(PopupType::BoxDetail, [&](auto& popup) { popup.Box(box); });
}

void PopupManager::ShowBoxDetail(const std::vector<ItemValue>& items) {
    Show<UIPopupBoxDetail>(PopupType::BoxDetail, [&](auto& popup) { popup.Items(items); });
}

void PopupManager::ShowSimpleDetail(Sprite* icon, Vec3 iconPosition, const std::string& title) {
    Show<UIPopupSimpleDetail>(PopupType::SimpleDetail, [&](auto& popup) {
        popup.Icon(icon);
        popup.IconPosition(iconPosition);
        popup.Title(title);
    });
}

void UIPopupBlockDetail::Describe(Schema<UIPopupBlockDetail>& schema) {
    schema.Required("nameText", &UIPopupBlockDetail::nameText);
    schema.Required("iconImage", &UIPopupBlockDetail::iconImage);
    schema.Required("groupNumber", &UIPopupBlockDetail::groupNumber);
    schema.Method("Init", &UIPopupBlockDetail::Init);
}

// The block's name is a key to translate, shown at nine tenths of the text size. The group number
// is written either way, but its object is visible only for blocks that use groups.
void UIPopupBlockDetail::SetUI() {
    nameText->SetText("<scale=0.9>" + Localization::Translate(block->entryDisplayName) + "</scale>");
    iconImage->SetSprite(block->entryIcon);
    groupNumber->GroupNember(block->GroupNumber);
    groupNumber->Owner().SetActive(block->UseGroup);
}

void UIButtonBlockDetail::Describe(Schema<UIButtonBlockDetail>& schema) {
    schema.Extends<GameButton>();
    schema.Field("block", &UIButtonBlockDetail::block);
}

// A button that a list fills in may not have been given its block yet.
void UIButtonBlockDetail::Click() {
    if (block && PopupManager::Instance) PopupManager::Instance->ShowBlockDetail(block);
}

void UIItemBoxDetail::Describe(Schema<UIItemBoxDetail>& schema) {
    schema.Extends<UIBaseItem>();
}

void UIPopupBoxDetail::Describe(Schema<UIPopupBoxDetail>& schema) {
    schema.Required("pool", &UIPopupBoxDetail::pool);
    schema.Method("Init", &UIPopupBoxDetail::Init);
}

// Clears the list first, so a popup used again does not show the last box's rewards as well.
// Rewards keep the table's order, and an item listed twice gives two entries.
void UIPopupBoxDetail::Box(const GameRewardTable& box) {
    items.clear();
    for (const GameRewardTable::RewardItemData& reward : box.Rewards) {
        items.push_back(GameItemManager::Parse(reward.Item, reward.Amount));
    }
}

void UIButtonBoxDetail::Describe(Schema<UIButtonBoxDetail>& schema) {
    schema.Extends<GameButton>();
    schema.Field("box", &UIButtonBoxDetail::box);
}

// A reward that is no box has nothing to show.
void UIButtonBoxDetail::Click() {
    // The popup takes the table by reference, so the pointer has to be tested before it is
    // followed.
    if (box && PopupManager::Instance) PopupManager::Instance->ShowBoxDetail(*box);
}

void UIPopupSimpleDetail::Describe(Schema<UIPopupSimpleDetail>& schema) {
    schema.Required("iconImage", &UIPopupSimpleDetail::iconImage);
    schema.Required("titleText", &UIPopupSimpleDetail::titleText);
    schema.Method("Init", &UIPopupSimpleDetail::Init);
}

void UIPopupSimpleDetail::SetUI() {
    // The position is relative to the icon's parent, which lets each caller place its own picture
    // within the popup.
    iconImage->Owner().SetLocalPosition(iconPosition);
    iconImage->SetSprite(icon);
    // Has to follow SetSprite, because the size is taken from the sprite now shown.
    iconImage->SetNativeSize();
    // The title is shown as it was given; unlike a block's name, it is not translated here.
    titleText->SetText("<scale=0.9>" + title + "</scale>");
}

void UIButtonSimpleDetail::Describe(Schema<UIButtonSimpleDetail>& schema) {
    schema.Extends<GameButton>();
    schema.Field("icon", &UIButtonSimpleDetail::icon);
    schema.Field("iconPosition", &UIButtonSimpleDetail::iconPosition);
    schema.Field("title", &UIButtonSimpleDetail::title);
}

// Only the popup manager is needed here; the icon and title are passed on unchecked, even when
// they are empty.
void UIButtonSimpleDetail::Click() {
    if (PopupManager::Instance) PopupManager::Instance->ShowSimpleDetail(icon, iconPosition, title);
}
