/*
 * Finds the values that animations drive and writes them: an object's transform, size or active
 * state, a component's enabled state, or one of its fields. AnimatedProperty finds the holder
 * under a root object, and BoundProperty ties itself to that holder and keeps the value found then
 * in authored. Each write asks the holder's life for its target again, and does nothing if there
 * is none. Fields are written straight into memory and followed by OnAnimated, while the other
 * parts go through their setters.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/scene/Component.h"

using Kind = ValueType::Kind;
using Part = AnimatedProperty::Part;

// Searches breadth first, so a match asked for nearer the root wins over a deeper one. An empty
// name means the root itself, and null means nothing matched.
Object* FindAnimatedObject(Object& root, std::string_view name) {
    if (name.empty()) return &root;
    std::vector<Object*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Refers to the object, not to the queue's slot, so it stays valid when the insert below
        // reallocates the queue.
        const Object& object = *queue[i];
        if (Object* found = object.Find(name)) return found;
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

Tracked* FindDescribedComponent(const Object& object, const TypeInfo& type) {
    for (Component* component : object.Components()) {
        // Compares type records by address, so a component of a derived type does not match. The
        // first match in component order wins.
        if (component->DescribedType() == &type) return component;
    }
    return nullptr;
}

namespace {

int NumberCount(Kind kind) {
    switch (kind) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::Enum:
        case Kind::Float: return 1;
        case Kind::Vec2: return 2;
        case Kind::Vec3: return 3;
        case Kind::Color: return 4;
        // Text and assets end up here: they hold no numbers and are handled apart.
        default: return 0;
    }
}

}  // namespace

int NumberCount(const ValueType& type) {
    return NumberCount(type.kind);
}

Tracked* AnimatedProperty::FindHolder(Object& root) const {
    Object* found = FindAnimatedObject(root, object);
    // Without a component type the object itself is the holder.
    return found && component ? FindDescribedComponent(*found, *component) : found;
}

std::string AnimatedProperty::DescribeMissing() const {
    if (!component) return fmt::format("no object \"{}\" to animate", object);
    return fmt::format("no {} to animate on \"{}\"", component->name, object.empty() ? "." : object);
}

// The property's type is read even when the target is null, so it must be set. A null target ends
// the binding there, with no holder or field.
BoundProperty::BoundProperty(const AnimatedProperty& property, Tracked* target)
    : part(property.part), kind(property.type->kind) {
    if (!target) return;
    holder = target->GetLife();
    if (property.part == Part::Field) field = static_cast<std::byte*>(InstanceOf(*target)) + property.offset;

    if (kind == Kind::Text) {
        // Text and assets are reached through the field pointer, so these kinds need Part::Field.
        authored.text = *static_cast<std::string*>(field);
    } else if (kind == Kind::Asset) {
        std::memcpy(&authored.asset, field, sizeof authored.asset);
    } else {
        authored.numbers = ReadNumbers(*target);
    }
}

void BoundProperty::Write(glm::vec4 numbers, unsigned axes) const {
    Tracked* target = holder.Target();
    if (!target) return;
    const glm::vec4 present = ReadNumbers(*target);
    for (int axis = 0; axis < 4; ++axis) {
        // Bit n of axes selects number n. With axes 5, binary 0101, x and z take the new values
        // while y and w keep the present ones.
        if (!(axes >> axis & 1)) numbers[axis] = present[axis];
    }
    // An unchanged value is not written, which spares the setters and OnAnimated.
    if (numbers != present) WriteNumbers(*target, numbers);
}

void BoundProperty::Write(const AnimatedValue& value, unsigned axes) const {
    Tracked* target = holder.Target();
    if (!target) return;
    if (kind == Kind::Text) {
        std::string& text = *static_cast<std::string*>(field);
        if (text == value.text) return;
        text = value.text;
    } else if (kind == Kind::Asset) {
        if (std::memcmp(field, &value.asset, sizeof value.asset) == 0) return;
        std::memcpy(field, &value.asset, sizeof value.asset);
    } else {
        // Returns here because WriteNumbers gives its own notice, and because the target may be an
        // Object, which the Component cast below would misread.
        return Write(value.numbers, axes);
    }
    static_cast<Component*>(target)->OnAnimated();
}

glm::vec4 BoundProperty::ReadNumbers(Tracked& target) const {
    switch (part) {
        case Part::Position: return {static_cast<Object&>(target).LocalPosition(), 0};
        case Part::Rotation: return {static_cast<Object&>(target).LocalRotation(), 0};
        case Part::Scale: return {static_cast<Object&>(target).LocalScale(), 0};
        case Part::Size: return {static_cast<Object&>(target).GetAnchoring().size, 0, 0};
        case Part::Active: return {static_cast<Object&>(target).IsActiveSelf(), 0, 0, 0};
        case Part::Enabled: return {static_cast<Component&>(target).IsEnabled(), 0, 0, 0};
        case Part::Field: break;
    }
    glm::vec4 numbers(0);
    if (kind == Kind::Bool) {
        numbers.x = *static_cast<bool*>(field);
    } else if (kind == Kind::Int || kind == Kind::Enum) {
        int whole;
        // Copied as bytes because an enum field is not declared as int; it must have the size of
        // one. Whole numbers beyond 16777216 may lose precision as a float.
        std::memcpy(&whole, field, sizeof whole);
        numbers.x = static_cast<float>(whole);
    } else {
        std::memcpy(static_cast<void*>(&numbers), field, NumberCount(kind) * sizeof(float));
    }
    return numbers;
}

void BoundProperty::WriteNumbers(Tracked& target, glm::vec4 numbers) const {
    switch (part) {
        case Part::Position: return static_cast<Object&>(target).SetLocalPosition(Vec3(numbers));
        case Part::Rotation: return static_cast<Object&>(target).SetLocalRotation(Vec3(numbers));
        case Part::Scale: return static_cast<Object&>(target).SetLocalScale(Vec3(numbers));
        case Part::Size: {
            // The whole anchoring is read first, so that just its size changes.
            Anchoring anchoring = static_cast<Object&>(target).GetAnchoring();
            anchoring.size = Vec2(numbers);
            return static_cast<Object&>(target).SetAnchoring(anchoring);
        }
        // Any value but 0 counts as active, so a blend from 0 to 1 switches on at its first step
        // above 0.
        case Part::Active: return static_cast<Object&>(target).SetActive(numbers.x != 0);
        case Part::Enabled: return static_cast<Component&>(target).SetEnabled(numbers.x != 0);
        case Part::Field: break;
    }
    if (kind == Kind::Bool) {
        *static_cast<bool*>(field) = numbers.x != 0;
    } else if (kind == Kind::Int || kind == Kind::Enum) {
        // Drops the fraction: 2.9 is stored as 2, so a rising value reaches 3 only at 3.0.
        const int whole = static_cast<int>(numbers.x);
        std::memcpy(field, &whole, sizeof whole);
    } else {
        std::memcpy(field, &numbers, NumberCount(kind) * sizeof(float));
    }
    static_cast<Component&>(target).OnAnimated();
}
