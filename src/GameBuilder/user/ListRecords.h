/*
 * Plain structs for the part of the saved game that comes in lists, with the values a new record
 * starts from. Each Describe names its struct's members for the schema, and ListRecords gathers
 * one list per kind into a single document. UserManager reads that document, checks it and writes
 * it back, and Find in RecordLookup.h picks a record out of its list by id. The structs enforce
 * nothing themselves: the limits on levels and amounts are tested at loading.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

template <class T>
class Schema;

// The saved records of which there is one per definition. Names and order are the stored format. An `amount` that is
// an int counts what the player owns.

struct CurrencyEntry {
    static void Describe(Schema<CurrencyEntry>& schema);

    int currencyId = 0;
    // A decimal as text, so it is not bound to the range of an int. Loading turns an empty text
    // into "0" and refuses the document if this is no decimal.
    std::string amount = "0";
};

struct ResourceEntry {
    static void Describe(Schema<ResourceEntry>& schema);

    int itemId = 0;
    int amount = 0;
};

struct BlockEntry {
    static void Describe(Schema<BlockEntry>& schema);

    int blockId = 0;
    // From 1 to UserManager::levelLimit; any other value in a save makes the load refuse it.
    int level = 1;
    int amount = 0;
};

struct OpenAreaEntry {
    static void Describe(Schema<OpenAreaEntry>& schema);

    int openAreaId = 0;
    int amount = 0;
};

struct HairEntry {
    static void Describe(Schema<HairEntry>& schema);

    int hairId = 0;
    int level = 1;
};

// One product waiting on the stand.
struct HairProduceEntry {
    static void Describe(Schema<HairProduceEntry>& schema);

    int hairId = 0;
    int sellCurrencyId = 0;
    std::string sellPrice = "0";  // The blessing's raise included.
    bool isBless = false;
};

struct RoomEntry {
    static void Describe(Schema<RoomEntry>& schema);

    int roomId = 0;
    int roomThemeId = 0;
    std::vector<int> roomCharacterIds;
};

struct RoomThemeEntry {
    static void Describe(Schema<RoomThemeEntry>& schema);

    int roomThemeId = 0;
    int amount = 0;
    std::vector<int> roomDecorationIds;
};

struct RoomCharacterEntry {
    static void Describe(Schema<RoomCharacterEntry>& schema);

    int roomCharacterId = 0;
    // Loading checks the upper limit only, so 0 passes. DeleteLevelWithRoom in UserManager later
    // sets 1 wherever the definition is found.
    int level = 0;
    int amount = 0;
};

struct RoomDecorationEntry {
    static void Describe(Schema<RoomDecorationEntry>& schema);

    int roomDecorationId = 0;
    int level = 0;
    int amount = 0;
};

struct QuestObjectiveEntry {
    static void Describe(Schema<QuestObjectiveEntry>& schema);

    int taskId = 0;
    int state = 0;
    int progress = 0;
};

struct QuestEntry {
    // The numbers are what the save holds, so changing one changes the meaning of existing saves.
    // A daily quest goes back to open at the daily reset.
    static constexpr int open = 0, finished = 1;

    static void Describe(Schema<QuestEntry>& schema);

    int questId = 0;
    int state = open;
    int level = 0;
    std::vector<int> rewardedLevels;
    QuestObjectiveEntry objective;
};

struct BGMEntry {
    static void Describe(Schema<BGMEntry>& schema);

    int bgmId = 0;
    int amount = 0;
};

struct ShopItemEntry {
    // The daily reset clears amount for offers with a daily limit and keeps their state; it sets
    // state back only where the table has no such offer.
    static constexpr int neverBought = 0, bought = 1;

    static void Describe(Schema<ShopItemEntry>& schema);

    int shopItemId = 0;
    int state = neverBought;
    int amount = 0;
};

struct SkinEntry {
    static void Describe(Schema<SkinEntry>& schema);

    int skinId = 0;
    int amount = 0;
};

struct NPCSkinEntry {
    // A new record starts with skin 0, not with this value.
    static constexpr int noSkin = -1;

    static void Describe(Schema<NPCSkinEntry>& schema);

    int npcId = 0;
    int skinId = 0;
};

struct CollectionEntry {
    static constexpr int open = 0, rewarded = 1;

    static void Describe(Schema<CollectionEntry>& schema);

    int collectionId = 0;
    int state = open;
};

struct CustomerEntry {
    static constexpr int idle = 0, visiting = 1;

    static void Describe(Schema<CustomerEntry>& schema);

    int customerId = 0;
    int exp = 0;
    int state = idle;
    std::string endTime;
};

struct NoticeEntry {
    static constexpr int unread = 0, read = 1;

    static void Describe(Schema<NoticeEntry>& schema);

    int noticeId = 0;
    int state = unread;
};

struct EventNoticeEntry {
    // Muting lasts until the daily reset, which sets all records back to shown.
    static constexpr int shown = 0, mutedToday = 1;

    static void Describe(Schema<EventNoticeEntry>& schema);

    int eventNoticeId = 0;
    int state = shown;
};

// In creation order, and never with a null. A record keeps its address while the list grows.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// The document stored under "sl".
struct ListRecords {
    // Copying this struct copies the pointers, so both copies would share the same records and a
    // change through one shows in the other.
    static void Describe(Schema<ListRecords>& schema);

    RecordList<CurrencyEntry> currencies;
    RecordList<ResourceEntry> resources;
    RecordList<BlockEntry> blocks;
    RecordList<OpenAreaEntry> openAreas;
    RecordList<HairEntry> hairs;
    RecordList<HairProduceEntry> hairProduces;
    RecordList<RoomEntry> rooms;
    RecordList<RoomThemeEntry> roomThemes;
    RecordList<RoomCharacterEntry> roomCharacters;
    RecordList<RoomDecorationEntry> roomDecorations;
    RecordList<QuestEntry> quests;
    RecordList<BGMEntry> bgms;
    RecordList<ShopItemEntry> shopItems;
    RecordList<SkinEntry> skins;
    RecordList<NPCSkinEntry> npcSkins;
    RecordList<CollectionEntry> collections;
    RecordList<CustomerEntry> customers;
    RecordList<NoticeEntry> notices;
    RecordList<EventNoticeEntry> eventNotices;
};
