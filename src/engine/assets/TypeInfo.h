#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Method.h"

class ContentReader;
class EventBase;
class Remap;
struct Data;
struct TypeInfo;

// What the engine knows of a field's C++ type, so that one walk can read, copy, animate or save any described class.
struct ValueType {
    enum class Kind {
        Bool,
        Int,
        Float,
        Text,
        Vec2,
        Vec3,
        Color,
        Enum,      // stored as an int
        Asset,     // T*
        Handle,    // Handle<T>
        Event,     // Event<...>
        Record,    // a struct with Describe
        List,      // std::vector<T>
        Map,       // std::map<std::string, T>
        Optional,  // std::optional<T>, std::shared_ptr<T>
        Custom,    // a class with its own Read
    };

    Kind kind;

    // Enum: its names, in the form of EnumNames.
    std::string_view names = {};

    // Asset, Handle: the class pointed at, and the target as that class (null if it is not one).
    const std::type_info* target = nullptr;
    void* (*cast)(Tracked*) = nullptr;

    // Record.
    const TypeInfo& (*record)() = nullptr;

    // List, Optional (a list of at most one), Map. `resize` keeps the elements that stay.
    const ValueType* element = nullptr;
    std::size_t (*size)(const void* value) = nullptr;
    void (*resize)(void* value, std::size_t size) = nullptr;
    void* (*at)(void* value, std::size_t index) = nullptr;
    void* (*atKey)(void* value, const std::string& key) = nullptr;

    // Custom.
    void (*read)(void* value, const Data& data, ContentReader& reader) = nullptr;
    // Map, Custom: plain assignment, so these hold no handles.
    void (*assign)(void* to, const void* from) = nullptr;

    // Copies a value; handles and authored calls follow `remap`.
    void Copy(void* to, const void* from, const Remap& remap) const;
};

struct FieldInfo {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueType* type;
    bool required;

    // The field inside an instance of the described class.
    void* In(void* instance) const { return static_cast<std::byte*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const std::byte*>(instance) + offset; }
};

// The description of a class: its authored fields and bindable methods, those of its bases first.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<Method> methods;
    std::vector<const TypeInfo*> bases;

    explicit TypeInfo(const std::type_info& type);

    // Whether this is the class of that name or extends it.
    bool IsA(std::string_view className) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    // Copies every described field between two instances.
    void CopyFields(void* to, const void* from, const Remap& remap) const;

    // For Schema.
    void AddField(std::string_view fieldName, std::ptrdiff_t offset, const ValueType& type, bool required);
    void AddMethod(std::string_view methodName, Method::Pointer pointer);
    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);
};

// The name of a class without its namespace.
std::string ClassName(const std::type_info& type);

// The address that the offsets of a tracked thing's own TypeInfo count from.
inline void* InstanceOf(Tracked& thing) {
    return dynamic_cast<void*>(&thing);
}

// An enum is described by a function beside it that lists its names in order; "Name=10" jumps ahead:
//     constexpr std::string_view EnumNames(Weather) { return "Sunny Rainy Snowy=10"; }
// Content writes a name, or a list of names for flags.
std::optional<int> EnumValue(std::string_view names, std::string_view name);
std::string_view EnumName(std::string_view names, int value);

template <class Enum>
std::string_view NameOf(Enum value) {
    return EnumName(EnumNames(value), static_cast<int>(value));
}
