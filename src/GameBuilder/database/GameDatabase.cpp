#include "GameBuilder/database/GameDatabase.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/collections/GameCollectionTable.h"
#include "GameBuilder/collections/GameCollectionType.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameBuilderEditorData.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameRecipe.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "GameBuilder/notices/GameNotice.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameTask.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomBreakPoint.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "ui/displays/GameBuilderUISettings.h"
#include "ui/music/GameBuilderMusicSettings.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

// One step of the loading: a table or a settings asset, under the database's path.
struct GameDatabase::Source {
    std::string_view name;  // The folder of a table, the path of a settings asset.
    void (*load)(GameDatabase& database, const std::string& path);
    // Null for a table: it may be empty.
    Asset* (*find)(const std::string& path) = nullptr;
    // The definitions of a table, for the content check.
    std::vector<GameBuilderDatabaseEntry*> (*all)(const std::string& folder) = nullptr;
};

namespace {

template <class T>
std::vector<GameBuilderDatabaseEntry*> Entries(const std::string& folder) {
    std::vector<GameBuilderDatabaseEntry*> entries;
    for (T* definition : Assets::InFolder<T>(folder)) entries.push_back(definition);
    return entries;
}

template <class T>
Asset* FindSettings(const std::string& path) {
    return Assets::Find<T>(path);
}

const GameBuilderEditorData* EditorData() {
    return Assets::Find<GameBuilderEditorData>(GameBuilderEditorData::assetPath);
}

}  // namespace

const std::vector<GameDatabase::Source>& GameDatabase::TableSources() {
#define TABLE(folder, Class, field)                                                     \
    Source {                                                                            \
        folder,                                                                         \
            [](GameDatabase& database, const std::string& path) {                       \
                database.field = DefinitionTable<Class>(Assets::InFolder<Class>(path)); \
            },                                                                          \
            nullptr, Entries<Class>                                                     \
    }
    static const std::vector<Source> sources{
        TABLE("Items", GameItem, items),
        TABLE("ShopItems", GameShopItem, shopItems),
        TABLE("Currencies", GameCurrency, currencies),
        TABLE("Rooms", GameRoom, rooms),
        TABLE("RoomThemes", GameRoomTheme, roomThemes),
        TABLE("RoomCharacters", GameRoomCharacter, roomCharacters),
        TABLE("RoomDecorations", GameRoomDecoration, roomDecorations),
        TABLE("RoomBreakPoints", GameRoomBreakPoint, roomBreakPoints),
        TABLE("Areas", GameArea, areas),
        TABLE("OpenAreas", GameOpenArea, openAreas),
        TABLE("Blocks", GameBlock, blocks),
        TABLE("Hairs", GameHair, hairs),
        TABLE("NPCs", GameNPC, npcs),
        TABLE("Cars", GameCar, cars),
        TABLE("Stats", GameStat, stats),
        TABLE("Tasks", GameTask, tasks),
        TABLE("Quests", GameQuest, quests),
        TABLE("BGMs", GameBGM, bgms),
        TABLE("Productions", GameProduction, productions),
        TABLE("Stations", GameStation, stations),
        TABLE("Recipes", GameRecipe, recipes),
        TABLE("Collections", GameCollection, collections),
        TABLE("Notices", GameNotice, notices),
        TABLE("EventNotices", GameEventNotice, eventNotices),
    };
#undef TABLE
    return sources;
}

