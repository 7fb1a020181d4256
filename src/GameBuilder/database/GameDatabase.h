#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "GameBuilder/database/DefinitionTable.h"
#include "core/singleton/Singleton.h"
#include "engine/scene/Routine.h"

class AdUnitTemplate;
class Asset;
class GameArea;
class GameBGM;
class GameBlock;
class GameBuilderCameraSettings;
class GameBuilderEditorData;
class GameBuilderCustomerSettings;
class GameBuilderHairSettings;
class GameBuilderIdolYarrelSettings;
class GameBuilderMonopolySettings;
class GameBuilderMusicSettings;
class GameBuilderSpecialMissionSettings;
class GameBuilderTVHouseSettings;
class GameBuilderTimeSettings;
class GameBuilderTreasureBoxSettings;
class GameBuilderUISettings;
class GameBuilderZandlerSettings;
class GameCar;
class GameCollection;
class GameCurrency;
class GameEventNotice;
class GameHair;
class GameItem;
class GameNPC;
class GameNotice;
class GameOpenArea;
class GameProduction;
class GameQuest;
class GameRecipe;
class GameRoom;
class GameRoomBreakPoint;
class GameRoomCharacter;
class GameRoomDecoration;
class GameRoomTheme;
class GameShopItem;
class GameStat;
class GameStation;
class GameTask;

// Every table of definitions, and the settings that the whole game shares.
class GameDatabase final : public Singleton<GameDatabase> {
public:
    using Progress = std::function<void(bool completed, const std::string& message)>;

    // Loads one table or settings asset per frame. Reports "(1/24)" to "(24/24)", then the completion.
    void Init(Progress progress);
    // The same for whoever listened last.
    void LoadGameData();
    // Binds the definitions and the settings to the progress that the user manager now holds.
    void InitUserData();

    // The content rules of the database as a whole: every settings asset exists, and no key is repeated.
    static void CheckContent(ContentCheck& check);
    // The folder whose definitions make a table, such as "Blocks"; empty without the editor data.
    static std::string TableFolder(std::string_view table);

    const DefinitionTable<GameItem>& Items() const { return items; }
    const DefinitionTable<GameShopItem>& ShopItems() const { return shopItems; }
    const DefinitionTable<GameCurrency>& Currencies() const { return currencies; }
    const DefinitionTable<GameRoom>& Rooms() const { return rooms; }
    const DefinitionTable<GameRoomTheme>& RoomThemes() const { return roomThemes; }
    const DefinitionTable<GameRoomCharacter>& RoomCharacters() const { return roomCharacters; }
    const DefinitionTable<GameRoomDecoration>& RoomDecorations() const { return roomDecorations; }
    const DefinitionTable<GameRoomBreakPoint>& RoomBreakPoints() const { return roomBreakPoints; }
    const DefinitionTable<GameArea>& Areas() const { return areas; }
    const DefinitionTable<GameOpenArea>& OpenAreas() const { return openAreas; }
    const DefinitionTable<GameBlock>& Blocks() const { return blocks; }
    const DefinitionTable<GameHair>& Hairs() const { return hairs; }
    const DefinitionTable<GameNPC>& NPCs() const { return npcs; }
    const DefinitionTable<GameCar>& Cars() const { return cars; }
    const DefinitionTable<GameStat>& Stats() const { return stats; }
    const DefinitionTable<GameTask>& Tasks() const { return tasks; }
    const DefinitionTable<GameQuest>& Quests() const { return quests; }
    const DefinitionTable<GameBGM>& BGMs() const { return bgms; }
    const DefinitionTable<GameProduction>& Productions() const { return productions; }
    const DefinitionTable<GameStation>& Stations() const { return stations; }
    const DefinitionTable<GameRecipe>& Recipes() const { return recipes; }
    const DefinitionTable<GameCollection>& Collections() const { return collections; }
    const DefinitionTable<GameNotice>& Notices() const { return notices; }
    const DefinitionTable<GameEventNotice>& EventNotices() const { return eventNotices; }
    // In the order of their paths. Each is known by its entryName.
    const std::vector<AdUnitTemplate*>& AdUnitTemplates() const { return adUnitTemplates; }
    // Null if there is none of that name.
    AdUnitTemplate* FindAdUnitTemplate(std::string_view entryName) const;

    // Each throws until it is loaded.
    GameBuilderCameraSettings& CameraSettings() const { return Loaded(cameraSettings); }
    GameBuilderUISettings& UISettings() const { return Loaded(uiSettings); }
    GameBuilderTimeSettings& TimeSettings() const { return Loaded(timeSettings); }
    GameBuilderHairSettings& HairSettings() const { return Loaded(hairSettings); }
    GameBuilderMonopolySettings& MonopolySettings() const { return Loaded(monopolySettings); }
    GameBuilderZandlerSettings& ZandlerSettings() const { return Loaded(zandlerSettings); }
    GameBuilderIdolYarrelSettings& IdolYarrelSettings() const { return Loaded(idolYarrelSettings); }
    GameBuilderSpecialMissionSettings& SpecialMissionSettings() const { return Loaded(specialMissionSettings); }
    GameBuilderTreasureBoxSettings& TreasureBoxSettings() const { return Loaded(treasureBoxSettings); }
    GameBuilderTVHouseSettings& TVHouseSettings() const { return Loaded(tvHouseSettings); }
    GameBuilderMusicSettings& MusicSettings() const { return Loaded(musicSettings); }
    GameBuilderCustomerSettings& CustomerSettings() const { return Loaded(customerSettings); }

