/*
 * Runs the popup that picks a whole amount between two bounds. The slider holds the only copy of
 * the current choice: the buttons just set its value, its change event redraws the text, and OK
 * reads the result from it. The record must be handed over before Init, which sets up the slider
 * from it.
 */
#include "ui/selectamount/UIPopupSelectAmount.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "ui/details/UIBaseItem.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

void PopupManager::ShowSelectAmount(const PopupSelectAmountData& data) {
    Show<UIPopupSelectAmount>(PopupType::SelectAmount, [&](UIPopupSelectAmount& popup) { popup.Data(data); });
}

void UIPopupSelectAmount::Describe(Schema<UIPopupSelectAmount>& schema) {
    schema.Required("popupBehaviour", &UIPopupSelectAmount::popupBehaviour);
    schema.Required("titleText", &UIPopupSelectAmount::titleText);
    schema.Required("icon", &UIPopupSelectAmount::icon);
    schema.Required("amount", &UIPopupSelectAmount::amount);
    schema.Required("slider", &UIPopupSelectAmount::slider);
    schema.Required("minButton", &UIPopupSelectAmount::minButton);
    schema.Required("maxButton", &UIPopupSelectAmount::maxButton);
    schema.Required("addButton", &UIPopupSelectAmount::addButton);
    schema.Required("removeButton", &UIPopupSelectAmount::removeButton);
    schema.Required("okButton", &UIPopupSelectAmount::okButton);
    schema.Method("Init", &UIPopupSelectAmount::Init);
}

void UIPopupSelectAmount::OnCreate() {
    slider->onChanged.Subscribe(this, &UIPopupSelectAmount::ValueChanged);
    minButton->onClick.Subscribe(this, &UIPopupSelectAmount::ClickMin);
    maxButton->onClick.Subscribe(this, &UIPopupSelectAmount::ClickMax);
    addButton->onClick.Subscribe(this, &UIPopupSelectAmount::ClickAdd);
    removeButton->onClick.Subscribe(this, &UIPopupSelectAmount::ClickRemove);
    okButton->onClick.Subscribe(this, &UIPopupSelectAmount::ClickOk);
}

void UIPopupSelectAmount::Init() {
    titleText->SetText(data.title);
    // An empty item leaves the icon as it was.
    if (data.item) icon->Item(data.item);
    slider->SetRange(static_cast<float>(data.min), static_cast<float>(data.max));
    // Set without notifying, so ValueChanged stays silent during setup; ShowAmount below draws the
    // text once everything is in place.
    slider->SetValue(static_cast<float>(data.min), Notify::No);
    slider->SetWholeNumbers(true);
    ShowAmount();
}

void UIPopupSelectAmount::ShowAmount() {
    // Rounds to the nearest whole number, where a plain cast would cut 2.99 down to 2. A choice of
    // 3 with a most of 10 reads "3/10".
    amount->SetText(fmt::format("{}/{}", static_cast<std::int32_t>(std::lround(slider->Value())), data.max));
}

void UIPopupSelectAmount::ValueChanged(float) {
    ShowAmount();
}

void UIPopupSelectAmount::ClickMin() {
    // This notifies, unlike the set in Init, and so the text follows through ValueChanged.
    slider->SetValue(static_cast<float>(data.min));
}

void UIPopupSelectAmount::ClickMax() {
    slider->SetValue(static_cast<float>(data.max));
}

void UIPopupSelectAmount::ClickAdd() {
    // There is no bounds check here or in ClickRemove; both rely on the slider's range.
    slider->SetValue(slider->Value() + 1);
}

void UIPopupSelectAmount::ClickRemove() {
    slider->SetValue(slider->Value() - 1);
}

void UIPopupSelectAmount::ClickOk() {
    // The callback is tested because calling an empty std::function throws. It runs before the
    // popup is told to hide, with the same rounding as the text, so it receives the number the
    // player saw.
    if (data.okEvent) data.okEvent(static_cast<std::int32_t>(std::lround(slider->Value())));
    popupBehaviour->Hide();
}
