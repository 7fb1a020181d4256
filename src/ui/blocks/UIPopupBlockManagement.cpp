/*
 * Drives the upgrade popup of a block, an information popup, and a pooled list of stats. The two
 * PopupManager methods hand each popup its data, which must be in place before Init draws from it.
 * In the upgrade popup the purchase button works through GetEnabled, GetPurchased, SetCost and
 * Buy, and a successful purchase redraws everything. The stat rows look after themselves: each
 * redraws on its stat's change event between WakeUp and Sleep.
 */
#include "ui/blocks/UIPopupBlockManagement.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "ui/popup/PopupManager.h"

namespace {

// Wraps a text in a rich-text tag that draws it at 0.9 of its size. The text goes in unescaped, so
// tags inside it still count.
std::string Scaled(const std::string& text) {
    return "<scale=0.9>" + text + "</scale>";
}

// A stat without an icon template falls back to its own entry icon.
Sprite* SmallIcon(const GameStat& stat) {
    return stat.IconTemplate ? stat.IconTemplate->IconS : stat.entryIcon;
}

}  // namespace

void PopupManager::ShowBlockManagement(int blockId) {
    // The lambda holds blockId by reference, so it has to run before this method returns.
    Show<UIPopupBlockManagement>(PopupType::BlockManagement, [&](auto& popup) { popup.BlockId(blockId); });
}

void PopupManager::ShowBlockInfo(const BlockInfoData& data) {
    Show<UIPopupBlockInfo>(PopupType::BlockInfo, [&](auto& popup) { popup.BlockInfoData(data); });
}

void UIPopupBlockManagement::Describe(Schema<UIPopupBlockManagement>& schema) {
    schema.Required("nameText", &UIPopupBlockManagement::nameText);
    schema.Required("iconImage", &UIPopupBlockManagement::iconImage);
    schema.Required("levelText", &UIPopupBlockManagement::levelText);
    schema.Required("descriptionText", &UIPopupBlockManagement::descriptionText);
    schema.Required("currentIncreaseImage", &UIPopupBlockManagement::currentIncreaseImage);
    schema.Required("currentIncreaseText", &UIPopupBlockManagement::currentIncreaseText);
    schema.Required("nextIncreaseImage", &UIPopupBlockManagement::nextIncreaseImage);
    schema.Required("nextIncreaseText", &UIPopupBlockManagement::nextIncreaseText);
    schema.Required("purchaseButton", &UIPopupBlockManagement::purchaseButton);
    schema.Method("Init", &UIPopupBlockManagement::Init);
}

void UIPopupBlockManagement::Init() {
    // The address of the database's block is kept, not a copy, so later reads see its current
    // level. The other methods use this pointer unchecked, so Init must run before them.
    block = &GameDatabase::Instance->Blocks().Get(blockId);
    SetUI();
}

// Reads every value from the block again, which lets Buy call it after an upgrade to refresh
// level, stat values and price together.
void UIPopupBlockManagement::SetUI() {
    const GameStat& stat = *block->BlockUpgrade.Stat;
    nameText->SetText(Scaled(Localization::Translate(block->entryDisplayName)));
    iconImage->SetSprite(block->entryIcon);
    levelText->SetText(Scaled(fmt::format("Lv.{0}", block->Entry().level)));
    descriptionText->SetText(Scaled(Localization::Translate(stat.entryDisplayName)));
    currentIncreaseImage->SetSprite(SmallIcon(stat));
    nextIncreaseImage->SetSprite(SmallIcon(stat));
    currentIncreaseText->SetText(Scaled(CustomValueManager::Instance->Parse(block->StatValue())));
    nextIncreaseText->SetText(Scaled(CustomValueManager::Instance->Parse(block->NextStatValue())));
    // Set up again on each redraw, so that the button takes in the new price and whether the
    // maximum is reached.
    purchaseButton->Initialize(this);
}

bool UIPopupBlockManagement::GetEnabled() {
    // Checks the same currency and amount that SetCost prints; change the two together, or the
    // button disagrees with its price.
    return UserManager::Instance->IsEnoughCurrency(block->BlockUpgrade.CostCurrency->ID, block->UpgradeCost());
}

bool UIPopupBlockManagement::GetPurchased() {
    // An upgrade can be bought repeatedly, so it counts as purchased only at the maximum level.
    return block->IsMaxLevel();
}

