#pragma once

#include "core/pools/UIPoolItem.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Routine.h"
#include "ui/hair/UIHairShelf.h"
#include "world/hair/HairManager.h"

class Animator;
class CanvasGroup;
class GameHair;
class Image;
class Text;
class UIColorPulseController;

// A wig on the stand's shelf. A new one flies in from the block that made it and can be tapped once it has landed;
// a tap sells it in full and flies coins to the counter, a full shelf sells the oldest at half price.
class UIItemHairProduce final : public Component, public IPoolItem, public INewProduce {
public:
    static void Describe(Schema<UIItemHairProduce>& schema);

    void SetPoolObject(UIObjectItem& object) override { poolObject = &object; }
    void SetPoolItemData(const PoolItemData& poolData) override;
    void WakeUp() override;
    void Sleep() override {}

    // It has landed; later calls do nothing.
    void Saved() override;
    // Bound to its tap.
    void Sale() override;
    void AutoSale() override;
    // The end of its sale's animation.
    void Saled();
    // Bound to an animation event; the landing starts it.
    void MoveTarget();
    void SetPlay(const std::string& state);

    bool IsSaved() const { return isSaved; }
    bool IsOnSale() const { return isOnSale; }
    bool IsSold() const { return isSold; }
    const HairProduceItemData& Data() const { return data; }

private:
    void OnEnable() override { isEnabled = true; }
    void OnDisable() override;
    void Init();
    void ReturnToPool();
    Routine Move();

    Handle<Animator> animator;
    Handle<CanvasGroup> canvasGroup;
    Handle<Object> iconRoot;
    Handle<Image> iconImage;
    Handle<Image> sellPriceImage;
    Handle<Text> sellPriceText;
    Handle<Image> halfSellPriceImage;
    Handle<Text> halfSellPriceText;
    Handle<UIColorPulseController> blessEffect;
    Handle<Object> dotParticle;
    Handle<Object> blessParticle;
    bool isEnabled = false;
    bool isSaved = false;
    bool isOnSale = false;
    bool isSold = false;
    bool isFlying = false;
    UIObjectItem* poolObject = nullptr;
    HairProduceItemData data;
    GameHair* hair = nullptr;
    Curve animationCurve;
    Curve moveAnimationCurve;
    Curve scaleAnimationCurve;
    float duration = 0.6f;
    float bezierValue = 120;
};
