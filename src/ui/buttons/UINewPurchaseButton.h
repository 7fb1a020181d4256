#pragma once

#include "engine/scene/Component.h"

class Image;
class SpriteSwapButton;
class Text;

// What a row or a popup answers for the purchase button that buys, upgrades or claims its thing.
class IPurchaseButtonListener {
public:
    // The player can pay now.
    virtual bool GetEnabled() = 0;
    // It is bought already, or can be raised no further.
    virtual bool GetPurchased() = 0;
    // Fills the price; it may hide the icon or blank the text.
    virtual void SetCost(Image& icon, Text& text) = 0;
    // May fail without a message.
    virtual void Buy() = 0;

protected:
    ~IPurchaseButtonListener() = default;
};

// The shared buy, upgrade and claim button. It knows nothing of what it sells: its listener, which lies above it and
// lives as long, says whether it is bought and can be paid, what it costs, and buys.
class UINewPurchaseButton final : public Component {
public:
    static void Describe(Schema<UINewPurchaseButton>& schema);

    // Each time the owner draws itself.
    void Initialize(IPurchaseButtonListener* newListener) {
        listener = newListener;
        Init();
    }
    // Bound to the button's click: buys, then shows the new state whether or not it went through.
    void Buy();

private:
    void Init();

    Handle<Image> priceImage;
    Handle<Text> priceText;
    Handle<Image> checkImage;
    Handle<SpriteSwapButton> spriteSwapButton;
    IPurchaseButtonListener* listener = nullptr;
};
