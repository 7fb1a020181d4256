/*
 * Drives a purchase button through a fake listener and checks what it shows. SetUp spawns a small
 * UI tree and keeps the button. A test fills in a listener, hands it over with Initialize, and
 * reads the image, label, icon and check mark back from the tree. The button keeps the pointer it
 * was given, so the listener has to outlive later calls to Buy.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/buttons/GameButton.h"
#include "ui/buttons/UINewPurchaseButton.h"

namespace {

// Says what the case says, counts the purchases and writes "12" as the price.
struct FakeListener final : IPurchaseButtonListener {
    bool enabled = false;
    bool purchased = false;
    // While this is false, Buy only counts the attempt and leaves purchased alone, which stands
    // for a purchase that did not go through.
    bool buyBuys = false;
    int bought = 0;

    bool GetEnabled() override { return enabled; }
    bool GetPurchased() override { return purchased; }
    void SetCost(Image&, Text& text) override { text.SetText("12"); }
    void Buy() override {
        ++bought;
        if (buyBuys) purchased = true;
    }
};

class PurchaseButtonTest : public EngineTest {
protected:
    // The base SetUp has to be called by hand, since this override replaces it, and it comes
    // before Spawn.
    void SetUp() override {
        EngineTest::SetUp();
        root = &Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
            { "name": "Buy", "size": [240, 92], "Image": { "sprite": "Art/UI/button-mint" },
              "SpriteSwapper": { "normalSprite": "Art/UI/button-mint", "disabledSprite": "Art/UI/button-grey" },
              "SpriteSwapButton": {},
              "UINewPurchaseButton": { "priceImage": "Icon", "priceText": "Label", "checkImage": "Check",
                "spriteSwapButton": "." },
              "children": [ { "name": "Icon", "Image": {} }, { "name": "Label", "Text": {} },
                            { "name": "Check", "Image": {} } ] } ] })");
        button = &root->Find("Buy")->Require<UINewPurchaseButton>();
    }

    Object* root = nullptr;
    UINewPurchaseButton* button = nullptr;
};

TEST_F(PurchaseButtonTest, ShowsBoughtPayableAndTooDearAsItsListenerSays) {
    struct Case {
        bool enabled, purchased;
        bool background, interactable, price, check;
    };
    // Purchased outranks enabled: the first two cases differ only in enabled and expect the same
    // picture. Unpurchased and not enabled still shows the background and the price, but cannot be
    // pressed.
    for (const Case c : {Case{true, true, false, false, false, true}, Case{false, true, false, false, false, true},
                         Case{true, false, true, true, true, false}, Case{false, false, true, false, true, false}}) {
        FakeListener listener;
        listener.enabled = c.enabled;
        listener.purchased = c.purchased;
        button->Initialize(&listener);
        const Object& buy = *root->Find("Buy");
        EXPECT_EQ(buy.Require<Image>().IsEnabled(), c.background) << c.enabled << c.purchased;
        EXPECT_EQ(buy.Require<SpriteSwapButton>().IsInteractable(), c.interactable) << c.enabled << c.purchased;
        EXPECT_EQ(root->Find("Buy/Label")->IsActiveSelf(), c.price);
        EXPECT_EQ(root->Find("Buy/Icon")->IsActiveSelf(), c.price);
        EXPECT_EQ(root->Find("Buy/Check")->IsActiveSelf(), c.check);
        // The price text is written in all four cases, even where the label itself is hidden.
        EXPECT_EQ(root->Find("Buy/Label")->Require<Text>().GetText(), "12");
    }
}

TEST_F(PurchaseButtonTest, AClickBuysAndShowsTheNewStateWhetherOrNotItWentThrough) {
    FakeListener listener;
    listener.enabled = true;
    button->Initialize(&listener);
    button->Buy();
    EXPECT_EQ(listener.bought, 1);
    EXPECT_TRUE(root->Find("Buy/Label")->IsActiveSelf());

    // From here the fake turns purchased on inside Buy, so the check mark appears only if the
    // button asks its listener again after buying.
    listener.buyBuys = true;
    button->Buy();
    EXPECT_EQ(listener.bought, 2);
    EXPECT_TRUE(root->Find("Buy/Check")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Buy")->Require<SpriteSwapButton>().IsInteractable());
}

}  // namespace
