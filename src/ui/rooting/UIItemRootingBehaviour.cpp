/*
 * Plays a reward flight for each OnItemRooting event that arrives while the component is enabled.
 * ItemRooting picks the counter, sound and sprite for the id, then gives each icon its own tween
 * sequence: scatter, wait, then fly to the counter or shrink away. Icons come from TakeIcon and go
 * back through ReturnIcon when their sequence completes, so the queue of idle images is shared by
 * all flights. Land adds the counter's bounce on the way back.
 */
#include "ui/rooting/UIItemRootingBehaviour.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "ui/UISound.h"
#include "ui/rooting/ItemRootingManager.h"
#include "world/effects/UIPoolParticle.h"

namespace {

// Seconds between the departures of neighbouring icons. The wait after the scatter is (i - 1)
// times this: -0.02 for the first icon, 0 for the second, 0.08 for the sixth.
constexpr float stagger = 0.02f;

Sprite* MediumIcon(const IconTemplate* icons) {
    return icons ? icons->IconM : nullptr;
}

}  // namespace

void ItemRootingTarget::Describe(Schema<ItemRootingTarget>& schema) {
    schema.Required("itemId", &ItemRootingTarget::itemId);
    schema.Field("target", &ItemRootingTarget::target);
    schema.Field("sound", &ItemRootingTarget::sound);
}

void UIItemRootingBehaviour::Describe(Schema<UIItemRootingBehaviour>& schema) {
    schema.Field("itemRootingTargets", &UIItemRootingBehaviour::itemRootingTargets);
    schema.Field("poolParticle", &UIItemRootingBehaviour::poolParticle);
    schema.Field("rootingAudioClip", &UIItemRootingBehaviour::rootingAudioClip);
}

void UIItemRootingBehaviour::OnEnable() {
    ItemRootingManager::OnItemRooting.Subscribe(this, &UIItemRootingBehaviour::ItemRooting);
}

void UIItemRootingBehaviour::OnDisable() {
    ItemRootingManager::OnItemRooting.Unsubscribe(this, &UIItemRootingBehaviour::ItemRooting);
}

// Gives null when there is no database, the id is unknown or no icon is set; the caller then skips
// the icons.
Sprite* UIItemRootingBehaviour::IconOf(int itemId, bool useItemImage) {
    if (!GameDatabase::Instance) return nullptr;
    if (useItemImage) {
        // An item drawn in one size only, such as an ingredient, flies as its own icon.
        const GameItem* item = GameDatabase::Instance->Items().Find(itemId);
        if (!item) return nullptr;
        // The item's own icon is used only when it has no template at all. A template with an
        // empty IconM still gives null.
        return item->IconTemplate ? MediumIcon(item->IconTemplate) : item->entryIcon;
    }
    const GameCurrency* currency = GameDatabase::Instance->Currencies().Find(itemId);
    return currency ? MediumIcon(currency->IconTemplate) : nullptr;
}

