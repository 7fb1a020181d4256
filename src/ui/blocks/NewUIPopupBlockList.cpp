/*
 * Fills the building shop and its rows. SetUI describes the tabs to the tab controller, and a
 * selection comes back through ClickTab, which refills the pool from the table at the same index.
 * A row gets its group through SetPoolItemData; WakeUp must come after that, since it picks the
 * block to show from the group and starts following its currency, until Sleep stops it. The
 * purchase button then turns to the row for its state, its cost and the purchase.
 */
#include "ui/blocks/NewUIPopupBlockList.h"

#include <fmt/format.h>

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockType.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "ui/blocks/UIGroupNumber.h"
#include "ui/tabs/UITabController.h"
#include "ui/widgets/CardLook.h"

void NewUIPopupBlockList::Describe(Schema<NewUIPopupBlockList>& schema) {
    schema.Required("blockTypes", &NewUIPopupBlockList::blockTypes);
    schema.Required("blockTables", &NewUIPopupBlockList::blockTables);
    schema.Required("pool", &NewUIPopupBlockList::pool);
    schema.Required("tabController", &NewUIPopupBlockList::tabController);
    schema.Required("tabImage", &NewUIPopupBlockList::tabImage);
    schema.Required("tabTextPosition", &NewUIPopupBlockList::tabTextPosition);
    schema.Field("tabRedDotPosition", &NewUIPopupBlockList::tabRedDotPosition);
    schema.Method("Init", &NewUIPopupBlockList::Init);
    schema.Method("ClickTab", &NewUIPopupBlockList::ClickTab);
}

// Builds five lists in parallel, one element per tab, so element 2 of each describes tab 2.
// ClickTab uses the same index for blockTables, so blockTypes and blockTables must keep the same
// order. The tabs share their images and positions and differ only in term and red dot; tabImage
// and tabTextPosition need two elements each, or at() throws.
void NewUIPopupBlockList::SetUI() {
    std::vector<UITabController::SpritePair> images;
    std::vector<std::string> terms;
    std::vector<UITabController::PositionPair> positions;
    std::vector<RedDotType> redDots;
    std::vector<Vec2> redDotPositions;
    for (const GameBlockType* type : blockTypes) {
        images.emplace_back(tabImage.at(0), tabImage.at(1));
        terms.push_back(type->entryDisplayName);
        positions.emplace_back(tabTextPosition.at(0), tabTextPosition.at(1));
        redDots.push_back(type->RedDotType);
        redDotPositions.push_back(tabRedDotPosition);
    }
    tabController->Init(images, terms, positions, redDots, redDotPositions, 0);
}

void NewUIPopupBlockList::ClickTab(int tabId) {
    // An id without a table leaves the rows as they are: with three tables, 0 to 2 pass and 3
    // returns.
    if (tabId < 0 || tabId >= static_cast<int>(blockTables.size())) return;
    CreateList(*blockTables[static_cast<std::size_t>(tabId)]);
}

void NewUIPopupBlockList::CreateList(const GameBlockTable& blockTable) {
    pool->Clear();
    // The loop takes a reference because the row keeps the address: it must point into the table,
    // not at a copy that dies with the iteration.
    for (const GameBlockTable::BlockTableGroupData& group : blockTable.BlockTableGroups)
        pool->Pop(PoolItemData(&group));
}

void NewUIItemBlockList::Describe(Schema<NewUIItemBlockList>& schema) {
    schema.Required("lockPanel", &NewUIItemBlockList::lockPanel);
    schema.Field("lockText", &NewUIItemBlockList::lockText);
    schema.Required("needDescriptionText", &NewUIItemBlockList::needDescriptionText);
    schema.Required("unlockPanel", &NewUIItemBlockList::unlockPanel);
    schema.Required("bgEffect", &NewUIItemBlockList::bgEffect);
    schema.Required("groupNumber", &NewUIItemBlockList::groupNumber);
    schema.Required("nameText", &NewUIItemBlockList::nameText);
    schema.Required("iconImage", &NewUIItemBlockList::iconImage);
    schema.Required("iconEffect", &NewUIItemBlockList::iconEffect);
    schema.Required("descriptionText", &NewUIItemBlockList::descriptionText);
    schema.Required("amountText", &NewUIItemBlockList::amountText);
    schema.Required("purchaseButton", &NewUIItemBlockList::purchaseButton);
    schema.Field("textMaterialOff", &NewUIItemBlockList::textMaterialOff);
    schema.Field("nameTextMaterialOn", &NewUIItemBlockList::nameTextMaterialOn);
    schema.Field("descriptionTextMaterialOn", &NewUIItemBlockList::descriptionTextMaterialOn);
}

