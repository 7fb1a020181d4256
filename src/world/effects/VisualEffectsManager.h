#pragma once

#include <map>
#include <queue>
#include <string>
#include <vector>

#include "GameBuilder/templates/VisualEffectEntry.h"
#include "core/singleton/Singleton.h"
#include "engine/animation/Ease.h"

// Shows short effects at a place, reusing the effect objects of each template.
class VisualEffectsManager final : public Singleton<VisualEffectsManager> {
public:
    static void Describe(Schema<VisualEffectsManager>& schema);

    // At the caster, offset and scaled as the entry says; it stays behind unless the entry follows the caster.
    void Show(const VisualEffectEntry& entry, Object& parent);
    Object& Pop(const VisualEffectEntry& entry);
    void Push(Object& effect);
    // Idle effects of a template.
    std::size_t Parked(std::string_view templateName) const;

private:
    void OnStart() override;
    Object& Parking();

    Handle<Object> root;
    std::map<std::string, std::queue<Handle<Object>>, std::less<>> pools;
};

// One effect object: an instance of each of its template's objects, shown after the delay and parked after the
// duration.
class VisualEffect final : public Component {
public:
    void Init(const VisualEffectEntry& entry);
    void Play();

    VisualEffectEntry visualEffectEntry;

private:
    Routine Playing();

    std::vector<Handle<Object>> objs;
    RoutineSlot playing;
};

// A text that flies off in a random direction and shrinks away, each time it is shown.
class VisualEffectText1 final : public Component {
public:
    static void Describe(Schema<VisualEffectText1>& schema);

    float moveTime = 1;
    float scaleTime = 0.3f;
    float scaleDelay = 0.7f;
    Ease ease = Ease::InBack;
    Vec2 scale{1};
    Vec2 startX;
    Vec2 startY;
    Vec2 speed{1};

private:
    void OnEnable() override;
};
