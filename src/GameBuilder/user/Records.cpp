/*
 * Binds the members of the saved records to the names they carry in the stored documents.
 * SavedDocument goes by these descriptions both when it reads a save and when it writes one, so
 * one list per struct serves both directions. Small records are described on their own, and
 * SingleRecords and ListRecords join them into the documents kept under "s" and "sl"; Cloud wraps
 * those two for the cloud copy. A member that is left out here would not be saved.
 */
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/SingleRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/Schema.h"

// The stored format: every member, in the order it is written.

void HairSpeedUpEntry::Describe(Schema<HairSpeedUpEntry>& schema) {
    // The text is the stored name and the pointer says where the value lives. Renaming the C++
    // member leaves old saves readable, but changing the text does not.
    schema.Field("endTime", &HairSpeedUpEntry::endTime);
    schema.Field("useFree", &HairSpeedUpEntry::useFree);
}

void MonopolyEntry::Describe(Schema<MonopolyEntry>& schema) {
    schema.Field("initialized", &MonopolyEntry::initialized);
    schema.Field("nodeIndex", &MonopolyEntry::nodeIndex);
    schema.Field("life", &MonopolyEntry::life);
    schema.Field("chargeTime", &MonopolyEntry::chargeTime);
    schema.Field("completeCount", &MonopolyEntry::completeCount);
    // UserManager::ResetDaily sets this back to 0; completeCount and completeRewardIndexes are not
    // touched there.
    schema.Field("adCount", &MonopolyEntry::adCount);
    schema.Field("completeRewardIndexes", &MonopolyEntry::completeRewardIndexes);
}

void SpecialMissionEntry::Describe(Schema<SpecialMissionEntry>& schema) {
    schema.Field("initialized", &SpecialMissionEntry::initialized);
    schema.Field("targetId", &SpecialMissionEntry::targetId);
    schema.Field("count", &SpecialMissionEntry::count);
    schema.Field("progress", &SpecialMissionEntry::progress);
}

void QuestInfoEntry::Describe(Schema<QuestInfoEntry>& schema) {
    schema.Field("dailyAllClearState", &QuestInfoEntry::dailyAllClearState);
    schema.Field("dailyAllClearProgress", &QuestInfoEntry::dailyAllClearProgress);
}

void TreasureBoxEntry::Describe(Schema<TreasureBoxEntry>& schema) {
    schema.Field("initialized", &TreasureBoxEntry::initialized);
    // Goes back to 0 at the daily reset, while useFree stays, so the free box comes once and not
    // daily.
    schema.Field("adCount", &TreasureBoxEntry::adCount);
    schema.Field("useFree", &TreasureBoxEntry::useFree);
}

void TVHouseEntry::Describe(Schema<TVHouseEntry>& schema) {
    schema.Field("initialized", &TVHouseEntry::initialized);
    schema.Field("freeLevel", &TVHouseEntry::freeLevel);
    schema.Field("payLevel", &TVHouseEntry::payLevel);
    schema.Field("viewAdCount", &TVHouseEntry::viewAdCount);
    // Replaced, not topped up, at the daily reset with the number that dailyTicketCount gives.
    schema.Field("ticketCount", &TVHouseEntry::ticketCount);
    schema.Field("chargeTime", &TVHouseEntry::chargeTime);
}

void MusicEntry::Describe(Schema<MusicEntry>& schema) {
    schema.Field("playBGMId", &MusicEntry::playBGMId);
    schema.Field("favoritesBGMIds", &MusicEntry::favoritesBGMIds);
}

void SettingEntry::Describe(Schema<SettingEntry>& schema) {
    schema.Field("language", &SettingEntry::language);
}

void StationEntry::Describe(Schema<StationEntry>& schema) {
    schema.Field("stationId", &StationEntry::stationId);
    // Stored as a bare number, so idle 0, running 1 and completed 2 must keep their values for old
    // saves to mean the same.
    schema.Field("state", &StationEntry::state);
    schema.Field("endTime", &StationEntry::endTime);
}

void TutorialEntry::Describe(Schema<TutorialEntry>& schema) {
    schema.Field("clearIds", &TutorialEntry::clearIds);
}

void ZandlerEntry::Describe(Schema<ZandlerEntry>& schema) {
    schema.Field("initialized", &ZandlerEntry::initialized);
    schema.Field("life", &ZandlerEntry::life);
    schema.Field("chargeTime", &ZandlerEntry::chargeTime);
    schema.Field("completeCount", &ZandlerEntry::completeCount);
    schema.Field("adCount", &ZandlerEntry::adCount);
}

