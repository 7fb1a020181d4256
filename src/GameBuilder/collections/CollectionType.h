/*
 * Kinds of collection, with their names listed in the same order as the enumerators.
 */
#pragma once

#include <string_view>

// What a collection collects.
enum class CollectionType { None, Block, RoomCharacter, RoomTheme, RoomDecoration, Customer };
constexpr std::string_view EnumNames(CollectionType) {
    return "None Block RoomCharacter RoomTheme RoomDecoration Customer";
}
