#pragma once

#include <array>
#include <string>

#include "core/pools/IPoolItem.h"
#include "engine/scene/Component.h"

class Button;
class GameCustomer;
class GameItem;
class GreyOut;
class Image;
class SpriteSet;
class Text;
class UIBaseItem;
class UISpriteAnimation;
namespace Palvex::Util {
class UIPoolItem;
}
using Palvex::Util::UIPoolItem;

// What a step row shows: a look of a customer, the level it begins at, its reward, and whether it is reached.
struct UIItemBlockCustomerStepData {
    int step = 0;
    int startLevel = 0;
    SpriteSet* visualSpriteLibraryAsset = nullptr;
    GameItem* rewardItem = nullptr;
    std::string rewardAmount;
    bool unlocked = false;
};

// Every look of a customer in a row, with a button that turns them all to face another way.
class UIPopupBlockCustomerStepBehaviour final : public Component {
public:
    static void Describe(Schema<UIPopupBlockCustomerStepBehaviour>& schema);

    GameCustomer* Customer() const { return customer; }
    void Customer(GameCustomer* newCustomer) { customer = newCustomer; }
    void Init();
    void ClickChangeDirect();
    int Direct() const { return direct; }

private:
    void OnCreate() override;

    Handle<UIPoolItem> stepPool;
    Handle<Button> changeDirectButton;
    GameCustomer* customer = nullptr;
    int direct = 0;
};

// One look of the step popup: walking on the spot while reached, grey and still while not.
class UIItemBlockCustomerStep final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemBlockCustomerStep>& schema);

    void SetPoolItemData(const PoolItemData& data) override;
    void WakeUp() override;
    void Sleep() override;
    void Init();
    // 0 idle, then right, up, left and down.
    void SetSprite(int direct);
    void CustomerStepDirectChanged(int direct) { SetSprite(direct); }

private:
    void OnDestroy() override { Sleep(); }

    Handle<Text> levelText;
    Handle<UISpriteAnimation> spriteAnimation;
    Handle<GreyOut> spriteEffect;
    Handle<Image> shadowImage;
    Handle<UIBaseItem> baseItemUI;
    Handle<Object> leftDot;
    Handle<Object> rightDot;
    std::array<std::string, 5> avatarCategories{"Idle", "Right", "Up", "Left", "Down"};
    std::array<std::string, 5> shadowLabels{"Shadow", "Shadow_Side", "Shadow", "Shadow_Side", "Shadow"};
    UIItemBlockCustomerStepData data;
};
