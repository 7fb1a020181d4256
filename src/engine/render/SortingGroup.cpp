/*
 * Lookups run against a table of enabled groups that OnEnable and OnDisable keep up to date, so a
 * search walks up the parents without touching their components.
 */
#include "engine/render/SortingGroup.h"

#include "engine/assets/Schema.h"
#include "engine/render/Renderer.h"

namespace {

// Far quicker than asking each object for the component, which is done for every sprite drawn.
std::unordered_map<const Object*, const SortingGroup*> enabledGroups;

}  // namespace

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
    schema.Field("sortingLayer", &SortingGroup::sortingLayer);
    schema.Field("sortingOrder", &SortingGroup::sortingOrder);
}

const SortingGroup* SortingGroup::Around(const Object* object) {
    // With no group enabled, sprites skip the climb to the root.
    if (enabledGroups.empty()) return nullptr;
    for (; object; object = object->Parent()) {
        if (const auto found = enabledGroups.find(object); found != enabledGroups.end()) return found->second;
    }
    return nullptr;
}

void SortingGroup::OnCreate() {
    serial = Renderer::NextSerial();
}

void SortingGroup::OnEnable() {
    enabledGroups[&Owner()] = this;
}

void SortingGroup::OnDisable() {
    enabledGroups.erase(&Owner());
    // The table has room for one group per object, so a second one enabled there replaced the
    // first. The entry goes back to one that is still enabled; among several, the last in
    // component order.
    for (const Component* sibling : Owner().Components()) {
        const auto* other = dynamic_cast<const SortingGroup*>(sibling);
        if (other && other != this && other->IsActiveAndEnabled()) enabledGroups[&Owner()] = other;
    }
}
