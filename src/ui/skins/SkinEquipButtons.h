#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "ui/buttons/UINewPurchaseButton.h"

class Button;
class GameNPC;
class GameSkin;
class Text;

// What the shared buy button asks about the skin that a townsperson is previewing: it is for sale and covered, it is
// owned, its price, and the purchase, which asks first.
class NPCSkinPurchaseButtonListener final : public IPurchaseButtonListener {
public:
    explicit NPCSkinPurchaseButtonListener(GameNPC& npc) : npc(&npc) {}

    bool GetEnabled() override;
    bool GetPurchased() override;
    void SetCost(Image& icon, Text& text) override;
    // Asks before it pays; Yes buys the skin previewed at that moment.
    void Buy() override;

private:
    GameNPC* npc;
};

// What can be done with the previewed skin: wear it when it is owned, buy it when it is for sale, or only look at the
// lock when it comes some other way.
class SkinEquipButtons final : public Component {
public:
    static void Describe(Schema<SkinEquipButtons>& schema);

    // Follows that townsperson, and it alone, from now on.
    void Init(GameNPC& newNpc);
    void Refresh() { SetUI(); }
    // Bound to the equip button when the component is made.
    void EquipSkin();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Leave();
    void SetUI();
    void SkinEvent(GameSkin&) { SetUI(); }

    Handle<Object> lockPanel;
    Handle<Text> needDescriptionText;
    Handle<Button> equipButton;
    Handle<UINewPurchaseButton> purchaseButton;
    GameNPC* npc = nullptr;
    std::unique_ptr<NPCSkinPurchaseButtonListener> listener;
};
