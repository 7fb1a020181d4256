/*
 * Holds the buttons of a block's menu: a shared base that deals with pooling and clicks, and kinds
 * that differ in their Action. The menu gives a button its block through Init, then switches it on
 * with Pop; Push turns it off and marks it free for another block. Click runs the Action and then
 * raises OverlayMenuClicked, on which the menu closes. Level and Room also set their looks in Init
 * from the block's state, while the popups for the present, Tobbo and Yarrel draw on settings
 * objects instead.
 */
#include "ui/overlay/UIOverlayMenu.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/events/GameEvents.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "ui/alerts/TextAlertEvents.h"
#include "ui/bless/BlessOffer.h"
#include "ui/blocks/UIPopupBlockManagement.h"
#include "ui/popup/PopupManager.h"
#include "world/blocks/GameBuilderBlockSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderFlyingTobboSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

void UIOverlayMenu::Describe(Schema<UIOverlayMenu>& schema) {
    schema.Method("Click", &UIOverlayMenu::Click);
}

void UIOverlayMenu::OnCreate() {
    // The object may have no Button of its own; Click is also registered by name in the schema.
    button = Owner().Get<Button>();
    if (button) button->onClick.Subscribe(this, &UIOverlayMenu::Click);
}

void UIOverlayMenu::Init(GameBlock* newBlock) {
    // The block is stored first, because the Init without parameters reads it.
    block = newBlock;
    Init();
}

void UIOverlayMenu::Click() {
    Action();
    // Raised whatever the Action did, so a tap that was refused or had no effect closes the menu
    // too. It comes last, so the Action runs while the button is still shown.
    GameEvents::OverlayMenuClicked();
}

void UIOverlayMenu::Pop(Object& parent) {
    inPool = false;
    // Keep::Local preserves the button's local placement under the new parent, not its place on
    // the screen.
    Owner().SetParent(&parent, Keep::Local);
    Owner().SetActive(true);
}

void UIOverlayMenu::Push(Object& parent) {
    Owner().SetParent(&parent, Keep::Local);
    Owner().SetActive(false);
    // From here on the menu's search may hand this button to another block.
    inPool = true;
}

void UIOverlayMenuShowPopup::Describe(Schema<UIOverlayMenuShowPopup>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("popupType", &UIOverlayMenuShowPopup::popupType);
}

void UIOverlayMenuShowPopup::Action() {
    if (PopupManager::Instance) PopupManager::Instance->Show(popupType);
}

void UIOverlayMenuBlockCustomer::Action() {
    if (block && PopupManager::Instance) PopupManager::Instance->ShowCustomer(block->Customer);
}

void UIOverlayMenuLevel::Describe(Schema<UIOverlayMenuLevel>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("levelText", &UIOverlayMenuLevel::levelText);
    schema.Field("blockSettings", &UIOverlayMenuLevel::blockSettings);
}

// Upgrades are followed while the button is on. Init has run before Pop enables it, so the block
// is already known here.
void UIOverlayMenuLevel::OnEnable() {
    if (blockSettings) blockSettings->OnBlockUpgraded.Subscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
    if (block) block->OnBlockUpgraded.Subscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
}

void UIOverlayMenuLevel::OnDisable() {
    if (blockSettings) blockSettings->OnBlockUpgraded.Unsubscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
    if (block) block->OnBlockUpgraded.Unsubscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
}

void UIOverlayMenuLevel::Init() {
    if (!block) return;
    // Until the block settings relay every block's upgrade, the button hears its own block too.
    if (watched && watched != block) watched->OnBlockUpgraded.Unsubscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
    watched = block;
    block->OnBlockUpgraded.Subscribe(this, &UIOverlayMenuLevel::BlockUpgraded);
    // The line break puts the level under the letters: level 12 reads "Lv" with "12" below it.
    levelText->SetText(fmt::format("Lv\n{}", block->Entry().level));
}

void UIOverlayMenuLevel::BlockUpgraded(GameBlock& upgraded, int /*before*/, int /*after*/) {
    // The settings' event can concern another block, so the IDs are compared. A match runs Init
    // again, which writes the new level.
    if (block && upgraded.ID == block->ID) Init();
}

void UIOverlayMenuLevel::Action() {
    if (block && PopupManager::Instance) PopupManager::Instance->ShowBlockManagement(block->ID);
}

void UIOverlayMenuRoom::Describe(Schema<UIOverlayMenuRoom>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("image", &UIOverlayMenuRoom::image);
    schema.Field("colorNormal", &UIOverlayMenuRoom::colorNormal);
    schema.Field("colorLock", &UIOverlayMenuRoom::colorLock);
    schema.Field("lockImage", &UIOverlayMenuRoom::lockImage);
}

bool UIOverlayMenuRoom::Locked() const {
    // Locked takes all three: a block, a room with a requirement, and that requirement not yet
    // met. A room without a requirement counts as open whatever UnlockedRoom says.
    return block && block->UseRoomOpenRequirement && !block->UnlockedRoom();
}