const std::vector<GameDatabase::Source>& GameDatabase::SettingsSources() {
#define SETTINGS(file, Class, field)                                                                             \
    Source {                                                                                                     \
        "Settings/" file,                                                                                        \
            [](GameDatabase& database, const std::string& path) { database.field = Assets::Find<Class>(path); }, \
            FindSettings<Class>                                                                                  \
    }
    static const std::vector<Source> sources{
        SETTINGS("Camera_SETTINGS", GameBuilderCameraSettings, cameraSettings),
        SETTINGS("UI_SETTINGS", GameBuilderUISettings, uiSettings),
        SETTINGS("Time_SETTINGS", GameBuilderTimeSettings, timeSettings),
        SETTINGS("Hair_SETTINGS", GameBuilderHairSettings, hairSettings),
        SETTINGS("Monopoly_SETTINGS", GameBuilderMonopolySettings, monopolySettings),
        SETTINGS("Zandler_SETTINGS", GameBuilderZandlerSettings, zandlerSettings),
        SETTINGS("IdolYarrel_SETTINGS", GameBuilderIdolYarrelSettings, idolYarrelSettings),
        SETTINGS("SpecialMission_SETTINGS", GameBuilderSpecialMissionSettings, specialMissionSettings),
        SETTINGS("TreasureBox_SETTINGS", GameBuilderTreasureBoxSettings, treasureBoxSettings),
        SETTINGS("TVHouse_SETTINGS", GameBuilderTVHouseSettings, tvHouseSettings),
        SETTINGS("Music_SETTINGS", GameBuilderMusicSettings, musicSettings),
        SETTINGS("Customer_SETTINGS", GameBuilderCustomerSettings, customerSettings),
    };
#undef SETTINGS
    return sources;
}

void GameDatabase::Init(Progress progress) {
    onInited = std::move(progress);
    LoadGameData();
}

void GameDatabase::LoadGameData() {
    Run(loading, ILoadGameData());
}

Routine GameDatabase::ILoadGameData() {
    editorData = EditorData();
    if (!editorData) throw std::runtime_error(fmt::format("there is no \"{}\"", GameBuilderEditorData::assetPath));
    const std::string root = editorData->DatabasePath;
    std::size_t count = 0;
    for (const Source& table : TableSources()) {
        table.load(*this, root + std::string(table.name));
        LoadedGameData(++count);
        co_await EndOfFrame();
    }
    adUnitTemplates = Assets::InFolder<AdUnitTemplate>(root + "AdUnitTemplates");
    co_await EndOfFrame();
    for (const Source& settings : SettingsSources()) {
        settings.load(*this, root + std::string(settings.name));
        co_await EndOfFrame();
    }
    if (onInited) onInited(true, "");
}

void GameDatabase::LoadedGameData(std::size_t count) const {
    if (onInited) onInited(false, fmt::format("({}/24)", count));
}

AdUnitTemplate* GameDatabase::FindAdUnitTemplate(std::string_view entryName) const {
    for (AdUnitTemplate* unit : adUnitTemplates) {
        if (unit->entryName == entryName) return unit;
    }
    return nullptr;
}

void GameDatabase::InitUserData() {
    for (GameStat* stat : stats) stat->Init();
    for (const GameCurrency* currency : currencies) currency->Init();
    for (GameQuest* quest : quests) quest->Init();
    for (GameOpenArea* openArea : openAreas) openArea->Init();
    for (GameBlock* block : blocks) block->Init();
    for (GameHair* hair : hairs) hair->Init();
    for (GameBGM* bgm : bgms) bgm->Init();
    for (GameRoom* room : rooms) room->Init();
    for (GameRoomTheme* theme : roomThemes) theme->Init();
    for (GameRoomCharacter* character : roomCharacters) character->Init();
    for (GameRoomDecoration* decoration : roomDecorations) decoration->Init();
    for (GameRoomBreakPoint* breakPoint : roomBreakPoints) breakPoint->Init();
    InitSettings();
}

void GameDatabase::InitSettings() {
    TimeSettings().Init();
    HairSettings().Init();
    MonopolySettings().Init();
    ZandlerSettings().Init();
    SpecialMissionSettings().Init();
    TVHouseSettings().Init();
    TreasureBoxSettings().Init();
    MusicSettings().Init();
}

// ---- Content rules

namespace {

// Reports every definition whose key another of its kind has already.
void CheckUnique(ContentCheck& check, const std::vector<GameBuilderDatabaseEntry*>& entries, std::string_view kind) {
    std::map<int, const GameBuilderDatabaseEntry*> seen;
    for (const GameBuilderDatabaseEntry* entry : entries) {
        const auto [first, isNew] = seen.emplace(entry->ID, entry);
        if (!isNew) {
            check.Error(*entry, "ID", fmt::format("{} {} is also \"{}\"", kind, entry->ID, first->second->Path()));
        }
    }
}

}  // namespace

