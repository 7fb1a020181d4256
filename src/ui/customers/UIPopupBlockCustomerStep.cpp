/*
 * Fills a popup with one row for each step of a customer and turns all the rows together. The
 * popup and its rows hold no links to each other: the button moves the popup's direction on and
 * announces it through a game event, which every awake row listens to. A row must get its data
 * before it wakes, because waking draws from that data.
 */
#include "ui/customers/UIPopupBlockCustomerStep.h"

#include <fmt/format.h>

#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/items/GameItemManager.h"
#include "core/events/GameEvents.h"
#include "core/pools/UIPoolItem.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/SpriteSet.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/details/UIBaseItem.h"
#include "ui/popup/PopupManager.h"

namespace {

// Idle and four ways to face. Both name arrays of a row must have this many entries, since
// SetSprite uses the direction as an index into them.
constexpr int directCount = 5;

}  // namespace

void PopupManager::ShowCustomerStep(GameCustomer* customer) {
    if (!customer) return;
    Show<UIPopupBlockCustomerStepBehaviour>(PopupType::BlockCustomerStep,
                                            [&](auto& popup) { popup.Customer(customer); });
}

void UIPopupBlockCustomerStepBehaviour::Describe(Schema<UIPopupBlockCustomerStepBehaviour>& schema) {
    schema.Required("stepPool", &UIPopupBlockCustomerStepBehaviour::stepPool);
    schema.Required("changeDirectButton", &UIPopupBlockCustomerStepBehaviour::changeDirectButton);
    schema.Method("Init", &UIPopupBlockCustomerStepBehaviour::Init);
    schema.Method("ClickChangeDirect", &UIPopupBlockCustomerStepBehaviour::ClickChangeDirect);
}

void UIPopupBlockCustomerStepBehaviour::OnCreate() {
    changeDirectButton->onClick.Subscribe(this, &UIPopupBlockCustomerStepBehaviour::ClickChangeDirect);
}

// Direction 0 matches the one each row draws when it wakes, so the first tap turns them all to 1.
// The pool is emptied before the customer is checked, so that no rows of an earlier customer
// remain when there is none.
void UIPopupBlockCustomerStepBehaviour::Init() {
    direct = 0;
    stepPool->Clear();
    if (!customer) return;
    std::vector<UIItemBlockCustomerStepData> rows;
    // Whether a step is reached is asked once, here. A level gained while the popup is open shows
    // up only after another Init.
    for (const GameCustomer::CustomerStepData& step : customer->Steps) {
        rows.push_back({step.Step, step.StartLevel, step.VisualSpriteLibraryAsset, step.RewardItem, step.RewardAmount,
                        customer->UnlockedWithStep(step.Step)});
    }
    stepPool->Fill(rows);
}

// Runs 0, 1, 2, 3, 4 and back to 0.
void UIPopupBlockCustomerStepBehaviour::ClickChangeDirect() {
    direct = (direct + 1) % directCount;
    GameEvents::CustomerStepDirectChange(direct);
}

// ---- A step

void UIItemBlockCustomerStep::Describe(Schema<UIItemBlockCustomerStep>& schema) {
    schema.Required("levelText", &UIItemBlockCustomerStep::levelText);
    schema.Required("spriteAnimation", &UIItemBlockCustomerStep::spriteAnimation);
    schema.Required("spriteEffect", &UIItemBlockCustomerStep::spriteEffect);
    schema.Required("shadowImage", &UIItemBlockCustomerStep::shadowImage);
    schema.Required("baseItemUI", &UIItemBlockCustomerStep::baseItemUI);
    schema.Required("leftDot", &UIItemBlockCustomerStep::leftDot);
    schema.Required("rightDot", &UIItemBlockCustomerStep::rightDot);
}

// Keeps its own copy, which Init and every later turn read from.
void UIItemBlockCustomerStep::SetPoolItemData(const PoolItemData& poolData) {
    data = poolData.Value<UIItemBlockCustomerStepData>();
}

void UIItemBlockCustomerStep::WakeUp() {
    Init();
    // Removing the handler first keeps it to one subscription if the row is woken twice without
    // sleeping in between.
    GameEvents::OnCustomerStepDirectChanged.Unsubscribe(this, &UIItemBlockCustomerStep::CustomerStepDirectChanged);
    GameEvents::OnCustomerStepDirectChanged.Subscribe(this, &UIItemBlockCustomerStep::CustomerStepDirectChanged);
}

// A row resting in the pool must not react to turns. Destroying a row comes through here too.
void UIItemBlockCustomerStep::Sleep() {
    GameEvents::OnCustomerStepDirectChanged.Unsubscribe(this, &UIItemBlockCustomerStep::CustomerStepDirectChanged);
}

void UIItemBlockCustomerStep::Init() {
    levelText->SetText(fmt::format("Lv.{}", data.startLevel));
    SetSprite(0);
    // 0 leaves a reached look in colour, 1 greys out one not yet reached.
    spriteEffect->factor = data.unlocked ? 0.0f : 1.0f;
    if (data.unlocked) {
        spriteAnimation->Play();
    } else {
        spriteAnimation->Stop();
    }
    baseItemUI->Item(GameItemManager::Parse(data.rewardItem, data.rewardAmount));
    leftDot->SetActive(true);
    rightDot->SetActive(false);
}

// Direction 1, for example, takes the "Right" frames and the "Shadow_Side" shadow. A direction out
// of range, or a step without a look, leaves the row as it was.
void UIItemBlockCustomerStep::SetSprite(int direct) {
    if (direct < 0 || direct >= directCount || !data.visualSpriteLibraryAsset) return;
    const SpriteSet& look = *data.visualSpriteLibraryAsset;
    spriteAnimation->Sprites(look.Sprites(avatarCategories[direct]));
    // A look not yet reached keeps its first shadow when the others turn.
    if (direct == 0 || data.unlocked) {
        shadowImage->SetSprite(look.Find("Shadow", shadowLabels[direct]));
        // The shadows may differ in size, so the image is fitted again after each change.
        shadowImage->SetNativeSize();
    }
    // Set again after every change of frames, so a look not yet reached turns with the others but
    // stands still.
    if (data.unlocked) {
        spriteAnimation->Play();
    } else {
        spriteAnimation->Stop();
    }
}
