/*
 * Shows an effect by taking an idle object of its template, or building one, and placing it. Show
 * calls Pop and then Play, whose routine waits, switches the objects on and finally calls Push,
 * unless the effect is endless. VisualEffectText1 works apart from this and starts its flight
 * whenever it is enabled.
 */
#include "world/effects/VisualEffectsManager.h"

#include <glm/geometric.hpp>

#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "core/audio/GameAudioManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/text/WorldText.h"

void VisualEffectsManager::Describe(Schema<VisualEffectsManager>&) {}

void VisualEffectsManager::OnStart() {
    Parking();
}

Object& VisualEffectsManager::Parking() {
    if (!root) {
        Object& parking = Object::Create("VisualEffects", &Owner());
        parking.SetActive(false);
        root = &parking;
    }
    return *root;
}

Object& VisualEffectsManager::Pop(const VisualEffectEntry& entry) {
    const std::string& name = entry.Template->entryName;
    auto found = pools.find(name);
    // A parked effect may have been destroyed since, so dead handles are dropped until a live one
    // turns up.
    while (found != pools.end() && !found->second.empty()) {
        Handle<Object> parked = found->second.front();
        found->second.pop();
        if (parked) return *parked;
    }
    Object& made = Object::Create(name);
    made.Add<VisualEffect>().Init(entry);
    return made;
}

void VisualEffectsManager::Push(Object& effect) {
    effect.SetParent(&Parking());
    // The object's name is the key Pop searches by, so an effect renamed while shown would be
    // parked out of its reach.
    pools[effect.Name()].emplace(&effect);
}

std::size_t VisualEffectsManager::Parked(std::string_view templateName) const {
    auto found = pools.find(templateName);
    return found == pools.end() ? 0 : found->second.size();
}

void VisualEffectsManager::Show(const VisualEffectEntry& entry, Object& parent) {
    if (!entry.Template) return;
    Object& effect = Pop(entry);
    effect.SetParent(&parent, Keep::Local);
    effect.SetLocalPosition(entry.PositionOffset);
    effect.SetLocalScale(entry.Scale);
    // Detaching comes after the offset is set, so the offset is measured from the caster: at (10,
    // 0, 0), unrotated and unscaled, an offset of (0, 2, 0) gives (10, 2, 0).
    if (!entry.ParentedToCaster) effect.SetParent(nullptr, Keep::World);
    VisualEffect& visualEffect = effect.Require<VisualEffect>();
    // Entries with the same template share a pool, so a reused effect needs this entry's text,
    // delay and duration before Play reads them.
    visualEffect.visualEffectEntry = entry;
    visualEffect.Play();
}

void VisualEffect::Init(const VisualEffectEntry& entry) {
    visualEffectEntry = entry;
    for (const Template* prefab : entry.Template->Prefabs) {
        Object& made = prefab->Instantiate(&Owner());
        made.SetActive(false);
        objs.emplace_back(&made);
    }
}

void VisualEffect::Play() {
    for (const Handle<Object>& obj : objs) {
        if (!obj) continue;
        // Push leaves these objects switched on under an inactive parent, so they go off here to
        // stay hidden during the delay and be enabled afresh after it.
        obj->SetActive(false);
        if (!visualEffectEntry.UseText) continue;
        for (WorldText* text : obj->GetAllInChildren<WorldText>(Inactive::Include)) {
            text->SetText(Localization::Translate(visualEffectEntry.Text));
        }
    }
    Run(playing, Playing());
}

Routine VisualEffect::Playing() {
    co_await Seconds(visualEffectEntry.Delay);
    const VisualEffectTemplate& look = *visualEffectEntry.Template;
    for (const Handle<Object>& obj : objs) {
        if (GameAudioManager::Instance) {
            for (const AudioClip* clip : look.AudioClips) GameAudioManager::Instance->PlaySFX(clip);
        }
        if (obj) obj->SetActive(true);
    }
    if (visualEffectEntry.Endless) co_return;
    co_await Seconds(visualEffectEntry.Duration);
    if (VisualEffectsManager::Instance) VisualEffectsManager::Instance->Push(Owner());
}

void VisualEffectText1::Describe(Schema<VisualEffectText1>& schema) {
    schema.Field("moveTime", &VisualEffectText1::moveTime);
    schema.Field("scaleTime", &VisualEffectText1::scaleTime);
    schema.Field("scaleDelay", &VisualEffectText1::scaleDelay);
    schema.Field("ease", &VisualEffectText1::ease);
    schema.Field("scale", &VisualEffectText1::scale);
    schema.Field("startX", &VisualEffectText1::startX);
    schema.Field("startY", &VisualEffectText1::startY);
    schema.Field("speed", &VisualEffectText1::speed);
}

void VisualEffectText1::OnEnable() {
    float x = Random::Range(startX.x, startX.y);
    if (Random::Range(0, 2) == 1) x = -x;
    const float y = Random::Range(startY.x, startY.y);
    const float v = Random::Range(speed.x, speed.y);
    const float s = Random::Range(scale.x, scale.y);
    Object& self = Owner();
    self.SetLocalScale(Vec3(s));
    const Vec3 start(x, y, 0);
    // A start at the origin gets no direction, as normalize would divide by zero. From (3, 4, 0)
    // the direction is (0.6, 0.8, 0), so a v of 10 ends at (9, 12, 0).
    const Vec3 direction = glm::length(start) > 0.00001f ? glm::normalize(start) : Vec3(0);
    self.SetLocalPosition(start);
    Tweens::Kill(&self);
    // By default the shrinking runs from 0.7 to 1, ending with the move.
    Tweens::Sequence(&self)
        .Append(Tweens::LocalMove(&self, direction * v, moveTime).Relative())
        .Insert(scaleDelay, Tweens::Scale(&self, 0.0f, scaleTime).Ease(ease));
}
