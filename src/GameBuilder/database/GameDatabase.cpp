/*
 * Loads the definition tables, ad units and shared settings from folders under the database path,
 * one step per frame, and checks the same content for faults. The list of sources drives both:
 * loading fills the database's fields, while the check reads the assets directly and needs no
 * loaded database. Features must have added their settings before loading starts. InitUserData
 * comes after loading, since it runs over the filled tables and settings.
 */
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

// One step of the loading: a table, under the database's path.
struct GameDatabase::Source {
    std::string_view name;  // The folder of the table.
    // Replaces the whole table of the database, so loading again leaves no old rows behind.
    void (*load)(GameDatabase& database, const std::string& path);
    // The definitions of the table, for the content check.
    std::vector<GameBuilderDatabaseEntry*> (*all)(const std::string& folder) = nullptr;
};

namespace {

// Turns a folder's definitions into base pointers, so that tables of different classes share one
// function type. Repeated IDs are kept, which the check for uniqueness relies on.
template <class T>
std::vector<GameBuilderDatabaseEntry*> Entries(const std::string& folder) {
    std::vector<GameBuilderDatabaseEntry*> entries;
    for (T* definition : Assets::InFolder<T>(folder)) entries.push_back(definition);
    return entries;
}

// Null when the asset is absent. Loading then throws, TableFolder gives an empty string and
// CheckContent reports an error.
const GameBuilderEditorData* EditorData() {
    return Assets::Find<GameBuilderEditorData>(GameBuilderEditorData::assetPath);
}

// The fault of a place among the settings that no feature's registration has filled.
std::string UnaddedSettings(std::size_t place) {
    // Places count from 0 in the code and from 1 in the message, so place 0 reads "place 1 of 12".
    // The 12 is written out and has to follow settingsCount.
    return fmt::format("no feature has added the settings asset at place {} of 12", place + 1);
}

}  // namespace

const std::vector<GameDatabase::Source>& GameDatabase::TableSources() {
// Ties a folder to its class and field in one row. The lambda captures nothing, so it converts to
// the plain function pointer that Source holds.
#define TABLE(folder, Class, field)                                                     \
    Source {                                                                            \
        folder,                                                                         \
            [](GameDatabase& database, const std::string& path) {                       \
                database.field = DefinitionTable<Class>(Assets::InFolder<Class>(path)); \
            },                                                                          \
            Entries<Class>                                                              \
    }
    // The order of the rows is the order of loading. Their number, 24, is also written into the
    // progress message.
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

std::array<GameDatabase::SettingsSource, GameDatabase::settingsCount>& GameDatabase::SettingsSources() {
    // Stops the build if a field is added to the list without raising the count, or the other way
    // round.
    static_assert(std::tuple_size_v<decltype(SettingsFields())> == settingsCount);
    // Built on the first call, so AddSettings can write into it however early a feature registers.
    static std::array<SettingsSource, settingsCount> sources;
    return sources;
}

std::array<void (*)(GameDatabase&), GameDatabase::boundCount>& GameDatabase::SettingsBinders() {
    static_assert(std::tuple_size_v<decltype(BoundSettings())> == boundCount);
    // A null entry means that no feature has added that settings asset; InitSettings tests for it.
    static std::array<void (*)(GameDatabase&), boundCount> binders{};
    return binders;
}

void GameDatabase::Init(Progress progress) {
    // Stored before the loading starts, because the routine reports through it; a later
    // LoadGameData uses it again.
    onInited = std::move(progress);
    LoadGameData();
}

void GameDatabase::LoadGameData() {
    Run(loading, ILoadGameData());
}

// A coroutine that gives up the frame after each step: 24 tables, the ad units together, then 12
// settings assets.
Routine GameDatabase::ILoadGameData() {
    editorData = EditorData();
    if (!editorData) throw std::runtime_error(fmt::format("there is no \"{}\"", GameBuilderEditorData::assetPath));
    const std::string root = editorData->DatabasePath;
    // All places are tested before any table loads. The loop over the settings below calls `keep`
    // without a test, and calling a null pointer there would be undefined.
    for (std::size_t place = 0; place < settingsCount; ++place) {
        if (!SettingsSources()[place].keep) throw std::runtime_error(UnaddedSettings(place));
    }
    std::size_t count = 0;
    for (const Source& table : TableSources()) {
        table.load(*this, root + std::string(table.name));
        // Counted up first, so the first table reports "(1/24)", after it has loaded.
        LoadedGameData(++count);
        co_await EndOfFrame();
    }
    adUnitTemplates = Assets::InFolder<AdUnitTemplate>(root + "AdUnitTemplates");
    co_await EndOfFrame();
    for (const SettingsSource& settings : SettingsSources()) {
        // An asset that is missing or of another class leaves the field null, because `keep` casts
        // dynamically. Nothing is thrown here; the getter throws when the settings are asked for.
        settings.keep(*this, Assets::FindAny(root + settings.path));
        co_await EndOfFrame();
    }
    // Comes after the last settings asset, so a listener may use the tables and settings from this
    // call on.
    if (onInited) onInited(true, "");
}

void GameDatabase::LoadedGameData(std::size_t count) const {
    // The 24 must be changed along with the rows in TableSources.
    if (onInited) onInited(false, fmt::format("({}/24)", count));
}

AdUnitTemplate* GameDatabase::FindAdUnitTemplate(std::string_view entryName) const {
    for (AdUnitTemplate* unit : adUnitTemplates) {
        // Compares the whole name, case included. If a name is repeated, the first by path wins;
        // CheckContent reports such repeats.
        if (unit->entryName == entryName) return unit;
    }
    return nullptr;
}

// The definitions are bound before the settings. Tables with no line here, such as items and
// tasks, have nothing bound by this method.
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
    // Follows the order of BoundSettings, which differs from the loading order: the TV house comes
    // before the treasure box.
    for (void (*bind)(GameDatabase&) : SettingsBinders()) {
        // Tells a settings asset that was never added from one that was added but not loaded; the
        // latter throws inside the binder.
        if (!bind) throw std::runtime_error("a settings asset that holds progress was added by no feature");
        bind(*this);
    }
}

