/*
 * Pins down the JSON text in which the player's progress is stored. Written and Read wrap
 * SavedDocument, one turning a record into text and the other parsing text and filling a record.
 * The tests compare whole strings, so a change to a name, an order or a default shows up at once.
 * The last test covers the opposite direction, where a document has fewer members than the records
 * do.
 */
#include <gtest/gtest.h>

#include "GameBuilder/user/UserManager.h"
#include "engine/assets/SavedDocument.h"

namespace {

// Works for any type that SavedDocument can write; the text starts empty, so the result holds this
// document alone.
template <class Document>
std::string Written(const Document& document) {
    std::string text;
    SavedDocument::Write(text, document);
    return text;
}

template <class Document>
Document Read(std::string_view json) {
    std::string error;
    Document document;
    const std::optional<Data> data = Data::Parse(json, error);
    // The check for data comes first and keeps a failed parse from being dereferenced. EXPECT is
    // used since ASSERT cannot appear in a function that returns a value; after a failure the
    // caller still gets a document, perhaps only partly filled.
    EXPECT_TRUE(data && SavedDocument::Read(*data, document, error)) << error;
    return document;
}

TEST(SavedRecordsTest, AFreshProgressIsWrittenInTheStoredFormat) {
    // The adjacent literals join into one string without spaces or line breaks. Times that are not
    // set are written as null, while empty lists are written as []. A member that is renamed would
    // be taken for missing in stored progress and fall back to its default.
    EXPECT_EQ(Written(UserManager::S{}),
              R"({"appFirstStart":0,"accessDate":null,"totalOfflineRewardTime":0,)"
              R"("hairSpeedUp":{"endTime":null,"useFree":false},)"
              R"("monopoly":{"initialized":false,"nodeIndex":0,"life":0,"chargeTime":null,"completeCount":0,)"
              R"("adCount":0,"completeRewardIndexes":[]},)"
              R"("specialMission":{"initialized":false,"targetId":0,"count":0,"progress":0},)"
              R"("questInfo":{"dailyAllClearState":0,"dailyAllClearProgress":0},)"
              R"("treasureBoxEntry":{"initialized":false,"adCount":0,"useFree":false},)"
              R"("tvHouse":{"initialized":false,"freeLevel":0,"payLevel":0,"viewAdCount":0,"ticketCount":0,)"
              R"("chargeTime":null},)"
              R"("music":{"playBGMId":0,"favoritesBGMIds":[]},"setting":{"language":null},)"
              R"("station":{"stationId":0,"state":0,"endTime":null},"tutorial":{"clearIds":[]},)"
              R"("zandler":{"initialized":false,"life":0,"chargeTime":null,"completeCount":0,"adCount":0},)"
              R"("customerSetting":{"initialized":false,"adCount":0}})");
    // Every list appears even when it is empty, in a fixed order.
    EXPECT_EQ(Written(UserManager::SL{}),
              R"({"currencies":[],"resources":[],"blocks":[],"openAreas":[],"hairs":[],"hairProduces":[],)"
              R"("rooms":[],"roomThemes":[],"roomCharacters":[],"roomDecorations":[],"quests":[],"bgms":[],)"
              R"("shopItems":[],"skins":[],"npcSkins":[],"collections":[],"customers":[],"notices":[],)"
              R"("eventNotices":[]})");
}

TEST(SavedRecordsTest, EveryListRecordIsWrittenWithItsMembersInOrder) {
    UserManager::SL sl;
    // The amount is a string because it can exceed a signed 64-bit integer, as this one does; it
    // has to come through digit for digit.
    sl.currencies.push_back(std::make_shared<CurrencyEntry>(CurrencyEntry{1, "12345678901234567890"}));
    sl.resources.push_back(std::make_shared<ResourceEntry>(ResourceEntry{2, 3}));
    // The braces fill the members in the order of their declaration, so BlockEntry{3, 7, 1} must
    // come out as blockId 3, level 7 and amount 1. Reordering the members of a record changes what
    // these lines mean.
    sl.blocks.push_back(std::make_shared<BlockEntry>(BlockEntry{3, 7, 1}));
    sl.openAreas.push_back(std::make_shared<OpenAreaEntry>(OpenAreaEntry{4, 1}));
    sl.hairs.push_back(std::make_shared<HairEntry>(HairEntry{5, 2}));
    sl.hairProduces.push_back(std::make_shared<HairProduceEntry>(HairProduceEntry{5, 1, "40", true}));
    sl.rooms.push_back(std::make_shared<RoomEntry>(RoomEntry{6, 60, {61, 62}}));
    sl.roomThemes.push_back(std::make_shared<RoomThemeEntry>(RoomThemeEntry{60, 1, {}}));
    sl.roomCharacters.push_back(std::make_shared<RoomCharacterEntry>(RoomCharacterEntry{61, 1, 1}));
    sl.roomDecorations.push_back(std::make_shared<RoomDecorationEntry>(RoomDecorationEntry{63, 1, 0}));
    // The last braces are the nested objective: task 70, state 0 and progress 9.
    sl.quests.push_back(std::make_shared<QuestEntry>(QuestEntry{7, 0, 2, {0, 1}, {70, 0, 9}}));
    sl.bgms.push_back(std::make_shared<BGMEntry>(BGMEntry{8, 1}));
    sl.shopItems.push_back(std::make_shared<ShopItemEntry>(ShopItemEntry{9, 1, 2}));
    sl.skins.push_back(std::make_shared<SkinEntry>(SkinEntry{10, 1}));
    // A negative number is a legal skinId and must keep its sign.
    sl.npcSkins.push_back(std::make_shared<NPCSkinEntry>(NPCSkinEntry{11, -1}));
    sl.collections.push_back(std::make_shared<CollectionEntry>(CollectionEntry{12, 1}));
    // The empty end time is written as null, not as an empty pair of quotes.
    sl.customers.push_back(std::make_shared<CustomerEntry>(CustomerEntry{13, 5, 0, ""}));
    sl.notices.push_back(std::make_shared<NoticeEntry>(NoticeEntry{14, 1}));
    sl.eventNotices.push_back(std::make_shared<EventNoticeEntry>(EventNoticeEntry{15, 0}));

    const std::string text = Written(sl);
    EXPECT_EQ(text, R"({"currencies":[{"currencyId":1,"amount":"12345678901234567890"}],)"
                    R"("resources":[{"itemId":2,"amount":3}],"blocks":[{"blockId":3,"level":7,"amount":1}],)"
                    R"("openAreas":[{"openAreaId":4,"amount":1}],"hairs":[{"hairId":5,"level":2}],)"
                    R"("hairProduces":[{"hairId":5,"sellCurrencyId":1,"sellPrice":"40","isBless":true}],)"
                    R"("rooms":[{"roomId":6,"roomThemeId":60,"roomCharacterIds":[61,62]}],)"
                    R"("roomThemes":[{"roomThemeId":60,"amount":1,"roomDecorationIds":[]}],)"
                    R"("roomCharacters":[{"roomCharacterId":61,"level":1,"amount":1}],)"
                    R"("roomDecorations":[{"roomDecorationId":63,"level":1,"amount":0}],)"
                    R"("quests":[{"questId":7,"state":0,"level":2,"rewardedLevels":[0,1],)"
                    R"("objective":{"taskId":70,"state":0,"progress":9}}],"bgms":[{"bgmId":8,"amount":1}],)"
                    R"("shopItems":[{"shopItemId":9,"state":1,"amount":2}],"skins":[{"skinId":10,"amount":1}],)"
                    R"("npcSkins":[{"npcId":11,"skinId":-1}],"collections":[{"collectionId":12,"state":1}],)"
                    R"("customers":[{"customerId":13,"exp":5,"state":0,"endTime":null}],)"
                    R"("notices":[{"noticeId":14,"state":1}],"eventNotices":[{"eventNoticeId":15,"state":0}]})");
    // Reading the text and writing it again must give the same text, which also shows that a null
    // end time survives the round trip.
    EXPECT_EQ(Written(Read<UserManager::SL>(text)), text);
}

TEST(SavedRecordsTest, AnOlderDocumentReadsWithDefaultsForWhatItLacks) {
    // Members are left out in some records and null in others, and both must lead to the default.
    // The block has no level and the hair has a null one; each ends up at level 1.
    const auto sl =
        Read<UserManager::SL>(R"({"blocks":[{"blockId":3}],"hairs":[{"hairId":5,"level":null}],)"
                              R"("currencies":[{"currencyId":1}],"quests":[{"questId":7,"objective":null}]})");
    EXPECT_EQ(sl.blocks[0]->level, 1);
    EXPECT_EQ(sl.blocks[0]->amount, 0);
    EXPECT_EQ(sl.hairs[0]->level, 1);
    // The default amount of a currency is the text "0", which remains a usable number, and not an
    // empty string.
    EXPECT_EQ(sl.currencies[0]->amount, "0");
    // A null object is replaced by a default one, so its members can be read without a check.
    EXPECT_EQ(sl.quests[0]->objective.progress, 0);
    EXPECT_TRUE(sl.rooms.empty());

    // Null is accepted for a list inside an object and for a whole object. The life of 2 beside
    // the null list is still read, so one null does not discard its neighbours.
    const auto s = Read<UserManager::S>(R"({"monopoly":{"life":2,"completeRewardIndexes":null},"music":null})");
    EXPECT_EQ(s.monopoly.life, 2);
    EXPECT_TRUE(s.monopoly.completeRewardIndexes.empty());
    EXPECT_TRUE(s.music.favoritesBGMIds.empty());
}

}  // namespace
