#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/SingleRecords.h"
#include "core/singleton/Singleton.h"
#include "engine/platform/Prefs.h"

class GameBlock;

// The player's progress and every operation that changes it. A change is saved at once, resources excepted. A Get
// creates a missing record; what it returns is the live record, good until the progress is loaded again.
class UserManager final : public Singleton<UserManager> {
public:
    using S = SingleRecords;
    using SL = ListRecords;

    // Both documents as one, for the cloud copy.
    struct Cloud {
        static void Describe(Schema<Cloud>& schema);

        std::optional<S> s;
        std::optional<SL> sl;
    };

    // Levels stop here, for a document with a higher one is unreadable.
    static constexpr int levelLimit = 10'000;

    // The records it handed out go with it, so no definition may keep one.
    ~UserManager() override;

    // ---- Loading and saving

    // Loads, saves and refunds room levels. Nothing is saved before this.
    void Init();
    // Documents that cannot be read are kept aside and replaced by the last good copy.
    void LoadData();
    void SaveData();
    // Whether the progress had to be restored or begun anew, be it for a damaged document or, at the first load of a
    // run, for a damaged store.
    Prefs::Opening HowLoaded() const;
    // The term that tells the player so once the launch is done; empty when the progress was read as it was.
    std::string_view LoadNotice() const;

    void ResetDaily();
    // How many ad tickets the daily reset fills up to; the feature that keeps the tickets hands it down.
    static inline int (*dailyTicketCount)() = nullptr;
    const std::string& AccessDate() const { return s.accessDate; }
    bool IsAppFirstStart() const { return s.appFirstStart == 0; }
    // The saved progress has been loaded.
    bool IsInitialized() const { return initialized; }
    void SaveAppFirstStart();
    void SetLanguage(const std::string& language);

    std::string GetCloudData() const;
    // Replaces the progress and binds the game to it. False, with nothing changed, if the text is no saved game.
    bool SetCloudData(std::string_view text);

    // Pays back every level of room characters and decorations above the first.
    void DeleteLevelWithRoom();
    void Refund() { DeleteLevelWithRoom(); }

    // ---- Currencies and resources

    const CurrencyEntry& GetCurrency(int currencyId);
    void AddCurrency(int currencyId, const std::string& amount);
    bool UseCurrency(int currencyId, const std::string& amount);
    bool IsEnoughCurrency(int currencyId, const std::string& amount);

    // None of these saves: resources ride on the next save.
    const ResourceEntry& GetResource(int itemId);
    void AddResource(int itemId, int amount);
    bool UseResource(int itemId, int amount);
    bool IsEnoughResource(int itemId, int amount);

    // ---- The town. Operations named Test are for the developer tools.

    const BlockEntry& GetBlock(int blockId);
    // Pays and owns it, then tells of it: the popups close, the town builds it, its listeners hear it was added.
    bool BuyBlock(int blockId);
    bool UpgradeBlock(int blockId);
    bool MultipleUpgradeBlock(int blockId);
    void TestBlockBuild(int blockId);
    void TestBlockRemove(int blockId);

    const OpenAreaEntry& GetOpenArea(int openAreaId);
    void AddOpenArea(int openAreaId);
    void TestOpenAreaBuild(int openAreaId) { AddOpenArea(openAreaId); }
    void TestOpenAreaRemove(int openAreaId);

    const HairEntry& GetHair(int hairId);
    bool UpgradeHair(int hairId);
    // Puts a product on the shelf. Whoever holds the result can still read it after its removal.
    std::shared_ptr<const HairProduceEntry> AddProduceHair(int hairId, int sellCurrencyId, std::string sellPrice,
                                                           bool isBless);
    // Removes that very record, not an equal one.
    void RemoveProducedHair(const HairProduceEntry& record);
    const HairSpeedUpEntry& GetHairSpeedUp() const { return s.hairSpeedUp; }
    void StartHairSpeedUp(std::string endTime);

    void SetTotalOfflineRewardTime(int seconds);

    const StationEntry& GetStation() const { return s.station; }
    void StartStation(int stationId, std::string endTime);
    void CompleteStation();
    void EndStation();

    const TutorialEntry& GetTutorial() const { return s.tutorial; }
    bool IsTutorialCleared(int id) const;
    void CompleteTutorial(int id);
    void ResetTutorial();

    // ---- Rooms. A purchase never equips, and an upgrade has been paid by the caller.