// ---- Content rules

namespace {

// Reports every definition whose key another of its kind has already.
void CheckUnique(ContentCheck& check, const std::vector<GameBuilderDatabaseEntry*>& entries, std::string_view kind) {
    std::map<int, const GameBuilderDatabaseEntry*> seen;
    for (const GameBuilderDatabaseEntry* entry : entries) {
        // emplace leaves an existing entry alone, so the first holder stays. If three entries have
        // ID 7, the second and the third are reported, both naming the first.
        const auto [first, isNew] = seen.emplace(entry->ID, entry);
        if (!isNew) {
            check.Error(*entry, "ID", fmt::format("{} {} is also \"{}\"", kind, entry->ID, first->second->Path()));
        }
    }
}

}  // namespace

std::string GameDatabase::TableFolder(std::string_view table) {
    const GameBuilderEditorData* editorData = EditorData();
    // Joined without a separator, so the database path must end in a slash: "Database/" and
    // "Blocks" give "Database/Blocks".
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
        // Each table is tested alone, so an item and a block may share an ID.
        CheckUnique(check, table.all(root + std::string(table.name)), fmt::format("the ID in {}", table.name));
    }
    // Customers and skins have no table among the sources, so they are picked by class from all
    // loaded assets.
    std::vector<GameBuilderDatabaseEntry*> customers, skins;
    std::vector<const GameNPC*> npcs;
    std::set<const GameCollection*> tabbed;
    for (Asset* asset : Assets::Loaded()) {
        if (auto* customer = dynamic_cast<GameCustomer*>(asset)) customers.push_back(customer);
        if (auto* skin = dynamic_cast<GameSkin*>(asset)) skins.push_back(skin);
        if (auto* npc = dynamic_cast<const GameNPC*>(asset)) npcs.push_back(npc);
        if (auto* tab = dynamic_cast<GameCollectionType*>(asset); tab && tab->Table) {
            // A set, so a collection listed by several tabs counts once. A tab without a table
            // adds nothing.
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
        // The static cast holds because only GameCustomer assets were put into this list above.
        const auto& customer = static_cast<const GameCustomer&>(*entry);
        // Customers without a townsperson are skipped; otherwise two of them would seem to share
        // one.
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
        // The default skin and the listed ones go through the same test, and empty places are
        // passed over below.
        std::vector<const GameSkin*> worn{npc->DefaultSkin};
        for (const GameNPC::NPCSkinData& row : npc->Skins) worn.push_back(row.Skin);
        for (const GameSkin* skin : worn) {
            if (!skin) continue;
            const auto [first, isNew] = wearers.emplace(skin, npc);
            // The same townsperson may name a skin twice, as its default and again in a row. Only
            // a second wearer is an error.
            if (!isNew && first->second != npc) {
                check.Error(*npc, "Skins",
                            fmt::format("\"{}\" is also a skin of \"{}\"", skin->Path(), first->second->Path()));
            }
        }
    }

    std::map<std::string, const AdUnitTemplate*, std::less<>> units;
    for (const AdUnitTemplate* unit : Assets::InFolder<AdUnitTemplate>(root + "AdUnitTemplates")) {
        // Ad units are looked up by name instead of ID, so the name is the key that must not
        // repeat.
        const auto [first, isNew] = units.emplace(unit->entryName, unit);
        if (!isNew) check.Error(*unit, "entryName", fmt::format("it is also that of \"{}\"", first->second->Path()));
    }
    for (std::size_t place = 0; place < settingsCount; ++place) {
        const SettingsSource& settings = SettingsSources()[place];
        // A place that was never added has neither a path nor a class test to call, so it is
        // reported and skipped.
        if (!settings.isOfClass) {
            check.Error({}, UnaddedSettings(place));
            continue;
        }
        const std::string path = root + settings.path;
        // The class test is false for null too, so an asset of the wrong class is reported as
        // missing just like an absent one.
        check.Require(settings.isOfClass(Assets::FindAny(path)), {},
                      fmt::format("the settings asset \"{}\" is missing", path));
    }
}
