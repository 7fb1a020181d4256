/*
 * Fills the hooks through which the town reaches the user interface, so the town code can call
 * them without including these managers. Most hooks pass the request on to a manager's shared
 * instance, while the block mark is made here from a template.
 */
#include "ui/town/TownScreenHooks.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/customers/BlockCustomerCompleteOverlay.h"
#include "ui/displays/GameBuilderUISettings.h"
#include "ui/displays/GameUIManager.h"
#include "ui/markers/ActiveNotiManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/rooting/ItemRootingManager.h"
#include "world/screen/TownScreen.h"

namespace {

void BlockCustomerCompleteOverlayOn(Object& blockVisual, GameBlock& block) {
    Template* mark = GameDatabase::Instance->UISettings().BlockCustomerCompleteOverlayTemplate;
    // Without a template in the settings, blocks simply get no mark.
    if (!mark) return;
    // Made as a child of the block's visual, so the position below is relative to the block. A
    // collider of 4 by 3 with a vertical offset of 1.5 gives x = 1.28 and y = 1.5 + 1.5 - 0.7 =
    // 2.3.
    Object& made = mark->Instantiate(&blockVisual);
    // At the block's upper right, clear of its production bar and of the menus over its middle.
    made.SetLocalPosition(
        Vec3(block.ColliderSize.x * 0.32f, block.ColliderOffset.y + block.ColliderSize.y * 0.5f - 0.7f, 0));
    // Inactive children are searched too, so a mark whose overlay starts switched off is still
    // tied to its block.
    if (auto* overlay = made.GetInChildren<BlockCustomerCompleteOverlay>(Inactive::Include)) overlay->Init(block);
}

}  // namespace

void SetTownScreenHooks() {
    // Replaces the whole set of hooks at once. Managers are looked up at each call, not now, so
    // this may run before they exist; a request made without its manager is dropped, and
    // addActiveNoti then returns null, which its caller must accept.
    TownScreen::hooks = {
        .allHide =
            [] {
                if (GameUIManager::Instance) GameUIManager::Instance->AllHide();
            },
        .allShow =
            [] {
                if (GameUIManager::Instance) GameUIManager::Instance->AllShow();
            },
        .itemRootingFromWorld =
            [](Vec3 worldPosition, int itemId) {
                if (ItemRootingManager::Instance)
                    ItemRootingManager::Instance->ItemRootingFromWorld(worldPosition, itemId);
            },
        .addActiveNoti = [](const std::string& key) -> IActiveNoti* {
            return ActiveNotiManager::Instance ? ActiveNotiManager::Instance->Add(key) : nullptr;
        },
        .blockCustomerCompleteOverlay = BlockCustomerCompleteOverlayOn,
        .showRoomTheme =
            [](GameRoom& room) {
                if (PopupManager::Instance) PopupManager::Instance->ShowRoomTheme(room);
            },
        .showRoomCharacter =
            [](GameRoom& room) {
                if (PopupManager::Instance) PopupManager::Instance->ShowRoomCharacter(room);
            },
        .showRoomDecoration =
            [](GameRoomTheme& theme) {
                if (PopupManager::Instance) PopupManager::Instance->ShowRoomDecoration(theme);
            },
    };
}
