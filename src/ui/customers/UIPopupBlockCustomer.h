#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Material;

class Animator;
class Button;
class GameBuilderCustomerSettings;
class GameBuilderTVHouseSettings;
class GameCustomer;
class GameItem;
class Image;
class SpriteLibrary;
class SpriteSwapper;
class Text;
class UIBaseItem;
class UIProgressBar;

// The floating "+experience" and "Level up!" texts of the customer popup.
class UIBlockCustomerLevelUp final : public Component {
public:
    static void Describe(Schema<UIBlockCustomerLevelUp>& schema);

    GameCustomer* Customer() const { return customer; }
    // Follows that customer's rewards from now on, and hides both texts.
    void Customer(GameCustomer* newCustomer);
    void Init();
    void CustomerEXPGot(int exp);
    void CustomerLevelUpped();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Unsubscribe();
    void Rise(const Handle<Text>& text, float from, float to, float time, ::Ease ease, Tween& running);

    Handle<Text> getEXPText;
    Handle<Text> levelUpText;
    float getEXPTextFrom = 0;
    float getEXPTextTo = 60;
    float getEXPTextTime = 0.6f;
    ::Ease getEXPTextEase = ::Ease::OutQuad;
    float levelUpTextFrom = 0;
    float levelUpTextTo = 80;
    float levelUpTextTime = 0.8f;
    ::Ease levelUpTextEase = ::Ease::OutBack;
    GameCustomer* customer = nullptr;
    Tween expRise;
    Tween levelUpRise;
};

// The customer of a block: its look, level and experience, the reward of its present look, and the buttons that send
// it on a visit, shorten the visit, and collect the reward plainly, doubled with the bonus item, or tripled after a
// poster or for a ticket.
class UIPopupBlockCustomerBehaviour final : public Component {
public:
    // A way the look faces: its walking speed and direction.
    struct NPCDirect {
        static void Describe(Schema<NPCDirect>& schema);

        float speed = 0;
        float x = 0;
        float y = 0;
    };

    static void Describe(Schema<UIPopupBlockCustomerBehaviour>& schema);

    GameCustomer* Customer() const { return customer; }
    void Customer(GameCustomer* newCustomer) { customer = newCustomer; }
    void Init();
    void Refresh() { SetUI(); }

    void ClickStep();
    void ClickChangeDirect();
    void ClickStart();
    void ClickGetReward();
    void ClickGetAdReward();
    void ClickGetAdTicketReward();
    void ClickBonusItemUse();
    void ClickDecreaseTime();

    // Whether collecting spends the bonus item, kept in the preferences.
    static bool UseBonusItem();
    static void UseBonusItem(bool use);
    const NPCDirect& CurrentNPCDirect() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetUI();
    void SetDirect(const NPCDirect& direct);
    Routine Timer();
    void SetTimer(double secondsLeft);
    void EndTimer();
    // Writes an item's icon, its price and what the player has; true when the player has enough.
    bool SetItem(GameItem* item, const std::string& amount, const Handle<Image>& icon, const Handle<Text>& useAmount,
                 const Handle<Text>& haveAmount) const;
    Vec2 From(const Handle<Button>& button) const;

    Handle<SpriteLibrary> spriteLibrary;
    Handle<Animator> animator;
    std::vector<NPCDirect> npcDirects;
    Handle<Text> nameText;
    Handle<Button> changeDirectButton;
    Handle<Text> levelText;
    Handle<UIProgressBar> expProgressBar;
    Handle<Button> stepButton;
    Handle<UIBlockCustomerLevelUp> blockCustomerLevelUp;
    Handle<UIBaseItem> rewardUI;
    Handle<Text> rewardExpText;
    Handle<Text> rewardAdCountText;
    Handle<Image> bonusItemIcon;
    Handle<Text> bonusItemUseAmountText;
    Handle<Text> bonusItemHaveAmountText;
    Handle<SpriteSwapper> bonusItemUseCheck;
    Handle<Button> bonusItemUseButton;
    Handle<Object> bonusBubble;
    Handle<Text> bonusItemNotEnoughText;
    Handle<Image> decreaseTimeItemIcon;
    Handle<Text> decreaseTimeItemUseAmountText;
    Handle<Text> decreaseTimeItemHaveAmountText;
    Handle<Button> decreaseTimeUseButton;
    Handle<Text> decreaseTimeText;  // How many hours it takes off.
    Handle<Text> decreaseTimeItemNotEnoughText;
    Handle<Object> timerPanel;
    Handle<UIProgressBar> timerProgressBar;
    Handle<Object> buttonPanel;
    Handle<Button> startButton;
    Handle<Button> getButton;
    Handle<Button> getAdButton;
    Handle<Button> getAdTicketButton;
    // The colours of a price that can or cannot be paid.
    Material* normalAmountMaterial = nullptr;
    Material* notEnoughAmountMaterial = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    GameBuilderCustomerSettings* customerSettings = nullptr;
    GameCustomer* customer = nullptr;
    int npcDirect = 0;
    RoutineSlot timer;
};
