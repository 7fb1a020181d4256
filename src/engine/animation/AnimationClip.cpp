/*
 * Reads a clip's tracks and timed calls from content, completes them and raises the calls.
 * ClipEvent::Read resolves class and method once, so that Raise has only to find a receiver and
 * invoke. OnLoaded must run before Check, which compares the last time with the length that
 * OnLoaded may have filled in.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

void ClipEvent::Read(const Data& data, ContentReader& reader) {
    if (!data.Is(Data::Kind::List) || data.items.size() != 2 || !data.items[1].Is(Data::Kind::Text)) {
        return reader.Error(data, "an event is [time, \"Class.Method\"]");
    }
    reader.Read(time, data.items[0]);

    std::string_view text = data.items[1].text;
    // Only a colon before the bracket counts, so an argument may hold one: "Door:Lift.Say(a:b)"
    // gives the object "Door" and leaves "Lift.Say(a:b)".
    if (const std::size_t colon = text.substr(0, text.find('(')).rfind(':'); colon != text.npos) {
        object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.find('.');
    const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(text.substr(0, dot));
    if (!entry || dot == text.npos) return reader.Error(data, fmt::format("\"{}\" names no class and method", text));

    type = entry->info;
    call = MethodCall::Parse(text.substr(dot + 1));
    const Method* found = type->FindMethod(call.name);
    if (!found) return reader.Error(data, fmt::format("{} has no method \"{}\"", type->name, call.name));
    if (const std::string mistake = call.Mismatch(*found); !mistake.empty()) return reader.Error(data, mistake);
    // Set last: after any error above it stays null, and Raise then does nothing.
    method = found;
}

Tracked* ClipEvent::FindReceiver(Object& root) const {
    const Object* start = FindAnimatedObject(root, object);
    if (!start) return nullptr;
    for (Component* component : start->GetAllInChildren<Component>(Inactive::Include)) {
        if (component->DescribedType() == type) return component;
    }
    // Starts at the parent, as the object itself was searched above. The nearest one upwards wins.
    for (const Object* above = start->Parent(); above; above = above->Parent()) {
        if (Tracked* found = FindDescribedComponent(*above, *type)) return found;
    }
    return nullptr;
}

void ClipEvent::Raise(Object& root) const {
    if (!method) return;
    if (Tracked* receiver = FindReceiver(root)) return call.Invoke(*method, *receiver);
    Log::Error("{}: no {} for the clip's call of {}", root.Path(), type->name, call.name);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length);
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("ease", &AnimationClip::ease);
    schema.Field("tracks", &AnimationClip::tracks);
    schema.Field("events", &AnimationClip::events);
}

float AnimationClip::LastTime() const {
    float last = 0;
    for (const AnimationTrack& track : tracks.values) last = std::max(last, track.LastTime());
    for (const ClipEvent& event : events) last = std::max(last, event.time);
    return last;
}

void AnimationClip::OnLoaded() {
    for (AnimationTrack& track : tracks.values) track.SetDefaultEase(ease);
    // Stable, so that calls at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    // Keys up to 0.8 and a call at 1.2 give 1.2. Spread values count as time 0, so a clip with
    // nothing else gets 1.
    if (length <= 0) length = LastTime() > 0 ? LastTime() : 1;
}

void AnimationClip::Check(ContentCheck& check) const {
    check.Require(LastTime() <= length, "length", "a key or an event lies after the end");
}
