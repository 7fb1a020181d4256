/*
 * Copies values between two instances through type-erased descriptions, and builds the lists of
 * fields and methods that describe a class. ValueType::Copy and TypeInfo::CopyFields call each
 * other, so nested records are followed to any depth with the same Remap passed down. Among
 * entries of one name the latest wins, so a class must take over its base before it adds its own.
 * The remaining functions shorten C++ type names and translate between enum names and numbers.
 */
#include "engine/assets/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Remap.h"

namespace {

template <class T>
void CopyAs(void* to, const void* from) {
    std::memcpy(to, from, sizeof(T));
}

// Calls `stop` with each name and value until it returns true.
template <class Stop>
void WalkEnum(std::string_view names, Stop stop) {
    // A number given with '=' is written into the loop counter, so counting goes on from it:
    // "Sunny Snowy=10 Foggy" yields 0, 10 and 11.
    for (int value = 0; !names.empty(); ++value) {
        std::string_view name = names.substr(0, names.find(' '));
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            std::from_chars(name.data() + equals + 1, name.data() + name.size(), value);
            name = name.substr(0, equals);
        }
        if (stop(name, value)) return;
    }
}

}  // namespace

void ValueType::Copy(void* to, const void* from, const Remap& remap) const {
    switch (kind) {
        case Kind::Bool: return CopyAs<bool>(to, from);
        case Kind::Int:
        case Kind::Enum: return CopyAs<int>(to, from);
        case Kind::Float: return CopyAs<float>(to, from);
        case Kind::Vec2: return CopyAs<Vec2>(to, from);
        case Kind::Vec3: return CopyAs<Vec3>(to, from);
        case Kind::Color: return CopyAs<Color>(to, from);
        case Kind::Asset: return CopyAs<void*>(to, from);
        case Kind::Text: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); return;
        case Kind::Handle: {
            // `cast` turns the remapped target into the address the handle's class expects. A null
            // from the remap leaves an empty handle.
            Tracked* copy = remap(static_cast<const HandleBase*>(from)->life.Target());
            *static_cast<HandleBase*>(to) = copy ? HandleBase{cast(copy), copy->GetLife()} : HandleBase{};
            return;
        }
        case Kind::Event: return static_cast<EventBase*>(to)->CopyBindings(*static_cast<const EventBase*>(from), remap);
        case Kind::Record: return record().CopyFields(to, from, remap);
        case Kind::List:
        case Kind::Optional:
            // Sizes are matched first, so each index below exists on both sides. An optional has
            // size 0 or 1 here, so an empty source clears the target.
            resize(to, size(from));
            for (std::size_t i = 0; i < size(from); ++i)
                element->Copy(at(to, i), at(const_cast<void*>(from), i), remap);
            return;
        case Kind::Map:
        case Kind::Custom: return assign(to, from);
    }
}

TypeInfo::TypeInfo(const std::type_info& type) : name(ClassName(type)) {}

bool TypeInfo::IsA(std::string_view className) const {
    return name == className || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->IsA(className); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const Method* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    return found == methods.end() ? nullptr : &*found;
}

void TypeInfo::CopyFields(void* to, const void* from, const Remap& remap) const {
    for (const FieldInfo& field : fields) field.type->Copy(field.In(to), field.In(from), remap);
}

void TypeInfo::AddField(std::string_view fieldName, std::ptrdiff_t offset, const ValueType& type, bool required) {
    // A class may describe a field of its base again, to require it.
    std::erase_if(fields, [&](const FieldInfo& field) { return field.name == fieldName; });
    // The name is kept as a view, so its characters must outlive the description. A field
    // described again moves to the end.
    fields.push_back({fieldName, offset, &type, required});
}

void TypeInfo::AddMethod(std::string_view methodName, Method::Pointer pointer) {
    std::erase_if(methods, [&](const Method& method) { return method.name == methodName; });
    methods.push_back({std::string(methodName), pointer});
}

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
    bases.push_back(&base);
    // Base offsets count from the base part, so its own position is added: a field at 16 in a base
    // part at 8 is stored as 24.
    for (const FieldInfo& field : base.fields) AddField(field.name, field.offset + offset, *field.type, field.required);
    for (const Method& method : base.methods) AddMethod(method.name, method.pointer);
}

std::string ClassName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string full = demangled ? demangled : type.name();
    std::free(demangled);
    // The search starts no later than the first '<', so scopes in template arguments are ignored:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const std::size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

std::optional<int> EnumValue(std::string_view names, std::string_view name) {
    std::optional<int> found;
    WalkEnum(names, [&](std::string_view each, int value) {
        if (each == name) found = value;
        return found.has_value();
    });
    return found;
}

// Gives the first listed name if several share the value, and an empty view if none has it.
std::string_view EnumName(std::string_view names, int value) {
    std::string_view found;
    WalkEnum(names, [&](std::string_view name, int each) {
        if (each == value) found = name;
        return !found.empty();
    });
    return found;
}
