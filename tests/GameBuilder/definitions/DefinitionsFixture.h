/*
 * Supplies a small, closed economy of definitions as JSON rows and loads it beside the shipped
 * ones for the tests. Most of it hangs on one block owned from the start: its level and rows feed
 * the stats, its ownership unlocks a room, a district and a product, and the second block needs
 * both it and the district. Rows refer to each other by path, so renaming one means changing each
 * row that points to it. The constructor hands the table over first, and Boot loads and binds it
 * afterwards, before definitions are asked for.
 */
#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "support/DatabaseFixture.h"

// The shipped database with a few definitions of the test's own (IDs from 900), loaded and bound to a new game.
class DefinitionsFixture : public DatabaseFixture {
protected:
    // Only declared here because its body needs the table of rows, which stands below the class.
    // It runs before SetUp, so the rows are already handed over when Boot loads the database. Boot
    // is not called from here: a derived fixture calls it in its own SetUp, and a test reading
    // tables or the player's progress relies on that having happened. Content a single test needs,
    // such as a template for one prefab, can still be added after Boot, as long as it is added
    // before it is first asked for.
    DefinitionsFixture();

    // Loads the database, begins the progress and binds the two.
    void Boot() { LoadDatabase(); }

    // Reaches the rows under Test/, such as skins, curves and the resting place, which have no
    // table to be looked up in by ID. Rows in the other folders are found through Database() and
    // their ID instead. T is the class named in the row, for example GameSkin for skin-plain. The
    // result is a reference to the loaded definition and not a copy: the skin test compares its
    // address with the skin an NPC wears, so what is changed through it is changed for whoever
    // else points to that definition.
    template <class T>
    static T& Get(std::string_view name) {
        // The name is given without folder or extension, so skin-fancy becomes
        // Database/Test/skin-fancy, the same path other rows use to point to it. The view is
        // turned into a string first because joining a string and a string_view with + is not part
        // of C++17.
        return Assets::Get<T>("Database/Test/" + std::string(name));
    }
    // The player's gems.
    static std::string Gems() { return User().GetCurrency(3).amount; }
};