std::string GameDatabase::TableFolder(std::string_view table) {
    const GameBuilderEditorData* editorData = EditorData();
    return editorData ? editorData->DatabasePath + std::string(table) : std::string();
}

void GameDatabase::CheckContent(ContentCheck& check) {
    const GameBuilderEditorData* editorData = EditorData();
    if (!editorData) {
        check.Error({}, fmt::format("there is no editor data \"{}\"", GameBuilderEditorData::assetPath));
        return;
    }
    const std::string root = editorData->DatabasePath;
    for (const Source& table : TableSources()) {
        CheckUnique(check, table.all(root + std::string(table.name)), fmt::format("the ID in {}", table.name));
    }
    std::vector<GameBuilderDatabaseEntry*> customers, skins;
    std::vector<const GameNPC*> npcs;
    std::set<const GameCollection*> tabbed;
    for (Asset* asset : Assets::Loaded()) {
        if (auto* customer = dynamic_cast<GameCustomer*>(asset)) customers.push_back(customer);
        if (auto* skin = dynamic_cast<GameSkin*>(asset)) skins.push_back(skin);
        if (auto* npc = dynamic_cast<const GameNPC*>(asset)) npcs.push_back(npc);
        if (auto* tab = dynamic_cast<GameCollectionType*>(asset); tab && tab->Table) {
            tabbed.insert(tab->Table->Collections.begin(), tab->Table->Collections.end());
        }
    }
    // The collections popup lists a collection only through a tab's table.
    for (const GameCollection* collection : Assets::InFolder<GameCollection>(root + "Collections")) {
        if (!tabbed.contains(collection)) check.Error(*collection, "Type", "no tab's table lists this collection");
    }
    CheckUnique(check, customers, "the customer ID");
    // A customer writes its look into its townsperson, which must therefore be its own.
    std::map<const GameNPC*, const GameCustomer*> walkers;
    for (const GameBuilderDatabaseEntry* entry : customers) {
        const auto& customer = static_cast<const GameCustomer&>(*entry);
        if (!customer.WorldNPC) continue;
        const auto [first, isNew] = walkers.emplace(customer.WorldNPC, &customer);
        if (!isNew) {
            check.Error(customer, "WorldNPC", fmt::format("it is also that of \"{}\"", first->second->Path()));
        }
    }
    CheckUnique(check, skins, "the skin ID");
    // Whether a skin is worn is asked of every townsperson's choice, so one skin dresses one townsperson.
    std::map<const GameSkin*, const GameNPC*> wearers;
    for (const GameNPC* npc : npcs) {
        if (!npc->UseSkin) continue;
        std::vector<const GameSkin*> worn{npc->DefaultSkin};
        for (const GameNPC::NPCSkinData& row : npc->Skins) worn.push_back(row.Skin);
        for (const GameSkin* skin : worn) {
            if (!skin) continue;
            const auto [first, isNew] = wearers.emplace(skin, npc);
            if (!isNew && first->second != npc) {
                check.Error(*npc, "Skins",
                            fmt::format("\"{}\" is also a skin of \"{}\"", skin->Path(), first->second->Path()));
            }
        }
    }

    std::map<std::string, const AdUnitTemplate*, std::less<>> units;
    for (const AdUnitTemplate* unit : Assets::InFolder<AdUnitTemplate>(root + "AdUnitTemplates")) {
        const auto [first, isNew] = units.emplace(unit->entryName, unit);
        if (!isNew) check.Error(*unit, "entryName", fmt::format("it is also that of \"{}\"", first->second->Path()));
    }
    for (const Source& settings : SettingsSources()) {
        const std::string path = root + std::string(settings.name);
        check.Require(settings.find(path) != nullptr, {}, fmt::format("the settings asset \"{}\" is missing", path));
    }
}
