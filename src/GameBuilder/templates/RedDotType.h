/*
 * Defines red dot sources as single bits, so that one value can stand for several of them. The
 * operator joins sets and Overlaps compares them, while EnumNames gives content the matching names
 * and values.
 */
#pragma once

#include <string_view>

// The sources of red dots, as flags. Content writes a name or a list of names.
enum class RedDotType {
    // Has no bit, so it overlaps nothing, not even itself.
    None = 0,
    ProduceBlock = 1 << 0,
    HealingBlock = 1 << 1,
    FunctionBlock = 1 << 2,
    VornixShopHair = 1 << 3,
    KrentelShopHair = 1 << 4,
    DailyMission = 1 << 5,
    Achievement = 1 << 6,
    Mail = 1 << 7,
    TVHouse = 1 << 8,
    Monopoly = 1 << 9,
    IdolYarrel = 1 << 10,
    Bank = 1 << 11,
    Zandler = 1 << 12,
    BlockCollection = 1 << 13,
    RoomCharacterCollection = 1 << 14,
    RoomThemeCollection = 1 << 15,
    RoomDecorationCollection = 1 << 16,
    CustomerCollection = 1 << 17,
    Notice = 1 << 18,
};

// Plain counting fits only 0, 1 and 2. From FunctionBlock on the value is spelled out, as counting
// would give 3 instead of 4. A new flag needs its number here too.
constexpr std::string_view EnumNames(RedDotType) {
    return "None ProduceBlock HealingBlock FunctionBlock=4 VornixShopHair=8 KrentelShopHair=16 DailyMission=32 "
           "Achievement=64 Mail=128 TVHouse=256 Monopoly=512 IdolYarrel=1024 Bank=2048 Zandler=4096 "
           "BlockCollection=8192 RoomCharacterCollection=16384 RoomThemeCollection=32768 "
           "RoomDecorationCollection=65536 CustomerCollection=131072 Notice=262144";
}

// ProduceBlock | FunctionBlock is 1 | 4 = 5, which overlaps FunctionBlock but not HealingBlock
// (2).
constexpr RedDotType operator|(RedDotType a, RedDotType b) {
    return static_cast<RedDotType>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether the two have a source in common.
constexpr bool Overlaps(RedDotType a, RedDotType b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}
