#pragma once

#include "engine/scene/Component.h"

class GameBlock;
class GameProduction;
class Material;
class SpriteRenderer;

// The endless production cycle of a built block: each cycle makes one of its products, or first calls a visitor and
// makes it when the visitor has left.
class BlockProductionBehaviour final : public Component {
public:
    void Init(GameBlock& block, Object& blockVisual, bool isSkipBuild);
    void StartProduce();
    void StopProduce();
    // Marks the cycle as set up and starts it.
    void ReadyToProduce() {
        isReadyProduce = true;
        StartProduce();
    }
    // Makes one product now.
    void Produce();

    float ProduceTimer() const { return produceTimer; }
    bool IsProducing() const { return isProducing; }

private:
    void OnEnable() override { StartProduce(); }
    void OnDisable() override { StopProduce(); }
    void OnDestroy() override;
    void CreateTimer();
    void ProductionCompleted();
    Routine Cycle();

    GameProduction* production = nullptr;
    Vec3 offset;
    float produceTimer = 0;
    GameBlock* block = nullptr;
    Handle<Object> blockVisual;
    bool isSkipBuild = false;
    bool isReadyProduce = false;
    bool isProducing = false;
    RoutineSlot cycle;
};

// Feeds the cycle's progress to the sprite named "Progress" of the block's timer decoration.
class ProductionTimerBehaviour final : public Component {
public:
    static void Describe(Schema<ProductionTimerBehaviour>& schema);

    void Init(GameProduction& production);

    Handle<SpriteRenderer> progress;  // The bar that fills.

private:
    void OnDestroy() override;
    void ProductionTimer(float progress);

    GameProduction* production = nullptr;
    Material* progressMaterial = nullptr;
};
