/*
 * Draws a purchase button from its listener's answers and hands the click back to that listener.
 * Initialize stores the listener and draws, and Buy draws again after the purchase, so no result
 * of the sale is kept here.
 */
#include "ui/buttons/UINewPurchaseButton.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/buttons/GameButton.h"

void UINewPurchaseButton::Describe(Schema<UINewPurchaseButton>& schema) {
    schema.Required("priceImage", &UINewPurchaseButton::priceImage);
    schema.Required("priceText", &UINewPurchaseButton::priceText);
    schema.Required("checkImage", &UINewPurchaseButton::checkImage);
    schema.Required("spriteSwapButton", &UINewPurchaseButton::spriteSwapButton);
    schema.Method("Buy", &UINewPurchaseButton::Buy);
}

void UINewPurchaseButton::Init() {
    if (!listener) return;
    const bool enabled = listener->GetEnabled();
    const bool purchased = listener->GetPurchased();
    spriteSwapButton->SetImageEnabled(!purchased);
    spriteSwapButton->SetInteractable(!purchased && enabled);
    // A check mark is no refusal: there is nothing left to pay for.
    spriteSwapButton->refuses = !purchased;
    priceText->Owner().SetActive(!purchased);
    priceImage->Owner().SetActive(!purchased);
    checkImage->Owner().SetActive(purchased);
    // SetCost runs after the activations because a listener may hide the icon, as UIItemCollection
    // does; called earlier, its choice would be overwritten by the SetActive above.
    listener->SetCost(*priceImage, *priceText);
}

void UINewPurchaseButton::Buy() {
    if (!listener) return;
    listener->Buy();
    Init();
}
