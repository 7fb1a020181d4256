/*
 * Shows or hides guide pointers by working out, from configured lists, the next block to buy or
 * product to upgrade. News of blocks, currencies, products, tabs and locks reaches a handler that
 * judges the state anew and switches the pointer's root object. The block guides share NextBlock
 * to choose their block and follow the currencies their blocks cost. Subscriptions made on
 * enabling are dropped on disabling, while those of the lock pointer last from creation to
 * destruction.
 */
#include "tutorial/guides/GuideTriggers.h"

#include <fmt/core.h>

#include <algorithm>

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockTable.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "tutorial/guides/GuideEvents.h"
#include "ui/blocks/NewUIPopupBlockList.h"
#include "ui/hair/UIPopupHairList.h"
#include "ui/tabs/UITabController.h"
#include "world/areas/Unopen.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"

namespace {

void Show(const Handle<Object>& root, bool on) {
    if (root) root->SetActive(on);
}

// Null both when the handle is empty and when the controller gives no such tab, so callers need to
// test only the result.
Object* TabObject(const Handle<UITabController>& tabs, int tabId) {
    UIVerticalTab* tab = tabs ? tabs->GetTab(tabId) : nullptr;
    return tab ? &tab->Owner() : nullptr;
}

// Follows the currencies that the blocks cost, each once, with the receiver's handler; null unsubscribes them all.
template <class T>
void FollowCosts(T& receiver, void (T::*handler)(), std::set<GameCurrency*>& followed,
                 const std::vector<GameBlock*>* blocks) {
    // The old subscriptions go first, so calling this twice in a row leaves no doubles. It works
    // from the remembered set and not from the blocks, so exactly what was subscribed is let go.
    for (GameCurrency* currency : followed) currency->OnCurrencyChanged.Unsubscribe(&receiver, handler);
    followed.clear();
    if (!blocks) return;
    for (const GameBlock* block : *blocks) {
        // The set drops repeats: ten blocks that cost the same currency leave one entry, and the
        // handler runs once for each change and not ten times.
        if (block && block->BlockCost.Currency) followed.insert(block->BlockCost.Currency);
    }
    for (GameCurrency* currency : followed) currency->OnCurrencyChanged.Subscribe(&receiver, handler);
}

}  // namespace

void CheckGuideBlocks(const ContentCheck& check, const std::vector<GameBlock*>& blocks) {
    // A block outside the database's table cannot be found by its ID once the guide asks after it.
    const std::vector<GameBlock*> table = Assets::InFolder<GameBlock>(GameDatabase::TableFolder("Blocks"));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const GameBlock* block = blocks[i];
        if (!block) continue;
        if (std::ranges::find(table, block) == table.end()) {
            check.Error("blocks", fmt::format("\"{}\" is not a block of the database", block->Path()));
            continue;
        }
        // Only the first block not owned counts, so one that waits for a later one would hold the guide back.
        std::vector<const GameBlock*> needs;
        // A block can depend on another directly or through an open area that itself requires a
        // block. Each way counts only with its switch on and its references set.
        if (block->UseOpenRequirement && block->OpenRequirementBlock) needs.push_back(block->OpenRequirementBlock);
        if (block->UseOpenRequirementOpenArea && block->OpenRequirementOpenArea &&
            block->OpenRequirementOpenArea->RequirementBlock) {
            needs.push_back(block->OpenRequirementOpenArea->RequirementBlock);
        }
        for (const GameBlock* need : needs) {
            // The search starts one past the block itself. In a list A, B where A needs B, i = 0
            // searches from index 1 and finds B, an error. In the list B, A the search for A
            // starts at the end and finds nothing. A needed block that is not in the list passes
            // too.
            if (std::find(blocks.begin() + static_cast<std::ptrdiff_t>(i) + 1, blocks.end(), need) != blocks.end()) {
                check.Error("blocks", fmt::format("\"{}\" can be bought only once \"{}\" stands, which comes after it",
                                                  block->Path(), need->Path()));
            }
        }
    }
}

GameBlock* NextBlock(const std::vector<GameBlock*>& blocks) {
    // Null entries are passed over. With A owned, B not owned and C owned the answer is B; an
    // empty list or one wholly owned gives null.
    const auto next = std::ranges::find_if(blocks, [](const GameBlock* block) { return block && !block->HasEntry(); });
    return next != blocks.end() ? *next : nullptr;
}

