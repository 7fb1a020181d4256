#pragma once

#include "engine/animation/Tween.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class GameBlock;
class SpriteRenderer;

// The mark over a block whose customer is back from its visit, bouncing while the reward waits; a tap on it opens the
// customer popup.
class BlockCustomerCompleteOverlay final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<BlockCustomerCompleteOverlay>& schema);

    void Init(GameBlock& block);
    void Click();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Handle<Object> root;
    Handle<Object> mark;
    Handle<SpriteRenderer> portrait;  // The customer's face, in its present look.
    GameBlock* block = nullptr;
    Tween sequence;
};
