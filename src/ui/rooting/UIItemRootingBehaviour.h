#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/rooting/ItemRootingSettings.h"

class AudioClip;
class Image;
class Sprite;
class UIPoolParticle;

// Which display element the icons of an item or currency fly to.
struct ItemRootingTarget {
    static void Describe(Schema<ItemRootingTarget>& schema);

    int itemId = 0;
    // None for an item whose icons only scatter.
    Handle<Object> target;
    // Its own sound in place of the usual one, so that hearts, gems and stars do not sound like coins.
    AudioClip* sound = nullptr;
};

// Plays each reward flight: the icons burst from the start, scatter, and land one after another on their counter,
// which bounces at each landing.
class UIItemRootingBehaviour final : public Component {
public:
    static void Describe(Schema<UIItemRootingBehaviour>& schema);

    void ItemRooting(Vec3 from, int itemId, const ItemRootingSettings& settings);
    // The icons made so far, idle or flying.
    int IconCount() const { return iconCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static Sprite* IconOf(int itemId, bool useItemImage);
    Image& TakeIcon();
    void ReturnIcon(Image& icon);
    void Land(Handle<Object> target, Vec3 bounce, Image& icon);

    std::vector<ItemRootingTarget> itemRootingTargets;
    Handle<UIPoolParticle> poolParticle;
    AudioClip* rootingAudioClip = nullptr;
    Vec3 itemRootingPosition{};
    Vec3 itemRootingRotation{};
    std::deque<Handle<Image>> itemRootings;
    int iconCount = 0;
};