void UIItemRootingBehaviour::ItemRooting(Vec3 from, int itemId, const ItemRootingSettings& settings) {
    const Vec3 start = settings.useFrom ? from : Owner().Position();

    Handle<Object> target;
    const AudioClip* sound = rootingAudioClip;
    // The first entry with the id wins, so a later duplicate has no effect. An entry without a
    // sound keeps the usual clip, and an id with no entry gets no target.
    for (const ItemRootingTarget& entry : itemRootingTargets) {
        if (entry.itemId == itemId) {
            target = entry.target;
            if (entry.sound) sound = entry.sound;
            break;
        }
    }
    PlayUISound(sound);
    // A resource item never flies to a counter.
    if (settings.useItemImage) target = nullptr;
    // Read once for the whole flight: icons head for where the counter was at the start, even if
    // it moves meanwhile.
    const Vec3 targetPosition = target ? target->Position() : Vec3(0);

    if (poolParticle) poolParticle->Pop(Vec2(start));

    // A count of 0 is a valid request for sound and particle alone, which have already played by
    // now, so the icon is looked up, and its absence logged, only when icons are wanted.
    Sprite* sprite = settings.count > 0 ? IconOf(itemId, settings.useItemImage) : nullptr;
    if (settings.count > 0 && !sprite) {
        Log::Warning("a reward flight asks for {}, which has no icon", itemId);
        return;
    }
    for (int i = 0; i < settings.count; ++i) {
        Image& icon = TakeIcon();
        Object& object = icon.Owner();
        icon.SetSprite(sprite);
        icon.SetNativeSize();
        // A reused icon still has the position, rotation and scale its last flight left, which is
        // scale 0 after shrinking away. All three are reset before it becomes visible.
        object.SetPosition(start);
        object.SetLocalRotation(Vec3(0));
        object.SetLocalScale(Vec3(settings.scale, settings.scale, 0));
        object.SetActive(true);

        // An offset from the start, not a place on the screen, as the move is relative. A spread
        // of 50 scatters icons over a square from -50 to 50 on both axes.
        itemRootingPosition =
            Vec3(Random::Range(-settings.spread, settings.spread), Random::Range(-settings.spread, settings.spread), 0);
        itemRootingRotation = Vec3(0, 0, Random::Range(0.0f, 360.0f));

        // (i - 1) and not i: the first icon sets off just before its scatter ends.
        Sequence flight =
            Tweens::Sequence(&object)
                .Append(Tweens::Move(&object, itemRootingPosition, settings.duration).Relative().Ease(settings.ease))
                .Join(Tweens::Rotate(&object, itemRootingRotation, settings.duration))
                .Wait(static_cast<float>(i - 1) * stagger);
        // The callbacks run later, when the icon may already be destroyed, so they hold a handle
        // and test it before use.
        const Handle<Image> flying = &icon;
        if (target) {
            flight.Append(Tweens::Move(&object, targetPosition, settings.moveSpeed).Ease(settings.moveEase))
                .OnComplete(this, [this, target, bounce = settings.targetBounce, flying] {
                    if (flying) Land(target, bounce, *flying);
                });
        } else {
            // With no counter to reach, the icon shrinks to nothing where it scattered and then
            // returns to the queue.
            flight.Append(Tweens::Scale(&object, 0, 0.2f)).OnComplete(this, [this, flying] {
                if (flying) ReturnIcon(*flying);
            });
        }
    }
}

void UIItemRootingBehaviour::Land(Handle<Object> target, Vec3 bounce, Image& icon) {
    if (target) {
        // Landings can come 0.02 seconds apart while a punch lasts 0.1, so the previous one is
        // often still running. It is rewound first, to restore the counter's scale, and then
        // killed; a punch begun from a half-punched scale could leave the counter at the wrong
        // size.
        Tweens::Rewind(target);
        Tweens::Kill(target);
        Tweens::PunchScale(target, bounce, 0.1f, {.vibrato = 10, .elasticity = 1});
    }
    ReturnIcon(icon);
}

// Hands out the icon that has been idle longest, dropping handles whose image is gone, and makes a
// new one only when none is left. Either way the icon is inactive, and the caller must activate
// it.
Image& UIItemRootingBehaviour::TakeIcon() {
    while (!itemRootings.empty()) {
        const Handle<Image> icon = itemRootings.front();
        itemRootings.pop_front();
        if (icon) return *icon;
    }
    Object& object = Object::Create("RootingIcon", &Owner());
    object.SetLayer(Owner().GetLayer());
    object.SetActive(false);
    Image& image = object.Add<Image>();
    // Flying icons pass over buttons and must not catch their presses.
    image.takesHits = false;
    ++iconCount;
    return image;
}

// Call once for each icon taken: an icon queued twice would be handed to two flights at once.
void UIItemRootingBehaviour::ReturnIcon(Image& icon) {
    icon.Owner().SetActive(false);
    itemRootings.emplace_back(&icon);
}
