#include "engine/base/Handle.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Plain data that is never freed, so that static objects can use handles until the process ends.
std::uint32_t capacity = 0;
std::uint32_t used = 0;
std::uint32_t firstFree = 0;  // Slot 0 is never handed out, so 0 ends the list.

}  // namespace

Tracked::Tracked() {
    if (firstFree != 0) {
        life.slot = firstFree;
        firstFree = Life::slots[firstFree].nextFree;
    } else {
        if (used + 1 >= capacity) {
            const std::uint32_t larger = std::max(4096u, capacity * 2);
            auto* grown = new Life::Slot[larger]{};
            std::copy_n(Life::slots, capacity, grown);
            delete[] Life::slots;
            Life::slots = grown;
            capacity = larger;
        }
        life.slot = ++used;
    }
    Life::Slot& slot = Life::slots[life.slot];
    slot.target = this;
    life.generation = ++slot.generation;
}

Tracked::~Tracked() {
    Life::Slot& slot = Life::slots[life.slot];
    slot.target = nullptr;
    slot.nextFree = firstFree;
    firstFree = life.slot;
}

void HandleBase::ThrowEmpty() {
    throw std::logic_error("an empty handle was used");
}