void GameGuideManager::Describe(Schema<GameGuideManager>& schema) {
    schema.Required("root", &GameGuideManager::root);
    schema.Method("ActiveGuide", &GameGuideManager::ActiveGuide);
}

void GameGuideManager::ActiveGuide(bool enable) {
    Show(root, enable);
}

// ---- GuideBlockTrigger

void GuideBlockTrigger::Check(ContentCheck& check) const {
    CheckGuideBlocks(check, blocks);
}

void GuideBlockTrigger::Describe(Schema<GuideBlockTrigger>& schema) {
    schema.Required("root", &GuideBlockTrigger::root);
    schema.Required("blocks", &GuideBlockTrigger::blocks);
}

void GuideBlockTrigger::OnEnable() {
    Subscribe(true);
    // Sets the root from the present state; without this it would keep its last setting until a
    // block or currency event came.
    Evaluate();
}

void GuideBlockTrigger::OnDisable() {
    Subscribe(false);
}

void GuideBlockTrigger::Subscribe(bool on) {
    // Each currency once, however many blocks of the list cost it.
    for (GameCurrency* currency : checkCurrency) {
        currency->OnCurrencyChanged.Unsubscribe(this, &GuideBlockTrigger::CurrencyChanged);
    }
    checkCurrency.clear();
    for (GameBlock* block : blocks) {
        if (!block) continue;
        // Unsubscribing first, whether switching on or off, lets this be called repeatedly, and a
        // block listed twice still ends with one subscription.
        block->OnBlockAdded.Unsubscribe(this, &GuideBlockTrigger::BlockAdded);
        if (!on) continue;
        block->OnBlockAdded.Subscribe(this, &GuideBlockTrigger::BlockAdded);
        if (block->BlockCost.Currency) checkCurrency.insert(block->BlockCost.Currency);
    }
    for (GameCurrency* currency : checkCurrency) {
        currency->OnCurrencyChanged.Subscribe(this, &GuideBlockTrigger::CurrencyChanged);
    }
}

namespace {

// Whether the saved progress is there to be read; before it, as in a scene started before the boot, a guide knows
// nothing and stays hidden.
bool ProgressBound() {
    return UserManager::Instance && UserManager::Instance->IsInitialized();
}

}  // namespace

void GuideBlockTrigger::Evaluate() {
    if (!ProgressBound()) return Show(root, false);
    const GameBlock* next = NextBlock(blocks);
    // A next block that cannot be bought hides the pointer. Later blocks are not tried, even if
    // one of them is affordable, because the list sets the order.
    Show(root, next && next->Buyable());
}

// ---- GuideBuildBlockTabTrigger

void GuideBuildBlockTabTrigger::Check(ContentCheck& check) const {
    CheckGuideBlocks(check, blocks);
}

void GuideBuildBlockTabTrigger::Describe(Schema<GuideBuildBlockTabTrigger>& schema) {
    schema.Required("root", &GuideBuildBlockTabTrigger::root);
    schema.Required("blocks", &GuideBuildBlockTabTrigger::blocks);
    schema.Required("tabController", &GuideBuildBlockTabTrigger::tabController);
}

void GuideBuildBlockTabTrigger::OnEnable() {
    if (tabController) tabController->OnTabSelected().Subscribe(this, &GuideBuildBlockTabTrigger::TabSelected);
    FollowCosts(*this, &GuideBuildBlockTabTrigger::CurrencyChanged, checkCurrency, &blocks);
}

void GuideBuildBlockTabTrigger::OnDisable() {
    if (tabController) tabController->OnTabSelected().Unsubscribe(this, &GuideBuildBlockTabTrigger::TabSelected);
    FollowCosts(*this, &GuideBuildBlockTabTrigger::CurrencyChanged, checkCurrency, nullptr);
    // Back to no tab, so that after the next enabling a currency change does nothing until a tab
    // is selected.
    selectedTab = -1;
}

void GuideBuildBlockTabTrigger::CurrencyChanged() {
    // Replays the last selection, so the new balance is judged against the same chosen tab.
    if (selectedTab >= 0) TabSelected(selectedTab);
}

