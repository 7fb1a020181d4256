#pragma once

#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Keyframe.h"

class ContentReader;
struct Data;

// The keys of one property in a clip. It is read from a member whose name says what it keys: "Body:scale.y*".
class AnimationTrack {
public:
    void Read(const Data& data, ContentReader& reader);
    // Gives this ease to the keys for which neither they nor the track name one.
    void SetDefaultEase(Ease ease);

    // False after a content error.
    bool IsValid() const { return !keys.empty(); }
    const AnimatedProperty& Property() const { return property; }
    // A bit for each of the property's numbers that it keys.
    unsigned Axes() const { return axes; }
    // The time of the last key; 0 if the values are spread over the clip.
    float LastTime() const { return isSpread || keys.empty() ? 0 : keys.back().time; }

    // Writes the value at a share of a clip of that length.
    void Apply(const BoundProperty& target, float phase, float length) const;

private:
    enum class Blend { Replace, Add, Multiply };

    // These return what is wrong, if anything.
    std::string ParseName(std::string_view name);
    std::string ParseField(std::string_view& path, std::string_view className);
    std::string ParseAxis(std::string_view axis);

    void ReadKeys(const Data& data, ContentReader& reader);
    void AddKey(float time, const Data& value, const Data* ease, ContentReader& reader);
    glm::vec4 ReadNumbers(const Data& data, ContentReader& reader) const;
    AnimatedValue ReadStep(const Data& data, ContentReader& reader) const;
    bool Steps() const;

    AnimatedProperty property;
    unsigned axes = 0;
    bool keysOneAxis = false;
    bool isSpread = false;
    Blend blend = Blend::Replace;
    // In a track that steps, a key's value is an index into `steps`.
    std::vector<Keyframe<glm::vec4>> keys;
    std::vector<AnimatedValue> steps;
    std::vector<std::size_t> keysWithoutEase;
};
