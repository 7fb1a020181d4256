/*
 * Drives the quick level-up button and the messages that follow block upgrades. The block settings
 * announce which block the button offers; Changed stores it and SetUI draws it or hides the
 * button. A press starts the Hold routine, a release stops it, and isHoldDown tells the click
 * whether the hold has already upgraded. Separately, UILevelUpSequential hears of upgrades through
 * the same settings and pops a pooled message, which hands itself back through Clear.
 */
#include "ui/quicklevelup/UIQuickLvUpBehaviour.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/ListRecords.h"
#include "core/scenes/Boot.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "ui/UISound.h"
#include "world/blocks/GameBuilderBlockSettings.h"
#include "world/effects/UIPoolParticle.h"

namespace {

bool Booted() {
    return Boot::Done();
}

// An upgrade comes 1.0 s into the hold, after two delays, then at 1.5, 2.0, 2.5 and 3.0 s. The
// fifth raises holdCount to 5, which is no longer below holdSlowCount, so the next follow at 3.1,
// 3.2 and so on.
constexpr float holdDelay = 0.5f;
constexpr float holdSlowInterval = 0.5f;
constexpr float holdFastInterval = 0.1f;
constexpr int holdSlowCount = 5;

}  // namespace

void UIQuickLvUpBehaviour::Describe(Schema<UIQuickLvUpBehaviour>& schema) {
    schema.Required("root", &UIQuickLvUpBehaviour::root);
    schema.Required("iconImage", &UIQuickLvUpBehaviour::iconImage);
    schema.Required("levelText", &UIQuickLvUpBehaviour::levelText);
    schema.Required("upgradeCostIconImage", &UIQuickLvUpBehaviour::upgradeCostIconImage);
    schema.Required("upgradeCostText", &UIQuickLvUpBehaviour::upgradeCostText);
    // The animator, the particle pool and the sound are described with Field, not Required; the
    // first two are tested before use.
    schema.Field("animator", &UIQuickLvUpBehaviour::animator);
    schema.Field("poolParticle", &UIQuickLvUpBehaviour::poolParticle);
    schema.Field("upgradAudioClip", &UIQuickLvUpBehaviour::upgradAudioClip);
    schema.Required("blockSettings", &UIQuickLvUpBehaviour::blockSettings);
    schema.Method("Init", &UIQuickLvUpBehaviour::Init);
    schema.Method("ClickUpgrade", &UIQuickLvUpBehaviour::ClickUpgrade);
    schema.Method("HoldDownUpgrade", &UIQuickLvUpBehaviour::HoldDownUpgrade);
    schema.Method("EndUpgrade", &UIQuickLvUpBehaviour::EndUpgrade);
}

void UIQuickLvUpBehaviour::OnStart() {
    // Unsubscribing first keeps a single subscription if this runs again; a second one would draw
    // twice for one change.
    blockSettings->OnBlockQuickLevelUpChanged.Unsubscribe(this, &UIQuickLvUpBehaviour::Changed);
    blockSettings->OnBlockQuickLevelUpChanged.Subscribe(this, &UIQuickLvUpBehaviour::Changed);
    // The settings may have chosen before the button listened.
    if (Booted()) {
        Changed(blockSettings->QuickLevelUpBlock());
    } else {
        // Without a block or before the boot this hides the button; a later change event brings it
        // back.
        SetUI();
    }
}

void UIQuickLvUpBehaviour::OnDestroy() {
    blockSettings->OnBlockQuickLevelUpChanged.Unsubscribe(this, &UIQuickLvUpBehaviour::Changed);
}

void UIQuickLvUpBehaviour::SetUI() {
    // Nothing of the progress is read before the boot: the intro shows this display too.
    if (!currentBlock || !Booted()) {
        root->SetActive(false);
        return;
    }
    const GameBlock& block = *currentBlock;
    // The block's own quick level-up icon comes first, its general icon stands in when there is
    // none.
    iconImage->SetSprite(block.QuickLevelUpIcon ? block.QuickLevelUpIcon : block.entryIcon);
    levelText->SetText(fmt::format("<scale=0.9>Lv.{0}</scale>", block.Entry().level));
    const GameCurrency* cost = block.BlockUpgrade.CostCurrency;
    upgradeCostIconImage->SetSprite(cost && cost->IconTemplate ? cost->IconTemplate->IconS : nullptr);
    upgradeCostText->SetText(block.PrintUpgradeCost());
    // Comes last, so the button shows with its new icon, level and price already set. A block that
    // cannot be upgraded further hides it.
    root->SetActive(block.Upgradable());
}

void UIQuickLvUpBehaviour::Changed(GameBlock* block) {
    currentBlock = block;
    SetUI();
}

