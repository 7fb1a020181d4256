/*
 * Drives a block's production with a per-frame routine that adds up time, reports the progress and
 * makes a product when the time is full. A production that calls a visitor ends its routine at
 * that point; the block's leave event then makes the product and starts the next cycle. Progress
 * travels through the production object's timer event to the bar's material. StartProduce is the
 * only way into the routine, and its flags keep a second one from running.
 */
#include "world/blocks/BlockProduction.h"

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "world/areas/DecorationRoot.h"
#include "world/effects/Overlay.h"
#include "world/hair/GameBuilderHairSettings.h"

void BlockProductionBehaviour::Init(GameBlock& newBlock, Object& visual, bool skipped) {
    block = &newBlock;
    blockVisual = &visual;
    isSkipBuild = skipped;
    if (block->UseProduction && block->Production) {
        block->OnBlockNPCLeaved.Subscribe(this, &BlockProductionBehaviour::ProductionCompleted);
        production = block->Production;
        offset = block->ProductionOffset;
        CreateTimer();
        // Set only after the production and timer exist: enabling the component also calls
        // StartProduce, which must do nothing before this.
        isReadyProduce = true;
        StartProduce();
    }
    if (isSkipBuild) return;
    for (GameHair* hair : GameDatabase::Instance->Hairs()) {
        // A fresh build announces each hair that names this block as its requirement, with no icon
        // if the hair has no icon template.
        if (hair->RequirementBlock != block) continue;
        Sprite* icon = hair->IconTemplate ? hair->IconTemplate->IconM : nullptr;
        UnlockAlertEvents::Show(icon, Localization::Translate(hair->entryDisplayName));
    }
}

void BlockProductionBehaviour::CreateTimer() {
    production->Init();
    const GameArea* area = block->GameArea;
    // The timer is optional and belongs to the block's area; production runs the same without it.
    if (!area || !area->UseTimer || !area->TimerDecoration.Template) return;
    DecorationRoot& timer = DecorationRoot::Place(area->TimerDecoration, blockVisual, isSkipBuild);
    Object* look = timer.Visual();
    if (!look) return;
    // The decoration's template lists the behaviour with its bar; a look made by hand gets one without a bar.
    ProductionTimerBehaviour* bar = look->Get<ProductionTimerBehaviour>();
    if (!bar) bar = &look->Add<ProductionTimerBehaviour>();
    bar->Init(*production);
}

void BlockProductionBehaviour::StartProduce() {
    if (!isReadyProduce || isProducing || !IsActiveAndEnabled()) return;
    isProducing = true;
    Run(cycle, Cycle());
}

// Leaves produceTimer alone, so a block disabled 3 seconds into a cycle goes on from 3 when
// enabled again.
void BlockProductionBehaviour::StopProduce() {
    isProducing = false;
    cycle.Stop();
}

void BlockProductionBehaviour::OnDestroy() {
    if (block) block->OnBlockNPCLeaved.Unsubscribe(this, &BlockProductionBehaviour::ProductionCompleted);
}

Routine BlockProductionBehaviour::Cycle() {
    while (isProducing) {
        float delta = Time::Delta();
        // Stacked production scales time itself: at a speed of 2, a cycle of 10 seconds is full
        // after 5.
        if (production->UseStack) delta *= GameDatabase::Instance->HairSettings().CurrentHairProduceSpeed();
        produceTimer += delta;
        // Reported before the reset, so the last value of a cycle can slightly pass 1: 10.2 of 10
        // seconds gives 1.02.
        production->Timer(produceTimer / production->CurrentProductionTime());
        if (produceTimer >= production->CurrentProductionTime()) {
            // The overshoot of the cycle is dropped.
            produceTimer = 0;
            if (production->UseCallNPC) {
                // Cleared so that StartProduce is let through again when the visitor has left.
                isProducing = false;
                block->CallNPC();
                co_return;
            }
            Produce();
        }
        co_await NextFrame();
    }
}

// Makes the product first, then starts the next cycle; the start does nothing if a cycle is
// already running or the component is disabled.
void BlockProductionBehaviour::ProductionCompleted() {
    if (!production) return;
    Produce();
    StartProduce();
}

// Gathers the rows that can be made now, a currency that is set or a hair that has its entry, and
// picks one at random. With none, nothing is made and the cycle simply goes on.
void BlockProductionBehaviour::Produce() {
    std::vector<const GameProduction::ProductionProductData*> eligible;
    for (const GameProduction::ProductionProductData& row : production->Products) {
        if (row.Type == ProductionType::Currency && row.Currency) eligible.push_back(&row);
        if (row.Type == ProductionType::Hair && row.Hair && row.Hair->HasEntry()) eligible.push_back(&row);
    }
    if (eligible.empty()) return;
    const GameProduction::ProductionProductData& pick = *Random::Pick(eligible);
    const Vec3 from = blockVisual->Position() + offset;
    if (pick.Type == ProductionType::Hair) {
        pick.Hair->Produce(from);
        return;
    }
    // The amount comes from the base stat, so a currency row without one yields nothing. The
    // overlay is only for show: the currency is added even without it.
    if (!production->BaseStat) return;
    UserManager::Instance->AddCurrency(pick.Currency->ID, production->BaseStat->TotalValue());
    if (OverlayManager::Instance) {
        OverlayManager::Instance->Currency(from, *pick.Currency, production->BaseStat->PrintTotalValue());
    }
}

void ProductionTimerBehaviour::Describe(Schema<ProductionTimerBehaviour>& schema) {
    schema.Field("progress", &ProductionTimerBehaviour::progress);
}

// Without a bar it returns before subscribing, which is why the handler can use the material
// unchecked.
void ProductionTimerBehaviour::Init(GameProduction& newProduction) {
    if (!progress) return;
    production = &newProduction;
    progressMaterial = &progress->OwnMaterial();
    progressMaterial->SetFloat("_Progress", 0);
    production->OnProductionTimer.Subscribe(this, &ProductionTimerBehaviour::ProductionTimer);
}

void ProductionTimerBehaviour::OnDestroy() {
    if (production) production->OnProductionTimer.Unsubscribe(this, &ProductionTimerBehaviour::ProductionTimer);
}

void ProductionTimerBehaviour::ProductionTimer(float progress) {
    progressMaterial->SetFloat("_Progress", progress);
}