void GuideBuildBlockTabTrigger::TabSelected(int tabId) {
    selectedTab = tabId;
    // Hidden and without a target from the start, so each early return below leaves the pointer
    // off and gives LateUpdate nothing to follow.
    Show(root, false);
    target = nullptr;
    const GameBlock* next = NextBlock(blocks);
    if (!next || !next->Buyable()) return;
    // A block's tab index is one below its type: type 3 belongs to tab 2. With tab 1 chosen the
    // pointer goes to tab 2; with tab 2 chosen it stays hidden.
    const int tabOfBlock = static_cast<int>(next->Type) - 1;
    if (tabOfBlock == tabId) return;
    // A tab that is not there leaves the pointer hidden.
    target = TabObject(tabController, tabOfBlock);
    if (!target) return;
    Owner().SetPosition(target->Position());
    Show(root, true);
}

void GuideBuildBlockTabTrigger::LateUpdate() {
    // Placed again on each late update, as the tab's object may move after the pointer was put
    // there.
    if (target) Owner().SetPosition(target->Position());
}

// ---- GuideBuildBlockTrigger

void GuideBuildBlockTrigger::Check(ContentCheck& check) const {
    CheckGuideBlocks(check, blocks);
}

void GuideBuildBlockTrigger::Describe(Schema<GuideBuildBlockTrigger>& schema) {
    schema.Required("root", &GuideBuildBlockTrigger::root);
    schema.Required("uiItemBlockList", &GuideBuildBlockTrigger::uiItemBlockList);
    schema.Required("blocks", &GuideBuildBlockTrigger::blocks);
}

void GuideBuildBlockTrigger::OnEnable() {
    FollowCosts(*this, &GuideBuildBlockTrigger::Evaluate, checkCurrency, &blocks);
    Evaluate();
}

void GuideBuildBlockTrigger::OnDisable() {
    FollowCosts(*this, &GuideBuildBlockTrigger::Evaluate, checkCurrency, nullptr);
}

void GuideBuildBlockTrigger::Evaluate() {
    // Hidden first, so a missing next block, one that cannot be bought or a row without data needs
    // no handling beyond the return below.
    Show(root, false);
    const GameBlock* next = NextBlock(blocks);
    const GameBlockTable::BlockTableGroupData* group = uiItemBlockList ? uiItemBlockList->Data() : nullptr;
    if (!next || !next->Buyable() || !group) return;
    // One match in the row's group is enough. Blocks are compared by ID and not by address, and
    // table rows without a block are skipped.
    const bool inGroup = std::ranges::any_of(group->BlockTables, [next](const GameBlockTable::BlockTableData& row) {
        return row.Block && row.Block->ID == next->ID;
    });
    Show(root, inGroup);
}

// ---- GuideUpgradeHairTrigger

void GuideUpgradeHairTrigger::Describe(Schema<GuideUpgradeHairTrigger>& schema) {
    schema.Required("root", &GuideUpgradeHairTrigger::root);
    schema.Required("uiItemHairList", &GuideUpgradeHairTrigger::uiItemHairList);
    schema.Required("hairs", &GuideUpgradeHairTrigger::hairs);
    schema.Field("maxLevel", &GuideUpgradeHairTrigger::maxLevel);
}

void GuideUpgradeHairTrigger::Check(ContentCheck& check) const {
    // Products start at level 1, so a lower limit never finds one.
    check.Require(maxLevel >= 1, "maxLevel", "it must be at least 1");
}

void GuideUpgradeHairTrigger::OnEnable() {
    for (GameHair* hair : hairs) {
        if (hair) hair->OnHairUpgraded.Subscribe(this, &GuideUpgradeHairTrigger::HairUpgraded);
    }
    Evaluate();
}

void GuideUpgradeHairTrigger::OnDisable() {
    for (GameHair* hair : hairs) {
        if (hair) hair->OnHairUpgraded.Unsubscribe(this, &GuideUpgradeHairTrigger::HairUpgraded);
    }
}

void GuideUpgradeHairTrigger::Evaluate() {
    Show(root, false);
    const auto candidate =
        std::ranges::find_if(hairs, [this](const GameHair* hair) { return hair && hair->Entry().level <= maxLevel; });
    // The search has settled on the first product at or below maxLevel, whether or not it can be
    // upgraded. With maxLevel 3 and levels 5, 2, 1 it is the second; if that one cannot be
    // upgraded now, the pointer stays hidden and the third is not tried.
    if (candidate == hairs.end()) return;
    const GameHair* shown = uiItemHairList ? uiItemHairList->Data() : nullptr;
    // The row must show the candidate itself, so among rows that share the same list the others
    // keep their pointers hidden.
    Show(root, (*candidate)->Upgradable() && shown && shown->ID == (*candidate)->ID);
}

