#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GameBuilder/items/IBaseItem.h"
#include "engine/scene/Component.h"

class Button;
class Slider;
class Text;
class UIBaseItemIcon;
class UIPopupBehaviour;

// What the select-amount popup is opened with. The title is shown as it is, untranslated.
struct PopupSelectAmountData {
    std::string title;
    ItemValue item;
    std::int32_t min = 0;  // Also where the choice starts.
    std::int32_t max = 0;
    std::function<void(std::int32_t)> okEvent;  // May be empty.
};

// Lets the player choose a whole amount of an item between two bounds, with a slider and the buttons for the least,
// the most, one more and one less, and calls back with it on OK. Closing it any other way calls nothing.
class UIPopupSelectAmount final : public Component {
public:
    static void Describe(Schema<UIPopupSelectAmount>& schema);

    void Data(const PopupSelectAmountData& value) { data = value; }
    // Bound to the popup's init event: starts again at the record's least.
    void Init();

    void ValueChanged(float value);
    void ClickMin();
    void ClickMax();
    void ClickAdd();
    void ClickRemove();
    void ClickOk();

private:
    void OnCreate() override;
    void ShowAmount();

    Handle<UIPopupBehaviour> popupBehaviour;
    Handle<Text> titleText;
    Handle<UIBaseItemIcon> icon;
    Handle<Text> amount;
    Handle<Slider> slider;
    Handle<Button> minButton;
    Handle<Button> maxButton;
    Handle<Button> addButton;
    Handle<Button> removeButton;
    Handle<Button> okButton;
    PopupSelectAmountData data;
};
