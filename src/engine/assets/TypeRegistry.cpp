/*
 * Keeps one process-wide table of classes, file loaders and checks, made on the first call of Get;
 * a lookup gives null for what was not added.
 */
#include "engine/assets/TypeRegistry.h"

#include <algorithm>

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const std::type_info& type, Entry entry) {
    // The key is a view of the name inside the TypeInfo, so that object must live as long as the
    // registry.
    byName.insert_or_assign(entry.info->name, entry);
    byType.insert_or_assign(type, entry);
}

void TypeRegistry::AddFileType(const std::string& extension, FileLoader loader) {
    loaders[extension] = loader;
}

void TypeRegistry::AddCheck(Check check) {
    // Adding the same check again changes nothing.
    if (std::ranges::find(checks, check) == checks.end()) checks.push_back(check);
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const TypeRegistry::Entry* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

TypeRegistry::FileLoader TypeRegistry::FindLoader(const std::string& extension) const {
    const auto found = loaders.find(extension);
    return found == loaders.end() ? nullptr : found->second;
}
