#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

// Everything that is in the running scene.
namespace Stage {

// The top-level objects, in order.
const std::vector<Object*>& Roots();
// The objects whose path is `name` or ends in "/name", inactive ones included, in tree order. For tests and tools.
std::vector<Object*> FindAll(std::string_view name);
std::size_t ObjectCount();

// The first component of a class anywhere, or null. It walks the whole scene.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Object* root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

}  // namespace Stage