// Init comes first, as it chooses the currentBlock whose currency is read below. Unsubscribe then
// drops the currency of an earlier waking, so a row woken twice does not go on listening to the
// old one.
void NewUIItemBlockList::WakeUp() {
    Init();
    Unsubscribe();
    followed = currentBlock->Block->BlockCost.Currency;
    if (followed) followed->OnCurrencyChanged.Subscribe(this, &NewUIItemBlockList::CurrencyChanged);
}

void NewUIItemBlockList::Unsubscribe() {
    if (followed) followed->OnCurrencyChanged.Unsubscribe(this, &NewUIItemBlockList::CurrencyChanged);
    // With the pointer cleared, a repeated call does nothing, as when WakeUp follows Sleep.
    followed = nullptr;
}

void NewUIItemBlockList::CurrencyChanged(const std::string&) {
    // Only the button depends on the balance.
    purchaseButton->Initialize(this);
}

// Chooses the block and redraws the whole row from it. Both panels go off first, so that a reused
// row does not keep the look of its previous block.
void NewUIItemBlockList::Init() {
    lockPanel->SetActive(false);
    unlockPanel->SetActive(false);

    int owned = 0;
    currentBlock = nullptr;
    // The loop goes on after the first block not owned, because the count needs the whole group.
    // If the first and third of three are owned, the row shows the second with "2/3".
    for (const GameBlockTable::BlockTableData& entry : data->BlockTables) {
        if (entry.Block->HasEntry()) {
            ++owned;
        } else if (!currentBlock) {
            currentBlock = &entry;
        }
    }
    // With all blocks owned the last one stands in, so three of three shows the third with "3/3".
    // The group must not be empty, since back() needs an element.
    if (!currentBlock) currentBlock = &data->BlockTables.back();
    const GameBlock& block = *currentBlock->Block;

    groupNumber->GroupNember(block.GroupNumber);
    groupNumber->Owner().SetActive(block.UseGroup);

    nameText->SetText("<scale=0.9>" + Localization::Translate(block.entryDisplayName) + "</scale>");
    iconImage->SetSprite(block.entryIcon);
    descriptionText->SetText("<scale=0.9>" + Localization::Translate(block.entryDescription) + "</scale>");
    amountText->SetText(fmt::format("{0}/{1}", owned, data->BlockTables.size()));

    std::string target;
    // A required block still missing is named first; once it is owned, the area takes its place if
    // one is required. With neither, the target stays empty.
    if (block.UseOpenRequirement && !block.OpenRequirementBlock->HasEntry()) {
        target = Localization::Translate(block.OpenRequirementBlock->entryDisplayName);
    } else if (block.UseOpenRequirementOpenArea) {
        target = Localization::Translate(block.OpenRequirementOpenArea->entryDisplayName);
    }
    needDescriptionText->SetTerm("F_Need", {{"TARGET", target}});

    CardLook{*nameText,          *descriptionText,          bgEffect,       iconEffect, *unlockPanel, *lockPanel,
             nameTextMaterialOn, descriptionTextMaterialOn, textMaterialOff}
        .Show(block.Unlocked());

    // The button's callbacks read currentBlock, so it is set up only after the block is chosen.
    purchaseButton->Initialize(this);
}

bool NewUIItemBlockList::GetEnabled() {
    // Answers for the balance alone; ownership is reported by GetPurchased.
    const GameBlock& block = *currentBlock->Block;
    return UserManager::Instance->IsEnoughCurrency(block.BlockCost.Currency->ID, block.BlockCost.Amount);
}

bool NewUIItemBlockList::GetPurchased() {
    return currentBlock->Block->HasEntry();
}

void NewUIItemBlockList::SetCost(Image& icon, Text& text) {
    const GameBlock& block = *currentBlock->Block;
    // Ownership is tested before Free, so an owned free block shows no text instead of "Free".
    if (block.HasEntry()) {
        icon.Owner().SetActive(false);
        text.SetText("");
    } else if (block.BlockCost.Free) {
        icon.Owner().SetActive(false);
        text.SetTerm("Free");
    } else {
        // The icon is switched on again because an earlier call may have hidden it.
        icon.Owner().SetActive(true);
        icon.SetSprite(block.BlockCost.Currency->IconTemplate->IconM);
        text.SetText(CustomValueManager::Instance->Parse(block.BlockCost.Amount));
    }
}

void NewUIItemBlockList::Buy() {
    // The row is not chosen anew here: currentBlock stays on this block until the next WakeUp runs
    // Init.
    currentBlock->Block->Buy();
}