    const RoomEntry& GetRoom(int roomId);
    void EquipRoomTheme(int roomId, int roomThemeId);
    void EquipRoomCharacter(int roomId, int roomCharacterId);
    const RoomThemeEntry& GetRoomTheme(int roomThemeId);
    bool BuyRoomTheme(int roomThemeId, int currencyId, const std::string& cost);
    void EquipRoomDecoration(int roomThemeId, int roomDecorationId);
    const RoomCharacterEntry& GetRoomCharacter(int roomCharacterId);
    bool BuyRoomCharacter(int roomCharacterId, int currencyId, const std::string& cost);
    void UpgradeRoomCharacter(int roomCharacterId);
    const RoomDecorationEntry& GetRoomDecoration(int roomDecorationId);
    bool BuyRoomDecoration(int roomDecorationId, int currencyId, const std::string& cost);
    void UpgradeRoomDecoration(int roomDecorationId);
    void TestRoomCharacterRemove(int roomCharacterId);
    void TestRoomThemeAdd(int roomThemeId);
    void TestRoomDecorationAdd(int roomDecorationId);

    // ---- Goals

    const QuestEntry& GetQuest(int questId);
    void ProgressQuest(int questId, int amount);
    // Notes the reward, and moves on to the next level or finishes the quest.
    void RewardQuest(int questId);
    const QuestInfoEntry& GetQuestInfo() const { return s.questInfo; }

    const CollectionEntry& GetCollection(int collectionId);
    // False if it was complete already.
    bool CompleteCollection(int collectionId);

    const SpecialMissionEntry& GetSpecialMission() const { return s.specialMission; }
    void SetSpecialMission(int targetId, int count);
    void ProgressSpecialMission();
    void ClearSpecialMission();

    // ---- Mini-games, ad tickets and the treasure box. Each Get sets its record up at first use.

    const MonopolyEntry& GetMonopoly(int initLife);
    bool UseMonopolyLife(int moveNodeIndex);
    void ChargeMonopolyLife(int addLife, int maxLife);
    void UseMonopolyAdCount();
    void AddMonopolyCompleteCount(int addCount);
    // Claims a lap reward; false if it was claimed already.
    bool GetMonopolyCompleteReward(int index);
    void ResetMonopolyCompleteReward();

    const ZandlerEntry& GetZandler(int initLife);
    bool UseZandlerLife();
    void ChargeZandlerLife(int addLife, int maxLife);
    void UseZandlerAdCount();

    const TVHouseEntry& GetTVHouse();
    bool UseTVHouseTicket();
    void ChargeTVHouseTicket(int add, int max);
    void ProgressTVHouseViewAdCount();
    void UpgradeTVHouseFreeLevel();

    const TreasureBoxEntry& GetTreasureBox();
    void UseTreasureBoxAdCount();
    void UseTreasureBoxFree();

    // ---- Customers, the shop, skins, music and notices

    const CustomerSettingEntry& GetCustomerSetting();
    void UseCustomerSettingAdCount();
    const CustomerEntry& GetCustomer(int customerId);
    void StartCustomer(int customerId, std::string endTime);
    void EndCustomer(int customerId, int exp);
    void UpdateCustomerEndTime(int customerId, std::string endTime);

    const ShopItemEntry& GetShopItem(int shopItemId);
    // Always true.
    bool BuyShopItem(int shopItemId, int amount);
    // Marks it bought and leaves its count: an older offer sold once a day.
    void MarkShopItemBought(int shopItemId);

    const SkinEntry& GetSkin(int skinId);
    // Always true.
    bool AddSkin(int skinId);
    const NPCSkinEntry& GetNPCSkin(int npcId);
    void EquipNPCSkin(int npcId, int skinId);
    // Whether any townsperson wears it.
    bool IsEquippedNPCSkin(int skinId) const;

    // Null for a track that was never bought.
    const BGMEntry* GetBGM(int bgmId) const;
    bool BuyBGM(int bgmId, int currencyId, const std::string& cost);
    void SetFavoritesBGM(int bgmId, bool isOn);

    const NoticeEntry& GetNotice(int noticeId);
    void ReadNotice(int noticeId);
    const EventNoticeEntry& GetEventNotice(int eventNoticeId);
    void NoWatchTodayEventNotice(int eventNoticeId);

    // For reading. Only the developer tools write here, and then save and bind the database again.
    S s;
    SL sl;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;

    // Appends a new record and saves.
    template <class Record>
    Record& Create(RecordList<Record>& list, Record record) {
        Record& created = *list.emplace_back(std::make_shared<Record>(std::move(record)));
        SaveData();
        return created;
    }

    // Replaces both documents and writes them, even before Init.
    void Adopt(Cloud documents);
    void Write();
    void SetCurrency(int currencyId, std::string amount);
    bool RaiseBlockLevel(GameBlock& block, const std::string& cost, int levels);
    // Each of these saves the count it changes.
    void Count(int& count, int by = 1);
    bool Spend(int& count);
    void Charge(int& count, int add, int max);

    bool initialized = false;   // Nothing is saved before Init.
    std::string sText, slText;  // The last texts written, kept for their capacity.
    Prefs::Opening recovery = Prefs::Opening::Sound;
};
