/*
 * Finds objects by a predicate or by a written reference, starting close to a given object and
 * widening through its ancestors. Names are matched against the end of an object's path, so a
 * reference needs only as many parents as make it clear.
 */
#include "engine/scene/ObjectSearch.h"

#include "engine/scene/Object.h"

// Peels names off the end while climbing: "Arm/Hand" loses "Hand", then the slash, then "Arm". The
// slash check keeps an object "Hand" from matching "LeftHand".
bool PathEndsWith(const Object& object, std::string_view name) {
    for (const Object* step = &object; step && name.ends_with(step->Name()); step = step->Parent()) {
        name.remove_suffix(step->Name().size());
        if (name.empty()) return true;
        if (!name.ends_with('/')) return false;
        name.remove_suffix(1);
    }
    return false;
}

std::vector<Object*> FindNearest(Object& from, const std::function<bool(const Object&)>& matches) {
    const Object* searched = nullptr;
    for (Object* top = &from; top; searched = top, top = top->Parent()) {
        for (std::vector<Object*> level{top}; !level.empty();) {
            std::vector<Object*> found, below;
            for (Object* object : level) {
                // This branch was covered on the previous round; skipping it also skips everything
                // below it.
                if (object == searched) continue;
                if (matches(*object)) found.push_back(object);
                below.insert(below.end(), object->Children().begin(), object->Children().end());
            }
            if (!found.empty()) return found;
            level = std::move(below);
        }
    }
    return {};
}

std::vector<Object*> FindNearestNamed(Object& from, std::string_view name) {
    if (name == "." || name.empty()) return {&from};
    if (name == ".." || name.starts_with("../")) {
        if (!from.Parent()) return {};
        // ".." leaves an empty name, which yields the parent itself; "../Door" searches for "Door"
        // from the parent.
        return FindNearestNamed(*from.Parent(), name.substr(name == ".." ? 2 : 3));
    }
    return FindNearest(from, [&](const Object& object) { return PathEndsWith(object, name); });
}