// ---- GuideUpgradeHairTabTrigger

void GuideUpgradeHairTabTrigger::Describe(Schema<GuideUpgradeHairTabTrigger>& schema) {
    schema.Required("root", &GuideUpgradeHairTabTrigger::root);
    schema.Required("hairs", &GuideUpgradeHairTabTrigger::hairs);
    schema.Required("hairTypes", &GuideUpgradeHairTabTrigger::hairTypes);
    schema.Required("tabController", &GuideUpgradeHairTabTrigger::tabController);
}

void GuideUpgradeHairTabTrigger::OnEnable() {
    GuideEvents::OnHairTabClicked.Subscribe(this, &GuideUpgradeHairTabTrigger::HairTabClicked);
}

void GuideUpgradeHairTabTrigger::OnDisable() {
    GuideEvents::OnHairTabClicked.Unsubscribe(this, &GuideUpgradeHairTabTrigger::HairTabClicked);
}

void GuideUpgradeHairTabTrigger::HairTabClicked(int tabId) {
    Show(root, false);
    // The first product of the list that is still new and can be upgraded now.
    const auto candidate = std::ranges::find_if(
        hairs, [](const GameHair* hair) { return hair && hair->Entry().level == 1 && hair->Upgradable(); });
    // Here being upgradable is part of the search, unlike in GuideUpgradeHairTrigger: a level 1
    // product that cannot be upgraded is passed over and a later one may be found.
    if (candidate == hairs.end()) return;
    const auto type = std::ranges::find(hairTypes, (*candidate)->GameHairType);
    if (type == hairTypes.end()) return;
    // The place of a type in hairTypes serves as its tab's index, so that list must keep the order
    // of the tabs: a type at index 2 points at tab 2. A type missing from the list leaves the
    // pointer hidden.
    const int tabOfHair = static_cast<int>(type - hairTypes.begin());
    if (tabOfHair == tabId) return;
    Object* tab = TabObject(tabController, tabOfHair);
    if (!tab) return;
    Owner().SetPosition(tab->Position());
    Show(root, true);
}

// ---- GuideTreasureBoxFree

void GuideTreasureBoxFree::Describe(Schema<GuideTreasureBoxFree>& schema) {
    schema.Required("root", &GuideTreasureBoxFree::root);
    schema.Required("treasureBoxSettings", &GuideTreasureBoxFree::treasureBoxSettings);
}

void GuideTreasureBoxFree::OnEnable() {
    // ProgressBound comes first, so that the settings are not asked before the saved progress is
    // there.
    Show(root, ProgressBound() && treasureBoxSettings->IsFree());
}

// ---- GuideUnopenLockTrigger

void GuideUnopenLockTrigger::Describe(Schema<GuideUnopenLockTrigger>& schema) {
    schema.Required("root", &GuideUnopenLockTrigger::root);
    schema.Required("openArea", &GuideUnopenLockTrigger::openArea);
    schema.Required("unopenLock", &GuideUnopenLockTrigger::unopenLock);
}

void GuideUnopenLockTrigger::OnCreate() {
    if (!unopenLock) return;
    // Tied to creation and destruction and not to enabling, so news from the lock still sets the
    // root while this component is switched off. The handle is tested in OnDestroy as well, since
    // the lock may be gone by then.
    unopenLock->OnUnlock.Subscribe(this, &GuideUnopenLockTrigger::Unlocked);
    unopenLock->OnLock.Subscribe(this, &GuideUnopenLockTrigger::Locked);
}

void GuideUnopenLockTrigger::OnDestroy() {
    if (!unopenLock) return;
    unopenLock->OnUnlock.Unsubscribe(this, &GuideUnopenLockTrigger::Unlocked);
    unopenLock->OnLock.Unsubscribe(this, &GuideUnopenLockTrigger::Locked);
}

void GuideUnopenLockTrigger::Unlocked(int openAreaId) {
    // Shows only for this pointer's own area. An unlock that carries another area's ID, or an
    // openArea left null, hides the root.
    Show(root, openArea && openAreaId == openArea->ID);
}

void GuideUnopenLockTrigger::Locked() {
    Show(root, false);
}

// ---- Markers

void Guide::Describe(Schema<Guide>& schema) {
    schema.Field("type", &Guide::type);
}

void GuideTrigger::Describe(Schema<GuideTrigger>& schema) {
    schema.Field("type", &GuideTrigger::type);
}