void UIOverlayMenuRoom::Init() {
    // The looks are set from the lock state at this moment and stay until the next Init.
    const bool locked = Locked();
    image->color = locked ? colorLock : colorNormal;
    if (lockImage) lockImage->SetActive(locked);
    // The door sounds only when it opens; a locked one answers with the refusal.
    if (Button* own = OwnButton()) own->silent = locked;
}

void UIOverlayMenuRoom::Action() {
    if (!block) return;
    // Asked again rather than kept from Init, so that a room unlocked while the menu is up can be
    // entered even though its button still looks locked.
    if (Locked()) {
        const GameBlock* needed = block->RoomOpenRequirementBlock;
        // If no required block is set, the reason is shown with an empty name in place of the
        // target.
        const std::string name = needed ? Localization::Translate(needed->entryDisplayName) : std::string();
        if (Button* own = OwnButton()) own->Refuse();
        TextAlertEvents::ShowReason(Localization::Translate("F_Need", {{"TARGET", name}}));
        return;
    }
    block->EnterRoom();
}

namespace {

// A missing template and a template without IconL both lead to the item's entryIcon. Without an
// item the result is null, so the popup gets no reward icon.
Sprite* LargeIcon(const GameItem* item) {
    if (!item) return nullptr;
    return item->IconTemplate && item->IconTemplate->IconL ? item->IconTemplate->IconL : item->entryIcon;
}

}  // namespace

void UIOverlayMenuBless::Describe(Schema<UIOverlayMenuBless>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("idolYarrelSettings", &UIOverlayMenuBless::idolYarrelSettings);
    schema.Required("tvHouseSettings", &UIOverlayMenuBless::tvHouseSettings);
}

void UIOverlayMenuBless::Action() {
    // The schema requires both settings, so they are dereferenced without a test. The block is not
    // used: the offer depends on these two alone.
    BlessOffer::Show(*idolYarrelSettings, *tvHouseSettings);
}

void UIOverlayMenuPimsyPresent::Describe(Schema<UIOverlayMenuPimsyPresent>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("pimsyPresentSettings", &UIOverlayMenuPimsyPresent::pimsyPresentSettings);
}

void UIOverlayMenuPimsyPresent::Action() {
    if (!PopupManager::Instance) return;
    // The tap only describes the present and grants nothing. Texts and amount are fetched on each
    // tap, so they match the language and the reward of that moment.
    PopupManager::Instance->ShowBlockInfo({.title = Localization::Translate("PimsyPresentTitle"),
                                           .subTitle = Localization::Translate("PimsyPresentSubTitle"),
                                           .infoSprite = pimsyPresentSettings->BlockInfoSprite,
                                           .message = Localization::Translate("PimsyPresentMessage"),
                                           .rewardIcon = LargeIcon(pimsyPresentSettings->RewardItem),
                                           .rewardAmount = pimsyPresentSettings->PrintRewardAmount()});
}

void UIOverlayMenuFlyingTobbo::Describe(Schema<UIOverlayMenuFlyingTobbo>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("flyingTobboSettings", &UIOverlayMenuFlyingTobbo::flyingTobboSettings);
}

void UIOverlayMenuFlyingTobbo::Action() {
    if (!PopupManager::Instance) return;
    // Filled like the present's popup, but from this visitor's settings. Both take their icon
    // through LargeIcon, so an item without a large icon still shows its entryIcon.
    PopupManager::Instance->ShowBlockInfo({.title = Localization::Translate("FlyingTobboTitle"),
                                           .subTitle = Localization::Translate("FlyingTobboSubTitle"),
                                           .infoSprite = flyingTobboSettings->BlockInfoSprite,
                                           .message = Localization::Translate("FlyingTobboMessage"),
                                           .rewardIcon = LargeIcon(flyingTobboSettings->RewardItem),
                                           .rewardAmount = flyingTobboSettings->PrintRewardAmount()});
}

void UIOverlayMenuIdolYarrel::Describe(Schema<UIOverlayMenuIdolYarrel>& schema) {
    schema.Extends<UIOverlayMenu>();
    schema.Required("idolYarrelSettings", &UIOverlayMenuIdolYarrel::idolYarrelSettings);
}

void UIOverlayMenuIdolYarrel::Action() {
    if (!PopupManager::Instance) return;
    // No reward icon or amount is named here, so these two fields keep their defaults. What the
    // player gains is told within the message, through its VALUE.
    PopupManager::Instance->ShowBlockInfo(
        {.title = Localization::Translate("IdolYarrelTitle"),
         .subTitle = Localization::Translate("IdolYarrelSubTitle"),
         .infoSprite = idolYarrelSettings->BlockInfoSprite,
         // The raise a blessed wig really gets, as a player writes it.
         .message = Localization::Translate("IdolYarrelMessage",
                                            {{"VALUE", fmt::format("{}", idolYarrelSettings->BlessValue)}})});
}
