/*
 * Derives an asset's short name from its path and copies described fields between two assets of
 * exactly the same class.
 */
#include "engine/assets/Asset.h"

#include <stdexcept>

#include "engine/assets/TypeRegistry.h"
#include "engine/base/Remap.h"

std::string_view Asset::Name() const {
    // Searching back from the '#' skips slashes behind it: "A/b#c/d" gives "b#c/d". Without any
    // slash, npos + 1 is 0 and the whole path remains.
    return std::string_view(path).substr(path.rfind('/', path.find('#')) + 1);
}

void Asset::CopyFieldsFrom(const Asset& other) {
    const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(typeid(*this));
    if (!entry || typeid(other) != typeid(*this)) {
        throw std::invalid_argument("\"" + other.path + "\" is not of the described class of \"" + path + "\"");
    }
    entry->info->CopyFields(InstanceOf(*this), dynamic_cast<const void*>(&other), Remap());
}
