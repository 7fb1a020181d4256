/*
 * Numbers the kinds of popup and gives the same kinds as text, so that the table and the log can
 * name them. The enum and the string are two copies of one list and must be changed together.
 */
#pragma once

#include <string_view>

// The kinds of popup. The numbers are written in the popup table and passed by callers, so they never change.
enum class PopupType {
    Alert = 0,
    BlockList = 1,
    HairList = 2,
    BlockManagement = 3,
    OfflineReward = 4,
    TreasureBox = 5,
    SpecialMission = 6,
    BlockInfo = 7,
    TVHouse = 8,
    // The numbering has gaps, here at 9 and later at 31, so a value cannot serve as an index into
    // a list of the kinds.
    BlessTimer = 10,
    Menu = 11,
    Monopoly = 12,
    BGM = 13,
    Quest = 14,
    RoomThemeList = 15,
    RoomDecorationList = 16,
    RoomCharacterList = 17,
    Notice = 18,
    Setting = 19,
    ShopList = 20,
    Station = 21,
    Recipe = 22,
    Mail = 23,
    Capture = 24,
    CapturePreview = 25,
    Cloud = 26,
    Exit = 27,
    Zandler = 28,
    ZandlerShop = 29,
    Collection = 30,
    BoxDetail = 32,
    BlockDetail = 33,
    SimpleDetail = 34,
    BlockCustomer = 35,
    SelectAmount = 36,
    BlockCustomerStep = 37,
    TreasureBoxDetail = 38,
    NoticeDetail = 39,
    EventNotice = 40,
    Dev_RemoveRoomCharacter = 9996,
    Dev_AddItem = 9997,
    Dev_RemoveOpenArea = 9998,
    Dev_RemoveBlock = 9999,
};

// The argument is unnamed because its type alone picks the overload. A name without a number
// stands for one more than the name before it: BlessTimer=10 makes Menu 11 and Monopoly 12. After
// a gap the number must be written out, as in BoxDetail=32, or the names that follow would slip
// out of step with the enum.
constexpr std::string_view EnumNames(PopupType) {
    return "Alert BlockList HairList BlockManagement OfflineReward TreasureBox SpecialMission BlockInfo TVHouse "
           "BlessTimer=10 Menu Monopoly BGM Quest RoomThemeList RoomDecorationList RoomCharacterList Notice Setting "
           "ShopList Station Recipe Mail Capture CapturePreview Cloud Exit Zandler ZandlerShop Collection=30 "
           "BoxDetail=32 BlockDetail SimpleDetail BlockCustomer SelectAmount BlockCustomerStep TreasureBoxDetail "
           "NoticeDetail EventNotice Dev_RemoveRoomCharacter=9996 Dev_AddItem Dev_RemoveOpenArea Dev_RemoveBlock";
}
