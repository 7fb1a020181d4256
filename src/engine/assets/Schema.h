#pragma once

#include <bit>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/TypeInfo.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

template <class T>
const TypeInfo& TypeOf();

template <class T>
struct ValueTypeOf;

// What a class's `static void Describe(Schema<Class>&)` fills in. That one list drives loading, cloning, animation,
// event bindings and saved documents. A class that adds nothing to its base needs no Describe of its own.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    // Takes over the fields and methods of a base class. Call it first.
    template <class Base>
    void Extends() {
        info.Inherit(TypeOf<Base>(), OffsetOf<char>(std::bit_cast<char Base::*>(std::ptrdiff_t{0})));
    }

    // A field that keeps its default when content leaves it out.
    template <class M, class Owner>
    void Field(std::string_view name, M Owner::*member) {
        info.AddField(name, OffsetOf<M>(member), ValueTypeOf<M>::value, false);
    }

    // A field that content must give. In a template that is only extended or nested, whoever uses it may give it.
    template <class M, class Owner>
    void Required(std::string_view name, M Owner::*member) {
        info.AddField(name, OffsetOf<M>(member), ValueTypeOf<M>::value, true);
    }

    // A method that content may call. It takes nothing, or one bool, int, float or const std::string&.
    template <class Signature, class Owner>
    void Method(std::string_view name, Signature Owner::*method) {
        info.AddMethod(name, static_cast<Signature Tracked::*>(static_cast<Signature T::*>(method)));
    }

private:
    // In the ABI of every Linux compiler a pointer to a data member is its offset.
    template <class M>
    static std::ptrdiff_t OffsetOf(M T::*member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    TypeInfo& info;
};

namespace SchemaDetail {

using Kind = ValueType::Kind;

template <class T, class Described>
void Fill(TypeInfo& info, void (*describe)(Schema<Described>&)) {
    Schema<T> schema(info);
    if constexpr (std::is_same_v<T, Described>) {
        describe(schema);
    } else {
        schema.template Extends<Described>();
    }
}

template <class T>
void* Cast(Tracked* target) {
    return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(target));
}

template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class Holder, class T, void (*fill)(Holder&)>
constexpr ValueType OptionalType() {
    return {.kind = Kind::Optional,
            .element = &ValueTypeOf<T>::value,
            .size = [](const void* value) -> std::size_t { return *static_cast<const Holder*>(value) ? 1 : 0; },
            .resize =
                [](void* value, std::size_t size) {
                    Holder& holder = *static_cast<Holder*>(value);
                    if (size == 0) holder.reset();
                    if (size != 0 && !holder) fill(holder);
                },
            .at = [](void* value, std::size_t) -> void* { return &**static_cast<Holder*>(value); }};
}

template <class T>
constexpr ValueType PlainType() {
    if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool};
    } else if constexpr (std::is_same_v<T, int>) {
        return {Kind::Int};
    } else if constexpr (std::is_same_v<T, float>) {
        return {Kind::Float};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {Kind::Text};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {Kind::Vec2};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {Kind::Vec3};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {Kind::Color};
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int));
        return {.kind = Kind::Enum, .names = EnumNames(T{})};
    } else if constexpr (std::is_pointer_v<T>) {
        return {
            .kind = Kind::Asset, .target = &typeid(std::remove_pointer_t<T>), .cast = Cast<std::remove_pointer_t<T>>};
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return {Kind::Event};
    } else if constexpr (requires(T value, const Data& data, ContentReader& reader) { value.Read(data, reader); }) {
        return {.kind = Kind::Custom,
                .read = [](void* value, const Data& data,
                           ContentReader& reader) { static_cast<T*>(value)->Read(data, reader); },
                .assign = Assign<T>};
    } else {
        static_assert(
            requires { &T::Describe; }, "A field's class needs a Describe or a Read");
        return {.kind = Kind::Record, .record = TypeOf<T>};
    }
}

}  // namespace SchemaDetail

template <class T>
struct ValueTypeOf {
    static constexpr ValueType value = SchemaDetail::PlainType<T>();
};

template <class T>
struct ValueTypeOf<Handle<T>> {
    static constexpr ValueType value{
        .kind = ValueType::Kind::Handle, .target = &typeid(T), .cast = SchemaDetail::Cast<T>};
};

template <class T>
struct ValueTypeOf<std::vector<T>> {
    using List = std::vector<T>;
    static constexpr ValueType value{
        .kind = ValueType::Kind::List,
        .element = &ValueTypeOf<T>::value,
        .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
        .resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); },
        .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
};

template <class T, class Less>
struct ValueTypeOf<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static constexpr ValueType value{
        .kind = ValueType::Kind::Map,
        .element = &ValueTypeOf<T>::value,
        .atKey = [](void* map, const std::string& key) -> void* { return &(*static_cast<Map*>(map))[key]; },
        .assign = SchemaDetail::Assign<Map>};
};

template <class T>
struct ValueTypeOf<std::optional<T>> {
    static void Fill(std::optional<T>& holder) { holder.emplace(); }
    static constexpr ValueType value = SchemaDetail::OptionalType<std::optional<T>, T, Fill>();
};

template <class T>
struct ValueTypeOf<std::shared_ptr<T>> {
    static void Fill(std::shared_ptr<T>& holder) { holder = std::make_shared<T>(); }
    static constexpr ValueType value = SchemaDetail::OptionalType<std::shared_ptr<T>, T, Fill>();
};

// The description of a class, made on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made(typeid(T));
        if constexpr (requires { &T::Describe; }) SchemaDetail::Fill<T>(made, &T::Describe);
        return made;
    }();
    return info;
}
