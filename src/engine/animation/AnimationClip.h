#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/Named.h"
#include "engine/assets/Asset.h"

// A call at a time in a clip. Content writes [0.5, "Class.Method(argument)"], or "Name:Class.Method" to name the
// object.
struct ClipEvent {
    float time = 0;

    void Read(const Data& data, ContentReader& reader);
    // Calls the nearest receiver: on or below the animator's object, else above it. Logs an error if there is none.
    void Raise(Object& root) const;

private:
    Tracked* FindReceiver(Object& root) const;

    std::string object;
    const TypeInfo* type = nullptr;
    const Method* method = nullptr;
    MethodCall call;
};

// Keyed properties and calls over a length of time.
class AnimationClip : public Asset {
public:
    static void Describe(Schema<AnimationClip>& schema);
    void OnLoaded() override;
    void Check(ContentCheck& check) const override;

    // In seconds; by default the time of the last key or call, or 1.
    float length = 0;
    bool loop = false;
    Ease ease = Ease::Linear;
    Named<AnimationTrack> tracks;
    std::vector<ClipEvent> events;  // In time order.

private:
    float LastTime() const;
};