namespace DefinitionsFixtureContent {

// Each file goes under Database/ at the folder of its table; the others are only pointed to.
inline const std::pair<const char*, const char*> fixture[] = {
    {"Stats/test-plain", R"({"class": "GameStat", "ID": 900,
        "StatBonuses": [{"Stat": "Database/Stats/test-bonus-a"}, {"Stat": "Database/Stats/test-bonus-b"}]})"},
    {"Stats/test-bonus-a", R"({"class": "GameStat", "ID": 901, "IsPercent": true})"},
    {"Stats/test-bonus-b", R"({"class": "GameStat", "ID": 902, "IsPercent": true})"},
    {"Stats/test-sale", R"({"class": "GameStat", "ID": 910})"},
    {"Stats/test-craft", R"({"class": "GameStat", "ID": 911, "IsPercent": true})"},
    {"Stats/test-yield", R"({"class": "GameStat", "ID": 920})"},
    {"Stats/test-per-second", R"({"class": "GameStat", "ID": 921})"},
    {"Stats/test-room", R"({"class": "GameStat", "ID": 930})"},
    {"Test/cost", R"({"class": "GameLevel", "BaseValue": "100", "StartCoefficient": 1, "UseAddition": true,
        "AdditionValue": 10})"},
    {"Test/stat", R"({"class": "GameLevel", "MaxLevel": 3, "BaseValue": "150", "StartCoefficient": 1,
        "UseAddition": true, "AdditionValue": 10})"},
    {"Test/craft", R"({"class": "GameLevel", "MaxLevel": 5, "BaseValue": "15", "StartCoefficient": 1,
        "UseAddition": true, "AdditionValue": 5})"},
    {"Test/room-cost", R"({"class": "GameLevel", "MaxLevel": 2, "BaseValue": "100", "StartCoefficient": 1,
        "UseAddition": true, "AdditionValue": 10})"},
    {"Test/room-stat", R"({"class": "GameLevel", "MaxLevel": 2, "BaseValue": "5", "StartCoefficient": 1,
        "UseAddition": true, "AdditionValue": 1})"},
    {"Test/rest", R"({"class": "GameBreakPoint"})"},
    {"Test/route", R"({"class": "WaypointTemplate", "Waypoints": [[0, 0, 0], [1, 0, 0]]})"},
    {"Blocks/test-owned", R"({"class": "GameBlock", "ID": 900, "StartHave": true,
        "BlockCost": {"Currency": "Database/Currencies/coins", "Amount": "0"},
        "BlockUpgrade": {"CostCurrency": "Database/Currencies/coins", "CostLevel": "Database/Test/cost",
                         "Stat": "Database/Stats/test-plain", "StatLevel": "Database/Test/stat"},
        "Stats": [{"Stat": "Database/Stats/test-plain", "Value": 100}, {"Stat": "Database/Stats/test-bonus-a", "Value": 10},
                  {"Stat": "Database/Stats/test-bonus-b", "Value": 5}, {"Stat": "Database/Stats/test-sale", "Value": 200},
                  {"Stat": "Database/Stats/test-yield", "Value": 50}],
        "UseCustomer": true, "Customer": "Database/Test/customer", "CustomerWaypoint": "Database/Test/route",
        "UseRoom": true, "GameRoom": "Database/Rooms/test-room"})"},
    {"Blocks/test-later", R"({"class": "GameBlock", "ID": 901,
        "BlockCost": {"Free": true, "Currency": "Database/Currencies/coins", "Amount": "1000"},
        "Stats": [{"Stat": "Database/Stats/test-plain", "Value": 1000}],
        "UseOpenRequirement": true, "OpenRequirementBlock": "Database/Blocks/test-owned",
        "UseOpenRequirementOpenArea": true, "OpenRequirementOpenArea": "Database/OpenAreas/test-district"})"},
    {"OpenAreas/test-district", R"({"class": "GameOpenArea", "ID": 900, "Area": "Database/Areas/orchard",
        "RequirementBlock": "Database/Blocks/test-owned"})"},
    {"Hairs/test-owned", R"({"class": "GameHair", "ID": 900, "RequirementBlock": "Database/Blocks/test-owned",
        "HairProduce": {"Currency": "Database/Currencies/coins", "Stat": "Database/Stats/test-sale"},
        "HairUpgrade": {"Stat": "Database/Stats/test-craft", "StatLevel": "Database/Test/craft",
                        "CostCurrency": "Database/Currencies/coins", "CostLevel": "Database/Test/cost"}})"},
    {"Hairs/test-later", R"({"class": "GameHair", "ID": 901, "RequirementBlock": "Database/Blocks/test-later",
        "HairProduce": {"Currency": "Database/Currencies/coins", "Stat": "Database/Stats/test-sale"},
        "HairUpgrade": {"Stat": "Database/Stats/test-craft", "StatLevel": "Database/Test/craft",
                        "CostCurrency": "Database/Currencies/coins", "CostLevel": "Database/Test/cost"}})"},
    {"Currencies/test-shells",
     R"({"class": "GameCurrency", "ID": 900, "ProductionPerSecStat": "Database/Stats/test-per-second"})"},
    {"Items/test-shell-time", R"({"class": "GameItem", "ID": 900, "Currency": "Database/Currencies/test-shells",
        "CurrencyType": "Production"})"},
    {"Items/test-locked", R"({"class": "GameItem", "ID": 901, "Type": "Resource", "UseResourceUnlockRequirement": true,
        "ResourceUnlockRequirementBlock": "Database/Blocks/test-later"})"},
    {"Productions/test-shells", R"({"class": "GameProduction", "ID": 900, "ProductionTime": 6,
        "BaseStat": "Database/Stats/test-yield", "PerSecStat": "Database/Stats/test-per-second",
        "Products": [{"Type": "Currency", "Currency": "Database/Currencies/test-shells"}]})"},
    {"Test/box", R"({"class": "GameBoxTable", "RandomOnceDatas": [{"Item": "Database/Items/test-locked", "Amount": "1"},
        {"Item": "Database/Items/gems", "Amount": "2"}]})"},
    {"Test/customer", R"({"class": "GameCustomer", "ID": 900, "entryDisplayName": "NPC_Curly", "MaxLevel": 3,
        "Levels": [{"EXP": 0, "Time": 600}, {"EXP": 10, "Time": 600}, {"EXP": 30, "Time": 600}],
        "Steps": [{"Step": 1, "StartLevel": 1, "RewardItem": "Database/Items/coins", "RewardAmount": "5", "RewardEXP": 10},
                  {"Step": 2, "StartLevel": 3, "RewardItem": "Database/Items/gems", "RewardAmount": "7", "RewardEXP": 10}],
        "BonusItem": "Database/Items/stars", "BonusItemAmount": "1",
        "DecreaseTimeItem": "Database/Items/gems", "DecreaseTimeItemAmount": "1", "DecreaseTimeHour": 1})"},
    {"Tasks/test-boxes", R"({"class": "GameTask", "ID": 900, "Type": "BankBox", "entryDisplayName": "Task_SellWigs"})"},
    {"Quests/test-levelled", R"({"class": "GameQuest", "ID": 900, "Type": "Database/Types/daily-missions",
        "Task": "Database/Tasks/test-boxes", "Count": 10, "UseLevel": true, "MaxLevel": 2, "IncreaseCountPerLevel": 5,
        "RewardItem": "Database/Items/gems", "RewardAmount": "1"})"},
    {"Quests/test-plain", R"({"class": "GameQuest", "ID": 901, "Type": "Database/Types/daily-missions",
        "Task": "Database/Tasks/test-boxes", "Count": 3, "RewardItem": "Database/Items/gems", "RewardAmount": "1"})"},
    {"ShopItems/test-once", R"({"class": "GameShopItem", "ID": 900, "Item": "Database/Items/gems", "Amount": "1",
        "CostItem": "Database/Items/coins", "CostAmount": "700", "UseDiscount": true, "DiscountPercent": 30,
        "UseBuyLimit": true, "BuyLimitCount": 1, "UseBuyLimitDailyReset": true})"},
    {"Collections/test-blocks", R"({"class": "GameCollection", "ID": 900, "Type": "Block",
        "Objectives": [{"Block": "Database/Blocks/test-owned"}, {"Block": "Database/Blocks/test-later"}],
        "RewardItem": "Database/Items/gems", "RewardAmount": "4"})"},
    {"Collections/test-customer", R"({"class": "GameCollection", "ID": 901, "Type": "Customer",
        "Objectives": [{"Customer": "Database/Test/customer", "CustomerStep": 2}],
        "RewardItem": "Database/Items/gems", "RewardAmount": "4"})"},
    {"Test/skin-plain", R"({"class": "GameSkin", "ID": 900, "Type": "NPC", "StartHave": true})"},
    {"Test/skin-fancy",
     R"({"class": "GameSkin", "ID": 901, "Type": "NPC", "UsePurchase": true, "SkinCost": {"Item": "Database/Items/gems", "Amount": "3"}})"},
    {"NPCs/test-dresser", R"({"class": "GameNPC", "ID": 900, "UseSkin": true, "DefaultSkin": "Database/Test/skin-plain",
        "Skins": [{"Skin": "Database/Test/skin-plain"}, {"Skin": "Database/Test/skin-fancy"}]})"},
    {"Rooms/test-room", R"({"class": "GameRoom", "ID": 900,
        "RoomThemes": [{"RoomTheme": "Database/RoomThemes/test-start", "Currency": "Database/Currencies/coins", "Cost": "0"}]})"},
    {"RoomThemes/test-start", R"({"class": "GameRoomTheme", "ID": 900, "StartHave": true})"},
    {"RoomThemes/test-late", R"({"class": "GameRoomTheme", "ID": 901, "UseUnlockRequirement": true,
        "UnlockRequirement": {"Block": "Database/Blocks/test-owned", "Level": 3}})"},
    {"RoomDecorations/test-lamp", R"({"class": "GameRoomDecoration", "ID": 900,
        "DecorationUpgrade": {"Stat": "Database/Stats/test-room", "StatLevel": "Database/Test/room-stat",
                              "CostItem": "Database/Items/coins", "CostLevel": "Database/Test/room-cost"}})"},
    {"RoomCharacters/test-stylist", R"({"class": "GameRoomCharacter", "ID": 900, "Character": {},
        "CharacterUpgrade": {"Stat": "Database/Stats/test-room", "StatLevel": "Database/Test/room-stat",
                             "CostItem": "Database/Items/coins", "CostLevel": "Database/Test/cost"}})"},
};

}  // namespace DefinitionsFixtureContent

// Inline, like the table it passes on, so that several test sources can include this header
// without defining either twice. Many rows are shared, and a changed number moves results in more
// than one test. The cost curve gives 100, 110 and so on to the owned block, both products and the
// stylist, and has no last level of its own, while the lamp's room-cost curve ends at level 2. The
// yield of 50 in every 6 seconds is what the production items are counted from. IDs need to differ
// only within one table: block, district and room are all 900.
inline DefinitionsFixture::DefinitionsFixture() : DatabaseFixture(DefinitionsFixtureContent::fixture) {}