    // A feature adds each of its settings assets from its registration function, with its path under the database's.
    // Each loads at its place in `SettingsFields` and, if it holds progress, is bound at its place in `BoundSettings`,
    // whatever order the features register in.
    template <class Settings>
    static void AddSettings(std::string_view path);

private:
    struct Source;

    // How the settings asset of one place is read, once its feature has added it.
    struct SettingsSource {
        std::string path;  // Under the database's path.
        bool (*isOfClass)(const Asset* asset) = nullptr;
        void (*keep)(GameDatabase& database, Asset* asset) = nullptr;
    };
    static constexpr std::size_t settingsCount = 12, boundCount = 8;

    // The fields of the settings assets, in the order they load.
    static constexpr auto SettingsFields() {
        return std::tuple{&GameDatabase::cameraSettings,      &GameDatabase::uiSettings,
                          &GameDatabase::timeSettings,        &GameDatabase::hairSettings,
                          &GameDatabase::monopolySettings,    &GameDatabase::zandlerSettings,
                          &GameDatabase::idolYarrelSettings,  &GameDatabase::specialMissionSettings,
                          &GameDatabase::treasureBoxSettings, &GameDatabase::tvHouseSettings,
                          &GameDatabase::musicSettings,       &GameDatabase::customerSettings};
    }
    // Those that hold progress, in the order that InitUserData binds them.
    static constexpr auto BoundSettings() {
        return std::tuple{&GameDatabase::timeSettings,           &GameDatabase::hairSettings,
                          &GameDatabase::monopolySettings,       &GameDatabase::zandlerSettings,
                          &GameDatabase::specialMissionSettings, &GameDatabase::tvHouseSettings,
                          &GameDatabase::treasureBoxSettings,    &GameDatabase::musicSettings};
    }
    // Where a field stands in such a list; past its end if it is not there.
    template <class Field, class... Fields>
    static constexpr std::size_t PlaceOf(std::tuple<Fields...>) {
        const std::array<bool, sizeof...(Fields)> same{std::is_same_v<Field, Fields>...};
        return static_cast<std::size_t>(std::ranges::find(same, true) - same.begin());
    }
    static std::array<SettingsSource, settingsCount>& SettingsSources();
    static std::array<void (*)(GameDatabase&), boundCount>& SettingsBinders();

    static const std::vector<Source>& TableSources();
    Routine ILoadGameData();
    void LoadedGameData(std::size_t count) const;
    void InitSettings();

    template <class Settings>
    static Settings& Loaded(Settings* settings) {
        if (!settings) throw std::runtime_error("a settings asset was asked for before it was loaded");
        return *settings;
    }

    const GameBuilderEditorData* editorData = nullptr;
    DefinitionTable<GameItem> items;
    DefinitionTable<GameShopItem> shopItems;
    DefinitionTable<GameCurrency> currencies;
    DefinitionTable<GameRoom> rooms;
    DefinitionTable<GameRoomTheme> roomThemes;
    DefinitionTable<GameRoomCharacter> roomCharacters;
    DefinitionTable<GameRoomDecoration> roomDecorations;
    DefinitionTable<GameRoomBreakPoint> roomBreakPoints;
    DefinitionTable<GameArea> areas;
    DefinitionTable<GameOpenArea> openAreas;
    DefinitionTable<GameBlock> blocks;
    DefinitionTable<GameHair> hairs;
    DefinitionTable<GameNPC> npcs;
    DefinitionTable<GameCar> cars;
    DefinitionTable<GameStat> stats;
    DefinitionTable<GameTask> tasks;
    DefinitionTable<GameQuest> quests;
    DefinitionTable<GameBGM> bgms;
    DefinitionTable<GameProduction> productions;
    DefinitionTable<GameStation> stations;
    DefinitionTable<GameRecipe> recipes;
    DefinitionTable<GameCollection> collections;
    DefinitionTable<GameNotice> notices;
    DefinitionTable<GameEventNotice> eventNotices;
    std::vector<AdUnitTemplate*> adUnitTemplates;

    GameBuilderCameraSettings* cameraSettings = nullptr;
    GameBuilderUISettings* uiSettings = nullptr;
    GameBuilderTimeSettings* timeSettings = nullptr;
    GameBuilderHairSettings* hairSettings = nullptr;
    GameBuilderMonopolySettings* monopolySettings = nullptr;
    GameBuilderZandlerSettings* zandlerSettings = nullptr;
    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
    GameBuilderTVHouseSettings* tvHouseSettings = nullptr;
    GameBuilderMusicSettings* musicSettings = nullptr;
    GameBuilderCustomerSettings* customerSettings = nullptr;

    Progress onInited;
    RoutineSlot loading;
};

template <class Settings>
void GameDatabase::AddSettings(std::string_view path) {
    using Field = Settings* GameDatabase::*;
    constexpr std::size_t place = PlaceOf<Field>(SettingsFields());
    static_assert(place < settingsCount, "the database keeps no settings asset of this class");
    SettingsSources()[place] = {
        std::string(path),
        [](const Asset* asset) { return dynamic_cast<const Settings*>(asset) != nullptr; },
        [](GameDatabase& database, Asset* asset) {
            database.*std::get<Field>(SettingsFields()) = dynamic_cast<Settings*>(asset);
        },
    };
    constexpr std::size_t bound = PlaceOf<Field>(BoundSettings());
    if constexpr (bound < boundCount) {
        SettingsBinders()[bound] = [](GameDatabase& database) {
            Loaded(database.*std::get<Field>(BoundSettings())).Init();
        };
    }
}
