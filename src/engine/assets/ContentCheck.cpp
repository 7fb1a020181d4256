/*
 * Sends failed checks to AssetStore; At narrows a check by returning a copy with a longer place,
 * which Error uses to locate the field.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/AssetStore.h"

void ContentCheck::Error(std::string_view field, std::string_view message) const {
    AssetStore::Get().Report(asset, {}, At(field).place, message);
}

void ContentCheck::Error(const Asset& culprit, std::string_view field, std::string_view message) const {
    AssetStore::Get().Report(&culprit, {}, field, message);
}

bool ContentCheck::Require(bool condition, std::string_view field, std::string_view message) const {
    if (!condition) Error(field, message);
    return condition;
}

ContentCheck ContentCheck::At(std::string_view inner) const {
    // An index joins without a dot: "items" and "[2]" give "items[2]", then "name" gives
    // "items[2].name".
    const bool needsDot = !place.empty() && !inner.empty() && !inner.starts_with('[');
    return {asset, place + (needsDot ? "." : "") + std::string(inner)};
}
