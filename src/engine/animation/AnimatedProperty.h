#pragma once

#include <string>
#include <string_view>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Math.h"

class Object;

// Something that clips key: a part of an object's placement, its switch, or a described field of a component.
struct AnimatedProperty {
    enum class Part { Position, Rotation, Scale, Size, Active, Enabled, Field };

    std::string object;  // Empty for the animator's own.
    bool mayBeMissing = false;
    Part part = Part::Position;
    const TypeInfo* component = nullptr;
    std::ptrdiff_t offset = 0;
    const ValueType* type = nullptr;

    // The object or component that holds it under an animator's object, or null.
    Tracked* FindHolder(Object& root) const;
    // Says what FindHolder did not find.
    std::string DescribeMissing() const;
    bool operator==(const AnimatedProperty&) const = default;
};

// A value of any property: numbers (bools and enums too), a text or an asset.
struct AnimatedValue {
    glm::vec4 numbers;
    std::string text;
    void* asset = nullptr;
};

// A property of one particular object.
class BoundProperty {
public:
    // Takes the present value as the authored one. Without a holder, writing does nothing.
    BoundProperty(const AnimatedProperty& property, Tracked* holder);

    const AnimatedValue& Authored() const { return authored; }
    // `axes` has a bit for each of the numbers to write.
    void Write(glm::vec4 numbers, unsigned axes) const;
    void Write(const AnimatedValue& value, unsigned axes) const;

private:
    glm::vec4 ReadNumbers(Tracked& target) const;
    void WriteNumbers(Tracked& target, glm::vec4 numbers) const;

    // Copied from the property, which a frame need not then read.
    AnimatedProperty::Part part;
    ValueType::Kind kind;
    Life holder;
    void* field = nullptr;
    AnimatedValue authored;
};

// The nearest object at or below `root` whose path ends in `name`, or null.
Object* FindAnimatedObject(Object& root, std::string_view name);
// The first component of exactly that class on the object, or null.
Tracked* FindDescribedComponent(const Object& object, const TypeInfo& type);
// How many numbers a value of that type has; 0 for a text, an asset and what cannot be keyed.
int NumberCount(const ValueType& type);