void CustomerSettingEntry::Describe(Schema<CustomerSettingEntry>& schema) {
    schema.Field("initialized", &CustomerSettingEntry::initialized);
    schema.Field("adCount", &CustomerSettingEntry::adCount);
}

void SingleRecords::Describe(Schema<SingleRecords>& schema) {
    schema.Field("appFirstStart", &SingleRecords::appFirstStart);
    // Text of a UTC day. An empty one is filled with today's date when the game is loaded.
    schema.Field("accessDate", &SingleRecords::accessDate);
    schema.Field("totalOfflineRewardTime", &SingleRecords::totalOfflineRewardTime);
    // From here on the members are records themselves, and each takes its layout from its own
    // Describe above.
    schema.Field("hairSpeedUp", &SingleRecords::hairSpeedUp);
    schema.Field("monopoly", &SingleRecords::monopoly);
    schema.Field("specialMission", &SingleRecords::specialMission);
    schema.Field("questInfo", &SingleRecords::questInfo);
    // The stored name ends in Entry, unlike its neighbours, and has to stay so because existing
    // saves use it.
    schema.Field("treasureBoxEntry", &SingleRecords::treasureBoxEntry);
    schema.Field("tvHouse", &SingleRecords::tvHouse);
    schema.Field("music", &SingleRecords::music);
    schema.Field("setting", &SingleRecords::setting);
    schema.Field("station", &SingleRecords::station);
    schema.Field("tutorial", &SingleRecords::tutorial);
    schema.Field("zandler", &SingleRecords::zandler);
    schema.Field("customerSetting", &SingleRecords::customerSetting);
}

void CurrencyEntry::Describe(Schema<CurrencyEntry>& schema) {
    schema.Field("currencyId", &CurrencyEntry::currencyId);
    // Written as text, unlike the int amounts of the other lists, so a large sum keeps all its
    // digits.
    schema.Field("amount", &CurrencyEntry::amount);
}

void ResourceEntry::Describe(Schema<ResourceEntry>& schema) {
    schema.Field("itemId", &ResourceEntry::itemId);
    schema.Field("amount", &ResourceEntry::amount);
}

void BlockEntry::Describe(Schema<BlockEntry>& schema) {
    schema.Field("blockId", &BlockEntry::blockId);
    // Checked after reading: 1 to levelLimit passes, while 0 or levelLimit + 1 makes the whole
    // save count as damaged.
    schema.Field("level", &BlockEntry::level);
    schema.Field("amount", &BlockEntry::amount);
}

void OpenAreaEntry::Describe(Schema<OpenAreaEntry>& schema) {
    schema.Field("openAreaId", &OpenAreaEntry::openAreaId);
    schema.Field("amount", &OpenAreaEntry::amount);
}

void HairEntry::Describe(Schema<HairEntry>& schema) {
    schema.Field("hairId", &HairEntry::hairId);
    schema.Field("level", &HairEntry::level);
}

void HairProduceEntry::Describe(Schema<HairProduceEntry>& schema) {
    schema.Field("hairId", &HairProduceEntry::hairId);
    schema.Field("sellCurrencyId", &HairProduceEntry::sellCurrencyId);
    // Also a decimal text. An empty one becomes "0" before the check, so a price without a value
    // does not spoil the save.
    schema.Field("sellPrice", &HairProduceEntry::sellPrice);
    schema.Field("isBless", &HairProduceEntry::isBless);
}

void RoomEntry::Describe(Schema<RoomEntry>& schema) {
    schema.Field("roomId", &RoomEntry::roomId);
    schema.Field("roomThemeId", &RoomEntry::roomThemeId);
    schema.Field("roomCharacterIds", &RoomEntry::roomCharacterIds);
}

void RoomThemeEntry::Describe(Schema<RoomThemeEntry>& schema) {
    schema.Field("roomThemeId", &RoomThemeEntry::roomThemeId);
    schema.Field("amount", &RoomThemeEntry::amount);
    schema.Field("roomDecorationIds", &RoomThemeEntry::roomDecorationIds);
}

void RoomCharacterEntry::Describe(Schema<RoomCharacterEntry>& schema) {
    schema.Field("roomCharacterId", &RoomCharacterEntry::roomCharacterId);
    schema.Field("level", &RoomCharacterEntry::level);
    schema.Field("amount", &RoomCharacterEntry::amount);
}

void RoomDecorationEntry::Describe(Schema<RoomDecorationEntry>& schema) {
    schema.Field("roomDecorationId", &RoomDecorationEntry::roomDecorationId);
    schema.Field("level", &RoomDecorationEntry::level);
    schema.Field("amount", &RoomDecorationEntry::amount);
}

