/*
 * Keeps one currency's icon and amount up to date on screen and opens a shop on a tap. Init fills
 * the counter, and the currency's events refresh it while it is enabled. Until the boot is done
 * the amount stays blank, and Update polls until Init can run in full.
 */
#include "ui/widgets/UICurrency.h"

#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/shop/GameShopType.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/scenes/Boot.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "ui/popup/PopupManager.h"

void UICurrency::Describe(Schema<UICurrency>& schema) {
    schema.Required("currency", &UICurrency::currency);
    schema.Required("iconImage", &UICurrency::iconImage);
    schema.Required("amountText", &UICurrency::amountText);
    schema.Field("button", &UICurrency::button);
    schema.Field("openShopType", &UICurrency::openShopType);
    schema.Method("ClickCurrency", &UICurrency::ClickCurrency);
}

void UICurrency::OnCreate() {
    if (button) button->onClick.Subscribe(this, &UICurrency::ClickCurrency);
}

void UICurrency::OnStart() {
    Init();
    started = true;
}

void UICurrency::OnEnable() {
    // Before OnStart has run, the first fill is left to it. Later enables refresh here, because
    // changes made while disabled were not heard.
    if (started) Init();
    currency->OnCurrencyInited.Subscribe(this, &UICurrency::Init);
    currency->OnCurrencyChanged.Subscribe(this, &UICurrency::SetAmount);
}

void UICurrency::OnDisable() {
    currency->OnCurrencyInited.Unsubscribe(this, &UICurrency::Init);
    currency->OnCurrencyChanged.Unsubscribe(this, &UICurrency::SetAmount);
}

void UICurrency::Update() {
    // Init clears waitingForBoot once the boot is done, so this fires once per wait.
    if (waitingForBoot && Boot::Done()) Init();
}

void UICurrency::Init() {
    // A currency without an icon keeps the sprite the scene gave the image.
    if (currency->IconTemplate && currency->IconTemplate->IconM) {
        iconImage->SetSprite(currency->IconTemplate->IconM);
        iconImage->SetNativeSize();
    }
    // Reading the wallet before the progress is loaded would save an empty one over the player's.
    waitingForBoot = !Boot::Done();
    if (waitingForBoot) {
        // Blank text keeps the scene's placeholder amount from showing during the wait.
        amountText->SetText("");
        return;
    }
    SetAmount(currency->Entry().amount);
}

void UICurrency::SetAmount(const std::string& amount) {
    amountText->SetText(currency->Print(amount));
}

// The intro shows the counters while the game boots, and the shop lists what the progress unlocks.
void UICurrency::ClickCurrency() {
    if (!Boot::Done()) return;
    // A counter with no shop type assigned ignores the tap.
    if (openShopType && PopupManager::Instance) PopupManager::Instance->ShowShop(openShopType);
}
