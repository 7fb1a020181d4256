#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Schema.h"

class Asset;
class ContentCheck;

// The component and asset classes that content can name. Each feature has one function that adds its own.
class TypeRegistry {
public:
    struct Entry {
        const TypeInfo* info;
        Tracked* (*create)();
    };
    // Makes the asset for a file that is not JSON; throws if the file is no good.
    using FileLoader = std::unique_ptr<Asset> (*)(const std::string& file);
    using Check = void (*)(ContentCheck&);

    static TypeRegistry& Get();

    template <class... Classes>
    void Add() {
        (Add(typeid(Classes), {&TypeOf<Classes>(), []() -> Tracked* { return new Classes; }}), ...);
    }
    // Files with this ending (".svg") are assets too.
    void AddFileType(const std::string& extension, FileLoader loader);
    // A rule that spans assets, run once all content is loaded.
    void AddCheck(Check check);

    const Entry* Find(std::string_view name) const;
    const Entry* Find(const std::type_info& type) const;
    FileLoader FindLoader(const std::string& extension) const;
    const std::vector<Check>& Checks() const { return checks; }

private:
    void Add(const std::type_info& type, Entry entry);

    std::unordered_map<std::string_view, Entry> byName;
    std::unordered_map<std::type_index, Entry> byType;
    std::unordered_map<std::string, FileLoader> loaders;
    std::vector<Check> checks;
};