void QuestObjectiveEntry::Describe(Schema<QuestObjectiveEntry>& schema) {
    schema.Field("taskId", &QuestObjectiveEntry::taskId);
    schema.Field("state", &QuestObjectiveEntry::state);
    schema.Field("progress", &QuestObjectiveEntry::progress);
}

void QuestEntry::Describe(Schema<QuestEntry>& schema) {
    schema.Field("questId", &QuestEntry::questId);
    schema.Field("state", &QuestEntry::state);
    schema.Field("level", &QuestEntry::level);
    // Kept by the daily reset, which puts back only state and objective.
    schema.Field("rewardedLevels", &QuestEntry::rewardedLevels);
    schema.Field("objective", &QuestEntry::objective);
}

void BGMEntry::Describe(Schema<BGMEntry>& schema) {
    schema.Field("bgmId", &BGMEntry::bgmId);
    schema.Field("amount", &BGMEntry::amount);
}

void ShopItemEntry::Describe(Schema<ShopItemEntry>& schema) {
    schema.Field("shopItemId", &ShopItemEntry::shopItemId);
    // The numbers 0 and 1 are the stored form of neverBought and bought. The state is separate
    // from amount, which a daily reset may clear while the state stays at 1.
    schema.Field("state", &ShopItemEntry::state);
    schema.Field("amount", &ShopItemEntry::amount);
}

void SkinEntry::Describe(Schema<SkinEntry>& schema) {
    schema.Field("skinId", &SkinEntry::skinId);
    schema.Field("amount", &SkinEntry::amount);
}

void NPCSkinEntry::Describe(Schema<NPCSkinEntry>& schema) {
    schema.Field("npcId", &NPCSkinEntry::npcId);
    // May be -1, the value of NPCSkinEntry::noSkin, so it is not always an id.
    schema.Field("skinId", &NPCSkinEntry::skinId);
}

void CollectionEntry::Describe(Schema<CollectionEntry>& schema) {
    schema.Field("collectionId", &CollectionEntry::collectionId);
    schema.Field("state", &CollectionEntry::state);
}

void CustomerEntry::Describe(Schema<CustomerEntry>& schema) {
    schema.Field("customerId", &CustomerEntry::customerId);
    schema.Field("exp", &CustomerEntry::exp);
    schema.Field("state", &CustomerEntry::state);
    schema.Field("endTime", &CustomerEntry::endTime);
}

void NoticeEntry::Describe(Schema<NoticeEntry>& schema) {
    schema.Field("noticeId", &NoticeEntry::noticeId);
    schema.Field("state", &NoticeEntry::state);
}

void EventNoticeEntry::Describe(Schema<EventNoticeEntry>& schema) {
    schema.Field("eventNoticeId", &EventNoticeEntry::eventNoticeId);
    // Back to 0, shown, at the daily reset, so a muted notice does not stay muted for good.
    schema.Field("state", &EventNoticeEntry::state);
}

void ListRecords::Describe(Schema<ListRecords>& schema) {
    // Adding a kind of record takes a struct with its own Describe, a member in ListRecords and a
    // line here.
    schema.Field("currencies", &ListRecords::currencies);
    schema.Field("resources", &ListRecords::resources);
    schema.Field("blocks", &ListRecords::blocks);
    schema.Field("openAreas", &ListRecords::openAreas);
    schema.Field("hairs", &ListRecords::hairs);
    schema.Field("hairProduces", &ListRecords::hairProduces);
    schema.Field("rooms", &ListRecords::rooms);
    schema.Field("roomThemes", &ListRecords::roomThemes);
    schema.Field("roomCharacters", &ListRecords::roomCharacters);
    schema.Field("roomDecorations", &ListRecords::roomDecorations);
    schema.Field("quests", &ListRecords::quests);
    schema.Field("bgms", &ListRecords::bgms);
    schema.Field("shopItems", &ListRecords::shopItems);
    schema.Field("skins", &ListRecords::skins);
    schema.Field("npcSkins", &ListRecords::npcSkins);
    schema.Field("collections", &ListRecords::collections);
    schema.Field("customers", &ListRecords::customers);
    schema.Field("notices", &ListRecords::notices);
    schema.Field("eventNotices", &ListRecords::eventNotices);
}

void UserManager::Cloud::Describe(Schema<Cloud>& schema) {
    // Both members are optional, so a cloud text may hold only one. The names must match those
    // that GetCloudData writes by hand; a different name would keep SetCloudData from finding the
    // document again.
    schema.Field("s", &Cloud::s);
    schema.Field("sl", &Cloud::sl);
}
