#pragma once

#include <string>
#include <vector>

template <class T>
class Schema;

// The saved records of which there is one each. Names and order are the stored format. An empty text has no value.

struct HairSpeedUpEntry {
    static void Describe(Schema<HairSpeedUpEntry>& schema);

    std::string endTime;
    bool useFree = false;  // The one free speed-up has been used.
};

struct MonopolyEntry {
    static void Describe(Schema<MonopolyEntry>& schema);

    bool initialized = false;
    int nodeIndex = 0;
    int life = 0;
    std::string chargeTime;
    int completeCount = 0;  // Laps since the lap rewards were last reset.
    int adCount = 0;        // Today's.
    std::vector<int> completeRewardIndexes;
};

struct SpecialMissionEntry {
    static void Describe(Schema<SpecialMissionEntry>& schema);

    bool initialized = false;  // A mission is running.
    int targetId = 0;          // The product to sell.
    int count = 0;
    int progress = 0;
};

struct QuestInfoEntry {
    static void Describe(Schema<QuestInfoEntry>& schema);

    int dailyAllClearState = 0;
    int dailyAllClearProgress = 0;
};

struct TreasureBoxEntry {
    static void Describe(Schema<TreasureBoxEntry>& schema);

    bool initialized = false;
    int adCount = 0;       // Today's.
    bool useFree = false;  // The one free box has been taken.
};

struct TVHouseEntry {
    static void Describe(Schema<TVHouseEntry>& schema);

    bool initialized = false;
    int freeLevel = 0;
    int payLevel = 0;
    int viewAdCount = 0;
    int ticketCount = 0;
    std::string chargeTime;
};

struct MusicEntry {
    static void Describe(Schema<MusicEntry>& schema);

    int playBGMId = 0;
    std::vector<int> favoritesBGMIds;  // Ascending.
};

struct SettingEntry {
    static void Describe(Schema<SettingEntry>& schema);

    std::string language;
};

struct StationEntry {
    static constexpr int idle = 0, running = 1, completed = 2;

    static void Describe(Schema<StationEntry>& schema);

    int stationId = 0;  // Of the current or last run.
    int state = idle;
    std::string endTime;
};

struct TutorialEntry {
    static void Describe(Schema<TutorialEntry>& schema);

    std::vector<int> clearIds;
};

struct ZandlerEntry {
    static void Describe(Schema<ZandlerEntry>& schema);

    bool initialized = false;
    int life = 0;
    std::string chargeTime;
    int completeCount = 0;
    int adCount = 0;  // Today's.
};

struct CustomerSettingEntry {
    static void Describe(Schema<CustomerSettingEntry>& schema);

    bool initialized = false;
    int adCount = 0;  // Today's.
};

// The document stored under "s".
struct SingleRecords {
    static void Describe(Schema<SingleRecords>& schema);

    int appFirstStart = 0;
    std::string accessDate;          // The UTC day of the first load or of the last daily reset.
    int totalOfflineRewardTime = 0;  // Seconds.
    HairSpeedUpEntry hairSpeedUp;
    MonopolyEntry monopoly;
    SpecialMissionEntry specialMission;
    QuestInfoEntry questInfo;
    TreasureBoxEntry treasureBoxEntry;
    TVHouseEntry tvHouse;
    MusicEntry music;
    SettingEntry setting;
    StationEntry station;
    TutorialEntry tutorial;
    ZandlerEntry zandler;
    CustomerSettingEntry customerSetting;
};