void UIPopupBlockManagement::SetCost(Image& icon, Text& text) {
    icon.SetSprite(block->BlockUpgrade.CostCurrency->IconTemplate->IconM);
    text.SetText(CustomValueManager::Instance->Parse(block->UpgradeCost()));
}

void UIPopupBlockManagement::Buy() {
    // A refused upgrade leaves the popup as drawn. If the level goes from 3 to 4, the redraw turns
    // "Lv.3" into "Lv.4".
    if (block->Upgrade()) SetUI();
}

void UIPopupBlockInfo::Describe(Schema<UIPopupBlockInfo>& schema) {
    schema.Required("titleText", &UIPopupBlockInfo::titleText);
    schema.Required("subTitleText", &UIPopupBlockInfo::subTitleText);
    schema.Required("infoImage", &UIPopupBlockInfo::infoImage);
    schema.Required("messageText", &UIPopupBlockInfo::messageText);
    schema.Required("rewardPanel", &UIPopupBlockInfo::rewardPanel);
    schema.Required("rewardIconImage", &UIPopupBlockInfo::rewardIconImage);
    schema.Required("rewardAmountText", &UIPopupBlockInfo::rewardAmountText);
    schema.Method("Init", &UIPopupBlockInfo::Init);
}

// The texts are shown as they arrive, without translation, so whoever fills the data must
// translate them first.
void UIPopupBlockInfo::SetUI() {
    SetTitle(blockInfoData.title);
    SetSubTitle(blockInfoData.subTitle);
    SetInfoImage(blockInfoData.infoSprite);
    SetMessage(blockInfoData.message);
    SetReward(blockInfoData.rewardIcon, blockInfoData.rewardAmount);
}

void UIPopupBlockInfo::SetTitle(const std::string& text) {
    titleText->SetText(text);
}

void UIPopupBlockInfo::SetSubTitle(const std::string& text) {
    subTitleText->SetText(text);
}

void UIPopupBlockInfo::SetInfoImage(Sprite* sprite) {
    infoImage->SetSprite(sprite);
}

void UIPopupBlockInfo::SetMessage(const std::string& text) {
    messageText->SetText(text);
}

void UIPopupBlockInfo::SetReward(Sprite* rewardIcon, const std::string& rewardAmount) {
    // The icon alone decides whether there is a reward: without one the panel is hidden even if an
    // amount was given.
    rewardPanel->SetActive(rewardIcon != nullptr);
    if (!rewardIcon) return;
    rewardIconImage->SetSprite(rewardIcon);
    rewardAmountText->SetText(Scaled(rewardAmount));
}

void StatDisplay::Describe(Schema<StatDisplay>& schema) {
    schema.Required("pool", &StatDisplay::pool);
    schema.Method("Init", &StatDisplay::Init);
}

// Clearing the pool first keeps a second Init from doubling the rows. Each stat is initialised
// before its row is popped, because a row prints the stat's value as soon as it wakes.
void StatDisplay::Init() {
    pool->Clear();
    for (GameStat* stat : GameDatabase::Instance->Stats()) {
        stat->Init();
        pool->Pop(PoolItemData(stat));
    }
}

void UIItemStat::Describe(Schema<UIItemStat>& schema) {
    schema.Required("nameText", &UIItemStat::nameText);
    schema.Required("valueText", &UIItemStat::valueText);
}

void UIItemStat::WakeUp() {
    // Draws at once, since the event only brings later changes.
    StatChanged();
    // Removing the handler before adding it leaves a single subscription when the row wakes twice
    // for the same stat.
    stat->OnStatChanged.Unsubscribe(this, &UIItemStat::StatChanged);
    stat->OnStatChanged.Subscribe(this, &UIItemStat::StatChanged);
}

void UIItemStat::Sleep() {
    // A row put to sleep before it was given a stat has nothing to unsubscribe from.
    if (stat) stat->OnStatChanged.Unsubscribe(this, &UIItemStat::StatChanged);
}

void UIItemStat::StatChanged() {
    // The entry's own name, or the last step of its path where the content gives it none.
    nameText->SetText(stat->entryName.empty() ? std::string(stat->Name()) : stat->entryName);
    valueText->SetText(stat->PrintTotalValue());
}
