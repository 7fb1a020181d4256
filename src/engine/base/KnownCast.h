#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

// What dynamic_cast<To*> gives, for the component walks that run every frame. dynamic_cast searches the class tree
// at each call; yet where To lies within an object, if anywhere, is the same for every object of one class, so it is
// worked out once per class and remembered. A final To needs no search: the compiler compares the class alone.
// For classes that hold one From each, as every component holds one Tracked. Main thread only, like what it casts.
template <class To, class From>
To* KnownCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_final_v<To>) {
        return dynamic_cast<To*>(from);
    } else {
        if (!from) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const std::byte, std::byte>;
        constexpr std::ptrdiff_t notOne = PTRDIFF_MIN;
        struct Known {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
        };
        // A few classes are asked about at each place; one that shares a slot with another is looked up again.
        static std::array<Known, 64> known;
        const std::type_info* type = &typeid(*from);
        Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
        if (slot.type != type) {
            To* found = dynamic_cast<To*>(from);
            slot = {type, found ? reinterpret_cast<Byte*>(found) - reinterpret_cast<Byte*>(from) : notOne};
        }
        return slot.offset == notOne ? nullptr : reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + slot.offset);
    }
}
