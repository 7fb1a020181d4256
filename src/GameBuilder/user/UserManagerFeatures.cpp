/*
 * Carries the player's rooms, goals, mini-games, customers, shop, skins, music and notices. List
 * records are made by their Get when an id is first asked for, while single records carry an
 * initialized flag that their Get checks to fill in starting values once. Changes are made on the
 * live record through Mutable, and plain counters go through Count, Spend and Charge, which change
 * a field and save in one step. Because those helpers save the whole progress, other fields of the
 * same change have to be set before them. Purchases pay through UseCurrency first and grant after
 * it.
 */
#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameTask.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/user/RecordLookup.h"
#include "GameBuilder/user/Saturate.h"
#include "GameBuilder/user/UserManager.h"

namespace {

const GameDatabase& Database() {
    return *GameDatabase::Instance;
}

// Appends the id unless the list holds it; whether it did.
bool AddOnce(std::vector<int>& ids, int id) {
    // Ids stay in the order they were added, and a false result lets callers skip work for a
    // duplicate.
    if (Contains(ids, id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace

// Takes the field itself by reference, so it must belong to a live record for the save to include
// it.
void UserManager::Count(int& count, int by) {
    Increase(count, by);
    SaveData();
}

bool UserManager::Spend(int& count) {
    // An empty counter is refused without a save, and so a count at zero does not go negative
    // here.
    if (count <= 0) return false;
    --count;
    SaveData();
    return true;
}

void UserManager::Charge(int& count, int add, int max) {
    // A count already above the cap is left there, not cut down: 7 with a cap of 5 stays 7.
    if (count >= max) return;
    // Fills up to the cap and drops the rest: 3 plus 5 with a cap of 5 gives 5, while 3 plus 1
    // gives 4. The sum is made in double so that a large add cannot overflow.
    count = std::min(Saturate(static_cast<double>(count) + add), max);
    SaveData();
}

// ---- Rooms

const RoomEntry& UserManager::GetRoom(int roomId) {
    if (RoomEntry* found = Find(sl.rooms, &RoomEntry::roomId, roomId)) return *found;
    const GameRoomTheme* theme = Database().Rooms().Get(roomId).StartTheme();
    // A room without a start theme is stored with theme id 0.
    return Create(sl.rooms, {.roomId = roomId, .roomThemeId = theme ? theme->ID : 0});
}

void UserManager::EquipRoomTheme(int roomId, int roomThemeId) {
    // A room has one theme at a time, so this replaces the former one. Whether the theme is owned
    // is not checked here.
    Mutable(GetRoom(roomId)).roomThemeId = roomThemeId;
    SaveData();
}

void UserManager::EquipRoomCharacter(int roomId, int roomCharacterId) {
    // Characters gather in a list, unlike the theme. One that is already in the room changes
    // nothing and is not saved again.
    if (AddOnce(Mutable(GetRoom(roomId)).roomCharacterIds, roomCharacterId)) SaveData();
}

const RoomThemeEntry& UserManager::GetRoomTheme(int roomThemeId) {
    if (RoomThemeEntry* found = Find(sl.roomThemes, &RoomThemeEntry::roomThemeId, roomThemeId)) return *found;
    return Create(sl.roomThemes, {.roomThemeId = roomThemeId});
}

bool UserManager::BuyRoomTheme(int roomThemeId, int currencyId, const std::string& cost) {
    if (!UseCurrency(currencyId, cost)) return false;
    // The first purchase creates the record and then counts it; a further one raises the amount.
    // Count does the saving.
    Count(Mutable(GetRoomTheme(roomThemeId)).amount);
    return true;
}

// Decorations are kept on the theme's record and not on the room's, so they follow the theme into
// whichever room uses it.
void UserManager::EquipRoomDecoration(int roomThemeId, int roomDecorationId) {
    if (AddOnce(Mutable(GetRoomTheme(roomThemeId)).roomDecorationIds, roomDecorationId)) SaveData();
    SaveData();
}

const RoomCharacterEntry& UserManager::GetRoomCharacter(int roomCharacterId) {
    if (auto* found = Find(sl.roomCharacters, &RoomCharacterEntry::roomCharacterId, roomCharacterId)) return *found;
    // Starts at level 1 with the level apart from ownership, which is the amount that
    // BuyRoomCharacter raises.
    return Create(sl.roomCharacters, {.roomCharacterId = roomCharacterId, .level = 1});
}

bool UserManager::BuyRoomCharacter(int roomCharacterId, int currencyId, const std::string& cost) {
    if (!UseCurrency(currencyId, cost)) return false;
    Count(Mutable(GetRoomCharacter(roomCharacterId)).amount);
    return true;
}

void UserManager::UpgradeRoomCharacter(int roomCharacterId) {
    int& level = Mutable(GetRoomCharacter(roomCharacterId)).level;
    // The test bounds the level, so a plain increment is enough. At the limit the level stays put
    // and the call goes through without an error.
    if (level < levelLimit) ++level;
    SaveData();
}

const RoomDecorationEntry& UserManager::GetRoomDecoration(int roomDecorationId) {
    if (auto* found = Find(sl.roomDecorations, &RoomDecorationEntry::roomDecorationId, roomDecorationId)) {
        return *found;
    }
    return Create(sl.roomDecorations, {.roomDecorationId = roomDecorationId, .level = 1});
}

bool UserManager::BuyRoomDecoration(int roomDecorationId, int currencyId, const std::string& cost) {
    if (!UseCurrency(currencyId, cost)) return false;
    Count(Mutable(GetRoomDecoration(roomDecorationId)).amount);
    return true;
}

void UserManager::UpgradeRoomDecoration(int roomDecorationId) {
    int& level = Mutable(GetRoomDecoration(roomDecorationId)).level;
    if (level < levelLimit) ++level;
    SaveData();
}

void UserManager::TestRoomCharacterRemove(int roomCharacterId) {
    // Taken out of every room first, so that no room goes on showing a character with amount 0.
    // Its level is kept.
    for (const auto& room : sl.rooms) std::erase(room->roomCharacterIds, roomCharacterId);
    Mutable(GetRoomCharacter(roomCharacterId)).amount = 0;
    SaveData();
}

void UserManager::TestRoomThemeAdd(int roomThemeId) {
    Mutable(GetRoomTheme(roomThemeId)).amount = 1;
    SaveData();
}

void UserManager::TestRoomDecorationAdd(int roomDecorationId) {
    Mutable(GetRoomDecoration(roomDecorationId)).amount = 1;
    SaveData();
}

// ---- Goals

const QuestEntry& UserManager::GetQuest(int questId) {
    if (QuestEntry* found = Find(sl.quests, &QuestEntry::questId, questId)) return *found;
    const GameQuest& quest = Database().Quests().Get(questId);
    // A quest without a task gets task id 0, so the objective can be stored either way.
    return Create(sl.quests, {.questId = questId, .objective = {.taskId = quest.Task ? quest.Task->ID : 0}});
}

void UserManager::ProgressQuest(int questId, int amount) {
    // Adds to the progress and judges nothing: reaching the target does not change the state here.
    Count(Mutable(GetQuest(questId)).objective.progress, amount);
}

// Does not test the progress, so the caller decides when a reward is due.
void UserManager::RewardQuest(int questId) {
    const GameQuest& quest = Database().Quests().Get(questId);
    QuestEntry& record = Mutable(GetQuest(quest.ID));
    // Noted before the level moves, since the reward belongs to the level just done. At level 3 of
    // 5, 3 is noted and the level becomes 4; at level 5, 5 is noted, the level stays and the quest
    // is finished.
    record.rewardedLevels.push_back(record.level);
    // The lower of the two limits holds, so a quest defined with more levels than the saved format
    // allows finishes at that limit. A quest that does not use levels finishes with its first
    // reward.
    if (quest.UseLevel && record.level < std::min(quest.MaxLevel, levelLimit)) {
        ++record.level;
    } else {
        record.state = QuestEntry::finished;
    }
    SaveData();
}

const CollectionEntry& UserManager::GetCollection(int collectionId) {
    if (CollectionEntry* found = Find(sl.collections, &CollectionEntry::collectionId, collectionId)) return *found;
    return Create(sl.collections, {.collectionId = collectionId});
}

bool UserManager::CompleteCollection(int collectionId) {
    CollectionEntry& record = Mutable(GetCollection(collectionId));
    // A true result comes once per collection, so a caller can tie the payout to it.
    if (record.state == CollectionEntry::rewarded) return false;
    record.state = CollectionEntry::rewarded;
    SaveData();
    return true;
}

void UserManager::SetSpecialMission(int targetId, int count) {
    // Replaces the whole record, so no progress of an earlier mission carries over.
    s.specialMission = {.initialized = true, .targetId = targetId, .count = count, .progress = 0};
    SaveData();
}

void UserManager::ProgressSpecialMission() {
    Count(s.specialMission.progress);
}

void UserManager::ClearSpecialMission() {
    // Drops the flag alone. Target, count and progress keep their old values until the next
    // SetSpecialMission.
    s.specialMission.initialized = false;
    SaveData();
}

// ---- Mini-games

const MonopolyEntry& UserManager::GetMonopoly(int initLife) {
    // The flag, not the life count, marks first use, so a player who has spent every life is not
    // given new ones. After a first call with 5, a later call with 10 changes nothing.
    if (!s.monopoly.initialized) {
        s.monopoly.life = initLife;
        s.monopoly.adCount = 0;
        s.monopoly.initialized = true;
        SaveData();
    }
    return s.monopoly;
}

bool UserManager::UseMonopolyLife(int moveNodeIndex) {
    // Tested here as well as in Spend, so that the position does not move when no life is left.
    if (s.monopoly.life <= 0) return false;
    // Set before Spend, whose save then covers the move and the life together.
    s.monopoly.nodeIndex = moveNodeIndex;
    return Spend(s.monopoly.life);
}

void UserManager::ChargeMonopolyLife(int addLife, int maxLife) {
    Charge(s.monopoly.life, addLife, maxLife);
}

void UserManager::UseMonopolyAdCount() {
    Count(s.monopoly.adCount);
}

void UserManager::AddMonopolyCompleteCount(int addCount) {
    Count(s.monopoly.completeCount, addCount);
}

// Changes the record despite its name: a true result means the index was free and is now taken, so
// the caller should pay out on true alone.
bool UserManager::GetMonopolyCompleteReward(int index) {
    if (!AddOnce(s.monopoly.completeRewardIndexes, index)) return false;
    SaveData();
    return true;
}

void UserManager::ResetMonopolyCompleteReward() {
    // The count and the claimed indexes go together, which opens every lap reward for claiming
    // again.
    s.monopoly.completeCount = 0;
    s.monopoly.completeRewardIndexes.clear();
    SaveData();
}

const ZandlerEntry& UserManager::GetZandler(int initLife) {
    // Works like GetMonopoly: initLife matters at the first call and is ignored from then on.
    if (!s.zandler.initialized) {
        s.zandler.life = initLife;
        s.zandler.adCount = 0;
        s.zandler.initialized = true;
        SaveData();
    }
    return s.zandler;
}

bool UserManager::UseZandlerLife() {
    return Spend(s.zandler.life);
}

void UserManager::ChargeZandlerLife(int addLife, int maxLife) {
    Charge(s.zandler.life, addLife, maxLife);
}

void UserManager::UseZandlerAdCount() {
    Count(s.zandler.adCount);
}

// ---- Ad tickets and the treasure box

const TVHouseEntry& UserManager::GetTVHouse() {
    // Both levels start at 1. The ticket count is not touched, so tickets already there survive
    // the set-up.
    if (!s.tvHouse.initialized) {
        s.tvHouse.freeLevel = 1;
        s.tvHouse.payLevel = 1;
        s.tvHouse.initialized = true;
        SaveData();
    }
    return s.tvHouse;
}

bool UserManager::UseTVHouseTicket() {
    // Goes through the Get, as the other changes to this record do, so the set-up has run before a
    // count changes.
    return Spend(Mutable(GetTVHouse()).ticketCount);
}

void UserManager::ChargeTVHouseTicket(int add, int max) {
    Charge(Mutable(GetTVHouse()).ticketCount, add, max);
}

void UserManager::ProgressTVHouseViewAdCount() {
    Count(Mutable(GetTVHouse()).viewAdCount);
}

void UserManager::UpgradeTVHouseFreeLevel() {
    // Without the set-up first, a level raised here would be put back to 1 by the next GetTVHouse.
    Count(Mutable(GetTVHouse()).freeLevel);
}

const TreasureBoxEntry& UserManager::GetTreasureBox() {
    if (!s.treasureBoxEntry.initialized) {
        // Only the flag needs setting; the other fields keep the values they have.
        s.treasureBoxEntry.initialized = true;
        SaveData();
    }
    return s.treasureBoxEntry;
}

void UserManager::UseTreasureBoxAdCount() {
    Count(Mutable(GetTreasureBox()).adCount);
}

void UserManager::UseTreasureBoxFree() {
    Mutable(GetTreasureBox()).useFree = true;
    SaveData();
}

// ---- Customers

const CustomerSettingEntry& UserManager::GetCustomerSetting() {
    if (!s.customerSetting.initialized) {
        s.customerSetting.adCount = 0;
        s.customerSetting.initialized = true;
        SaveData();
    }
    return s.customerSetting;
}

void UserManager::UseCustomerSettingAdCount() {
    Count(s.customerSetting.adCount);
}

const CustomerEntry& UserManager::GetCustomer(int customerId) {
    if (CustomerEntry* found = Find(sl.customers, &CustomerEntry::customerId, customerId)) return *found;
    return Create(sl.customers, {.customerId = customerId});
}

void UserManager::StartCustomer(int customerId, std::string endTime) {
    CustomerEntry& record = Mutable(GetCustomer(customerId));
    record.endTime = std::move(endTime);
    record.state = CustomerEntry::visiting;
    SaveData();
}

void UserManager::EndCustomer(int customerId, int exp) {
    CustomerEntry& record = Mutable(GetCustomer(customerId));
    // Experience adds up over visits. The end time of the finished visit stays in the record until
    // the next StartCustomer.
    Increase(record.exp, exp);
    record.state = CustomerEntry::idle;
    SaveData();
}

void UserManager::UpdateCustomerEndTime(int customerId, std::string endTime) {
    // Moves the end of a visit and leaves the state alone, so it neither starts nor ends one.
    Mutable(GetCustomer(customerId)).endTime = std::move(endTime);
    SaveData();
}

// ---- The shop and skins

const ShopItemEntry& UserManager::GetShopItem(int shopItemId) {
    if (ShopItemEntry* found = Find(sl.shopItems, &ShopItemEntry::shopItemId, shopItemId)) return *found;
    return Create(sl.shopItems, {.shopItemId = shopItemId});
}

bool UserManager::BuyShopItem(int shopItemId, int amount) {
    ShopItemEntry& record = Mutable(GetShopItem(shopItemId));
    // Set ahead of Count so that its single save holds both the state and the amount.
    record.state = ShopItemEntry::bought;
    Count(record.amount, amount);
    return true;
}

void UserManager::MarkShopItemBought(int shopItemId) {
    Mutable(GetShopItem(shopItemId)).state = ShopItemEntry::bought;
    SaveData();
}

const SkinEntry& UserManager::GetSkin(int skinId) {
    if (SkinEntry* found = Find(sl.skins, &SkinEntry::skinId, skinId)) return *found;
    return Create(sl.skins, {.skinId = skinId});
}

bool UserManager::AddSkin(int skinId) {
    // A skin is owned or not, so adding it again leaves the amount at 1.
    Mutable(GetSkin(skinId)).amount = 1;
    SaveData();
    return true;
}

const NPCSkinEntry& UserManager::GetNPCSkin(int npcId) {
    if (NPCSkinEntry* found = Find(sl.npcSkins, &NPCSkinEntry::npcId, npcId)) return *found;
    // Called for the lookup alone, ahead of Create, so that a throw there leaves no record behind.
    Database().NPCs().Get(npcId);
    return Create(sl.npcSkins, {.npcId = npcId, .skinId = NPCSkinEntry::noSkin});
}

void UserManager::EquipNPCSkin(int npcId, int skinId) {
    Mutable(GetNPCSkin(npcId)).skinId = skinId;
    SaveData();
}

bool UserManager::IsEquippedNPCSkin(int skinId) const {
    // Looks at townspeople who have a record. Asked for noSkin, it is true as soon as one of them
    // wears nothing.
    return std::ranges::any_of(sl.npcSkins, [&](const auto& record) { return record->skinId == skinId; });
}

// ---- Music and notices

const BGMEntry* UserManager::GetBGM(int bgmId) const {
    // Does not create a record, unlike the other lookups by id, because null is how a caller
    // learns that the track was never bought.
    return Find(sl.bgms, &BGMEntry::bgmId, bgmId);
}

bool UserManager::BuyBGM(int bgmId, int currencyId, const std::string& cost) {
    if (!UseCurrency(currencyId, cost)) return false;
    const BGMEntry* found = GetBGM(bgmId);
    // The record is created here, after payment, so that failing to pay leaves GetBGM at null.
    Count(Mutable(found ? *found : Create(sl.bgms, {.bgmId = bgmId})).amount);
    return true;
}

void UserManager::SetFavoritesBGM(int bgmId, bool isOn) {
    std::vector<int>& favorites = s.music.favoritesBGMIds;
    if (isOn) {
        AddOnce(favorites, bgmId);
    } else {
        std::erase(favorites, bgmId);
    }
    // The list is kept in ascending order, whatever the order of choosing: adding 7 and then 2
    // stores 2, 7.
    std::ranges::sort(favorites);
    SaveData();
}

const NoticeEntry& UserManager::GetNotice(int noticeId) {
    if (NoticeEntry* found = Find(sl.notices, &NoticeEntry::noticeId, noticeId)) return *found;
    return Create(sl.notices, {.noticeId = noticeId});
}

void UserManager::ReadNotice(int noticeId) {
    Mutable(GetNotice(noticeId)).state = NoticeEntry::read;
    SaveData();
}

const EventNoticeEntry& UserManager::GetEventNotice(int eventNoticeId) {
    if (auto* found = Find(sl.eventNotices, &EventNoticeEntry::eventNoticeId, eventNoticeId)) return *found;
    return Create(sl.eventNotices, {.eventNoticeId = eventNoticeId});
}

void UserManager::NoWatchTodayEventNotice(int eventNoticeId) {
    Mutable(GetEventNotice(eventNoticeId)).state = EventNoticeEntry::mutedToday;
    SaveData();
}
