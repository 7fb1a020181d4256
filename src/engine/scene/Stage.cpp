/*
 * Answers questions about the running scene from the roots and count that Lifecycle keeps.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectSearch.h"

namespace {

// Adds a parent before its children, which gives tree order, and goes on below a match, so nested
// matches are found too.
void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
    for (Object* object : objects) {
        if (PathEndsWith(*object, name)) found.push_back(object);
        Collect(object->Children(), name, found);
    }
}

}  // namespace

const std::vector<Object*>& Stage::Roots() {
    return Lifecycle::roots;
}

std::vector<Object*> Stage::FindAll(std::string_view name) {
    std::vector<Object*> found;
    Collect(Roots(), name, found);
    return found;
}

std::size_t Stage::ObjectCount() {
    return Lifecycle::objectCount;
}