// A refusal leaves sound and display untouched, and its false is what ends a hold. After a success
// the level and the price have moved on, hence the redraw.
bool UIQuickLvUpBehaviour::Upgrade() {
    if (!currentBlock || !currentBlock->Upgrade()) return false;
    PlayUISound(upgradAudioClip);
    SetUI();
    return true;
}

void UIQuickLvUpBehaviour::PopParticle() {
    if (poolParticle) poolParticle->Pop(Vec2(Owner().Position()));
}

void UIQuickLvUpBehaviour::ClickUpgrade() {
    // The click that ends a hold must not add one more upgrade. The flag therefore outlives
    // EndUpgrade and is cleared at the next press, not at the release.
    if (isHoldDown) return;
    PopParticle();
    Upgrade();
    StopAllRoutines();
}

void UIQuickLvUpBehaviour::HoldDownUpgrade() {
    isHoldDown = false;
    StopAllRoutines();
    Run(Hold());
}

void UIQuickLvUpBehaviour::EndUpgrade() {
    StopAllRoutines();
}

Routine UIQuickLvUpBehaviour::Hold() {
    co_await Seconds(holdDelay);
    holdCount = 0;
    co_await Seconds(holdDelay);
    while (true) {
        if (!Upgrade()) {
            StopAllRoutines();
            co_return;
        }
        // Set only after an upgrade went through: if the finger lifts before the first one, the
        // click still counts as a plain tap.
        isHoldDown = true;
        ++holdCount;
        PopParticle();
        if (animator) animator->Play("Pressed");
        co_await Seconds(holdCount < holdSlowCount ? holdSlowInterval : holdFastInterval);
    }
}

// Ties the record and its component together in both directions: the record passes the text on,
// and the component can return its record to the pool.
void UIObjectLevelUpSequential::SetReferences() {
    instance->SetLocalScale(Vec3(1));
    itemLevelUpSequential = &instance->Require<UIItemLevelUpSequential>();
    itemLevelUpSequential->PoolObject(this);
}

void UIObjectLevelUpSequential::WakeUp(const UIPoolLevelUpSequentialInfo& info) {
    instance->SetLocalPosition(Vec3(1));
    // The text is filled in before the object becomes active, so it does not appear with the
    // previous message.
    itemLevelUpSequential->Info(info);
    instance->SetActive(true);
}

void UIObjectLevelUpSequential::Sleep() {
    instance->SetActive(false);
}

void UIPoolLevelUpSequential::Describe(Schema<UIPoolLevelUpSequential>& schema) {
    schema.Extends<ObjectPool<UIPoolLevelUpSequential, UIObjectLevelUpSequential>>();
}

UIObjectLevelUpSequential& UIPoolLevelUpSequential::Pop(const UIPoolLevelUpSequentialInfo& info) {
    Clear();
    // The qualified name calls the base pool's Pop; an unqualified call would come back to this
    // override.
    return ObjectPool::Pop(info);
}

void UIItemLevelUpSequential::Describe(Schema<UIItemLevelUpSequential>& schema) {
    schema.Required("messageText", &UIItemLevelUpSequential::messageText);
    schema.Required("levelText", &UIItemLevelUpSequential::levelText);
    schema.Method("Clear", &UIItemLevelUpSequential::Clear);
}

void UIItemLevelUpSequential::Init() {
    messageText->SetTerm("F_LevelUpMessage", {{"TARGET", info.targetName}});
    // From 4 to 5 this shows both numbers with an arrow between them, and the tag colours only the
    // new level.
    levelText->SetText(fmt::format("<scale=0.9>{0}    →    <color=#78FFFF>{1}</color></scale>", info.from, info.to));
}

void UIItemLevelUpSequential::Clear() {
    // The pool may have taken the message back already, when a newer one came or the pool was
    // disabled. The inPool test keeps it from being returned twice.
    if (poolObject && !poolObject->inPool) poolObject->ReturnToPool();
}

void UILevelUpSequential::Describe(Schema<UILevelUpSequential>& schema) {
    schema.Required("pool", &UILevelUpSequential::pool);
    schema.Required("blockSettings", &UILevelUpSequential::blockSettings);
}

void UILevelUpSequential::OnEnable() {
    // Subscribed on each enabling and dropped on disabling; the leading Unsubscribe guards against
    // a double message for one upgrade.
    blockSettings->OnBlockUpgraded.Unsubscribe(this, &UILevelUpSequential::BlockUpgraded);
    blockSettings->OnBlockUpgraded.Subscribe(this, &UILevelUpSequential::BlockUpgraded);
}

void UILevelUpSequential::OnDisable() {
    blockSettings->OnBlockUpgraded.Unsubscribe(this, &UILevelUpSequential::BlockUpgraded);
}

void UILevelUpSequential::BlockUpgraded(GameBlock& block, int from, int to) {
    pool->Pop({.targetName = Localization::Translate(block.entryDisplayName), .from = from, .to = to});
}
