/*
 * Decides what a townsperson's previewed skin offers: to be worn, to be bought, or just a locked
 * notice. SkinEquipButtons::SetUI makes that choice again whenever the townsperson reports a skin
 * selected, changed or purchased. For the purchase button it creates a listener that looks up the
 * selected skin at each call, so price and state follow the preview. Buying goes through a yes or
 * no alert before PurchaseSkin is called.
 */
#include "ui/skins/SkinEquipButtons.h"

#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "ui/alerts/PopupAlertSetting.h"
#include "ui/popup/PopupManager.h"

bool NPCSkinPurchaseButtonListener::GetEnabled() {
    const GameSkin* skin = npc->SelectedSkin();
    if (!skin || !skin->UsePurchase) return false;
    // Enabled means the skin is for sale and the player has enough of its cost item. Without a
    // selection or a sale the answer is already no above.
    return GameItemManager::Parse(skin->SkinCost.Item, skin->SkinCost.Amount)->IsEnough();
}

bool NPCSkinPurchaseButtonListener::GetPurchased() {
    const GameSkin* skin = npc->SelectedSkin();
    return skin && skin->HasEntry();
}

void NPCSkinPurchaseButtonListener::SetCost(Image& icon, Text& text) {
    const GameSkin* skin = npc->SelectedSkin();
    // Returns with the icon and text as they were, since a skin that is not for sale has no price
    // to show.
    if (!skin || !skin->UsePurchase) return;
    const ItemValue cost = GameItemManager::Parse(skin->SkinCost.Item, skin->SkinCost.Amount);
    icon.SetSprite(cost->Icon());
    text.SetText(cost->PrintAmount());
}

void NPCSkinPurchaseButtonListener::Buy() {
    if (!PopupManager::Instance) return;
    PopupManager::Instance->ShowAlert({
        .message = Localization::Translate("BuyMessage"),
        .no = Localization::Translate("No"),
        .yes = Localization::Translate("Yes"),
        .yesEvent =
            [npc = npc] {
                // The selection is read again when Yes is pressed, so the skin bought is the one
                // selected at that moment. The lambda copies npc and not this, because SetUI
                // replaces the listener and it may be gone while the alert is open.
                if (GameSkin* skin = npc->SelectedSkin()) npc->PurchaseSkin(*skin);
            },
    });
}

void SkinEquipButtons::Describe(Schema<SkinEquipButtons>& schema) {
    schema.Required("lockPanel", &SkinEquipButtons::lockPanel);
    schema.Field("needDescriptionText", &SkinEquipButtons::needDescriptionText);
    schema.Required("equipButton", &SkinEquipButtons::equipButton);
    schema.Required("purchaseButton", &SkinEquipButtons::purchaseButton);
}

void SkinEquipButtons::OnCreate() {
    if (Button* equip = equipButton) equip->onClick.Subscribe(this, &SkinEquipButtons::EquipSkin);
}

void SkinEquipButtons::Init(GameNPC& newNpc) {
    // Dropping the old handlers first also covers a second Init with the same townsperson, which
    // would otherwise run SetUI twice per event.
    Leave();
    npc = &newNpc;
    SetUI();
    npc->OnNPCSkinSelected.Subscribe(this, &SkinEquipButtons::SkinEvent);
    npc->OnNPCSkinChanged.Subscribe(this, &SkinEquipButtons::SkinEvent);
    npc->OnNPCSkinPurchased.Subscribe(this, &SkinEquipButtons::SkinEvent);
}

void SkinEquipButtons::Leave() {
    if (!npc) return;
    npc->OnNPCSkinSelected.Unsubscribe(this, &SkinEquipButtons::SkinEvent);
    npc->OnNPCSkinChanged.Unsubscribe(this, &SkinEquipButtons::SkinEvent);
    npc->OnNPCSkinPurchased.Unsubscribe(this, &SkinEquipButtons::SkinEvent);
}

void SkinEquipButtons::OnDestroy() {
    Leave();
}

void SkinEquipButtons::EquipSkin() {
    if (!npc) return;
    if (GameSkin* skin = npc->SelectedSkin()) npc->EquipSkin(*skin);
}

// Switches everything off, then at most one on. Owned but not worn shows equip, owned and worn
// shows nothing, not owned but for sale shows purchase, and neither owned nor for sale shows the
// lock.
void SkinEquipButtons::SetUI() {
    lockPanel->SetActive(false);
    equipButton->Owner().SetActive(false);
    purchaseButton->Owner().SetActive(false);
    const GameSkin* skin = npc ? npc->SelectedSkin() : nullptr;
    if (!skin) return;
    const bool owned = skin->HasEntry();
    if (owned || skin->UsePurchase) {
        equipButton->Owner().SetActive(owned && !skin->IsEquipped());
        purchaseButton->Owner().SetActive(!owned && skin->UsePurchase);
    } else {
        lockPanel->SetActive(true);
    }
    // Assigning the new listener destroys the old one, to which the button may still point, so
    // Initialize must follow at once. The button gets a bare pointer; ownership stays here.
    listener = std::make_unique<NPCSkinPurchaseButtonListener>(*npc);
    purchaseButton->Initialize(listener.get());
}
