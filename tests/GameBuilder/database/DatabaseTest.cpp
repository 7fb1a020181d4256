/*
 * Tests how the database loads over many frames and which faults the content check reports. The
 * DatabaseTest cases spawn a GameDatabase, step the engine frame by frame and compare when tables
 * and settings arrive. ContentCheckTest takes rows of BadContent, adds each row's files to the
 * content, loads all assets and searches the errors for the expected text. The small JSON builders
 * keep those rows short, and the last test does the same full load with nothing added and expects
 * no error.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "engine/assets/Assets.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "support/EngineTest.h"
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

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DatabaseTest : public EngineTest {
protected:
    // One call of the loading callback, kept so that the order and timing can be checked after the
    // load is over.
    struct Report {
        int frame;
        bool completed;
        std::string message;
        // Taken inside the callback, so it tells whether a listener could already use the settings
        // at that moment; it stays false for the reports of single tables.
        bool customerSettingsLoaded;
    };

    // Loads the database, noting each report and the frame it came in.
    std::vector<Report> Load(int frames = 60) {
        Spawn(R"({"GameDatabase": {}})");
        std::vector<Report> reports;
        // Declared outside the loop because the callback reads it by reference. Reports made
        // inside Init itself are noted as frame 0. The callback refers to these locals, so the
        // load has to finish before this method returns; it ends in frame 37, and 60 are run by
        // default.
        int frame = 0;
        GameDatabase::Instance->Init([&](bool completed, const std::string& message) {
            // The completed flag is tested first because a settings getter can throw while its
            // asset is not loaded. What counts here is that the getter returns at all.
            const bool loaded = completed && &GameDatabase::Instance->CustomerSettings() != nullptr;
            reports.push_back({frame, completed, message, loaded});
        });
        // Steps one frame at a time with the shared counter, so each report gets the number of the
        // frame that produced it.
        for (frame = 1; frame <= frames; ++frame) Frames(1);
        return reports;
    }
};

TEST_F(DatabaseTest, EachTableReportsInItsOwnFrameAndTheSettingsComeBeforeTheEnd) {
    const std::vector<Report> reports = Load();
    // One report for each of the 24 tables and a last one for the end of the load.
    ASSERT_EQ(reports.size(), 25u);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(reports[i].message, fmt::format("({}/24)", i + 1));
        EXPECT_FALSE(reports[i].completed);
        EXPECT_EQ(reports[i].frame, i) << "the first table loads inside Init, then one a frame";
    }
    // The ad units and the twelve settings assets take a frame each, silently.
    EXPECT_TRUE(reports[24].completed);
    EXPECT_EQ(reports[24].message, "");
    // The last table comes in frame 23, the ad units in 24, the twelve settings in 25 to 36, and
    // the final report in 37.
    EXPECT_EQ(reports[24].frame, 23 + 1 + 12 + 1);
    EXPECT_TRUE(reports[24].customerSettingsLoaded);

    const GameDatabase& database = *GameDatabase::Instance;
    EXPECT_EQ(database.Currencies().size(), 4u);
    EXPECT_EQ(database.Currencies().Get(1).Path(), "Database/Currencies/coins");
    EXPECT_EQ(database.FindAdUnitTemplate("reward")->Type, AdType::Reward);
    // Compares pointers: the reference inside the settings asset must lead to the very object the
    // database finds by name, not to an equal copy.
    EXPECT_EQ(database.CustomerSettings().AdUnitTemplate, database.FindAdUnitTemplate("reward"));
}

TEST_F(DatabaseTest, LoadingWithoutACallerReportsNothingAndAnEmptyFolderGivesAnEmptyTable) {
    // Moves the database to a folder that holds a single block, so the other tables and the
    // settings have nothing to load from.
    AddContent("EditorData/GameBuilderEditorData.json",
               R"({"class": "GameBuilderEditorData", "DatabasePath": "Elsewhere/"})");
    // Leaves out the ID on purpose, so the block keeps the default that the lookup below expects.
    // Its currency is named by a full path, which does not depend on the moved folder.
    AddContent("Elsewhere/Blocks/odd.json",
               R"({"class": "GameBlock", "BlockCost": {"Currency": "Database/Currencies/coins"}})");
    Spawn(R"({"GameDatabase": {}})");
    // Starts the load with no callback, so the test can only look at the database afterwards.
    GameDatabase::Instance->LoadGameData();
    // More frames than the 37 a full load takes, so the checks below see the final state.
    Frames(40);
    const GameDatabase& database = *GameDatabase::Instance;
    EXPECT_EQ(database.Currencies().size(), 0u);
    ASSERT_EQ(database.Blocks().size(), 1u);
    EXPECT_NE(database.Blocks().Find(-1), nullptr) << "a block left at the default ID is kept under -1";
    // Missing settings do not stop the load; the fault appears when the getter is called.
    EXPECT_THROW(database.CameraSettings(), std::runtime_error);
}

// The features add their settings in the order the game registers them; the settings load in the database's own.
TEST_F(DatabaseTest, TheSettingsLoadInTheirOwnOrderWhateverOrderTheFeaturesAddThem) {
    // The customer settings are added first but must load last, and the camera settings the other
    // way round, so a database that followed the order of adding would fail. The paths leave out
    // the database folder, which is put in front: in the MissingSettings row further down,
    // "Nowhere/" and "Settings/Camera_SETTINGS" become one path.
    GameDatabase::AddSettings<GameBuilderCustomerSettings>("Settings/Customer_SETTINGS");
    GameDatabase::AddSettings<GameBuilderMusicSettings>("Settings/Music_SETTINGS");
    GameDatabase::AddSettings<GameBuilderZandlerSettings>("Settings/Zandler_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTVHouseSettings>("Settings/TVHouse_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTreasureBoxSettings>("Settings/TreasureBox_SETTINGS");
    GameDatabase::AddSettings<GameBuilderMonopolySettings>("Settings/Monopoly_SETTINGS");
    GameDatabase::AddSettings<GameBuilderSpecialMissionSettings>("Settings/SpecialMission_SETTINGS");
    GameDatabase::AddSettings<GameBuilderIdolYarrelSettings>("Settings/IdolYarrel_SETTINGS");
    GameDatabase::AddSettings<GameBuilderHairSettings>("Settings/Hair_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTimeSettings>("Settings/Time_SETTINGS");
    GameDatabase::AddSettings<GameBuilderUISettings>("Settings/UI_SETTINGS");
    GameDatabase::AddSettings<GameBuilderCameraSettings>("Settings/Camera_SETTINGS");

    Spawn(R"({"GameDatabase": {}})");
    const GameDatabase& database = *GameDatabase::Instance;
    // The expected loading order, as functions rather than pointers: a getter can throw until its
    // asset is there, so it has to be called again after each frame.
    const std::vector<std::function<const void*()>> inOrder{
        [&] { return &database.CameraSettings(); },      [&] { return &database.UISettings(); },
        [&] { return &database.TimeSettings(); },        [&] { return &database.HairSettings(); },
        [&] { return &database.MonopolySettings(); },    [&] { return &database.ZandlerSettings(); },
        [&] { return &database.IdolYarrelSettings(); },  [&] { return &database.SpecialMissionSettings(); },
        [&] { return &database.TreasureBoxSettings(); }, [&] { return &database.TVHouseSettings(); },
        [&] { return &database.MusicSettings(); },       [&] { return &database.CustomerSettings(); },
    };
    // Holds the first frame in which each getter returned; 0 means not yet.
    std::vector<int> loadedIn(inOrder.size(), 0);
    GameDatabase::Instance->LoadGameData();
    // Forty frames leave room beyond frame 36, where the last settings asset is due.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            try {
                // An entry is written once and then left alone, so later frames cannot overwrite
                // the first success. A getter that throws leaves its entry at 0, and settings that
                // never load therefore fail the comparison with 25 + i at the end.
                if (!loadedIn[i]) loadedIn[i] = inOrder[i]() ? frame : 0;
            } catch (const std::runtime_error&) {
            }
        }
    }
    // After the 24 tables and the ad units, one a frame, camera first and customers last.
    for (std::size_t i = 0; i < inOrder.size(); ++i) EXPECT_EQ(loadedIn[i], 25 + static_cast<int>(i)) << i;
}

// ---- The content rules: each fixture breaks one, and the error names its file.

struct BadContent {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters and digits, as GoogleTest asks of parameter names.
    const char* name;
    // Pairs of a content path and the JSON text to put there.
    std::vector<std::pair<std::string, std::string>> files;
    // Part of the expected message; the whole of it is not needed.
    const char* error;
};

// GoogleTest finds this function through the argument's namespace and prints the row's name when a
// test fails; without it the struct would appear as raw bytes.
void PrintTo(const BadContent& bad, std::ostream* out) {
    *out << bad.name;
}

class ContentCheckTest : public EngineTest, public testing::WithParamInterface<BadContent> {};

// Passes as soon as one error contains the expected text. Other errors beside it do not matter, so
// a row may cause further complaints without failing.
TEST_P(ContentCheckTest, NamesTheAssetAndTheFault) {
    for (const auto& [file, text] : GetParam().files) AddContent(file, text);
    const std::vector<std::string> errors = Assets::LoadAll();
    EXPECT_THAT(errors, testing::Contains(HasSubstr(GetParam().error)));
}

// A bare key and value without braces, to be set inside the braces of a cost.
const std::string coins = R"("Currency": "Database/Currencies/coins")";
// The closing brace is left out on purpose: a row appends its own fields and then closes the
// object, as in curve + a MaxLevel field + "}".
const std::string curve = R"({"class": "GameLevel", "BaseValue": "1", "UseMultiple": true, "StartCoefficient": 1)";

// Builds a small block whose cost names only the currency. Doubled braces are how fmt writes a
// single one, so Block(1) ends in "BlockCost": {"Currency": "Database/Currencies/coins"}}. The
// text in more lands after the cost and must begin with its own comma, or the JSON does not parse.
std::string Block(int id, const std::string& more = {}) {
    return fmt::format(R"({{"class": "GameBlock", "ID": {}, "BlockCost": {{{}}}{}}})", id, coins, more);
}

// A customer with one level and one step, filled in so that a row can vary the ID alone: two files
// built with 5 differ only in their paths. Its single step is number 1, which the collection row
// relies on when it asks for a step below 2.
std::string Customer(int id) {
    return fmt::format(R"({{"class": "GameCustomer", "ID": {}, "MaxLevel": 1, "Levels": [{{"EXP": 0, "Time": 60}}],
        "BonusItem": "Database/Items/gems", "BonusItemAmount": "1", "DecreaseTimeItem": "Database/Items/gems",
        "DecreaseTimeItemAmount": "1", "Steps": [{{"Step": 1, "StartLevel": 1, "RewardItem": "Database/Items/coins",
        "RewardAmount": "10"}}]}})",
                       id);
}

// Like Block, more follows the ID and must bring its own leading comma.
std::string Stat(int id, const std::string& more = {}) {
    return fmt::format(R"({{"class": "GameStat", "ID": {}{}}})", id, more);
}

// An error may name a file other than the one added: the RepeatedId row adds twin.json and expects
// the complaint under wool-mill.json. Circles need two files that point at each other, except the
// box that contains itself. Limits are tried just past the edge: 10001 against a top level of
// 10000, and 65536 times 65536, which is 2 to the power of 32 and so one more than 32 unsigned
// bits can hold. A new row needs its own name, since the function at the end turns it into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContentCheckTest,
    testing::Values(
        BadContent{"RepeatedId",
                   {{"Database/Blocks/twin.json", Block(1)}},
                   "wool-mill.json: ID: the ID in Blocks 1 is also \"Database/Blocks/twin\""},
        BadContent{"RepeatedCustomer",
                   {{"Database/Customers/a.json", Customer(5)}, {"Database/Customers/b.json", Customer(5)}},
                   "the customer ID 5 is also"},
        BadContent{"SharedSkin",
                   {{"Database/NPCs/copycat.json", R"({"class": "GameNPC", "ID": 90, "UseSkin": true,
                        "VisualSpriteLibraryAsset": "Art/Sets/People/snip", "DefaultSkin": "Database/Skins/snip",
                        "Skins": [{"Skin": "Database/Skins/bobbin-2"}]})"}},
                   "\"Database/Skins/bobbin-2\" is also a skin of"},
        BadContent{"StartSkinListedAgain",
                   {{"Database/NPCs/twice.json", R"({"class": "GameNPC", "ID": 90, "UseSkin": true,
                        "VisualSpriteLibraryAsset": "Art/Sets/People/base", "DefaultSkin": "Database/Skins/lonely",
                        "Skins": [{"Skin": "Database/Skins/lonely"}]})"},
                    {"Database/Skins/lonely.json", R"({"class": "GameSkin", "ID": 90, "Type": "NPC",
                        "SpriteLibraryAsset": "Art/Sets/People/base", "ThumbIcon": "Art/Icons/coin"})"}},
                   "twice.json: Skins: the default skin is listed again"},
        BadContent{"RepeatedAdUnit",
                   {{"Database/AdUnitTemplates/again.json",
                     R"({"class": "AdUnitTemplate", "entryName": "reward", "Type": "Reward"})"}},
                   "reward.json: entryName: it is also that of \"Database/AdUnitTemplates/again\""},
        BadContent{"MissingSettings",
                   {{"EditorData/GameBuilderEditorData.json",
                     R"({"class": "GameBuilderEditorData", "DatabasePath": "Nowhere/"})"}},
                   "the settings asset \"Nowhere/Settings/Camera_SETTINGS\" is missing"},
        BadContent{"UseFlagWithoutValue",
                   {{"Database/Blocks/lost.json", Block(90, R"(, "UseProduction": true)")}},
                   "lost.json: Production: it must be given"},
        BadContent{"StatCycle",
                   {{"Database/Stats/a.json", Stat(90, R"(, "StatBonuses": [{"Stat": "Database/Stats/b"}])")},
                    {"Database/Stats/b.json", Stat(91, R"(, "StatBonuses": [{"Stat": "Database/Stats/a"}])")}},
                   "stat bonuses and products go round in a circle"},
        BadContent{"RequirementCycle",
                   {{"Database/Blocks/a.json",
                     Block(90, R"(, "UseOpenRequirement": true, "OpenRequirementBlock": "Database/Blocks/b")")},
                    {"Database/Blocks/b.json",
                     Block(91, R"(, "UseOpenRequirement": true, "OpenRequirementBlock": "Database/Blocks/a")")}},
                   "requirements go round in a circle"},
        BadContent{"BoxInItself",
                   {{"Database/Items/loop.json",
                     R"({"class": "GameItem", "ID": 90, "Type": "Box", "BoxRewardTable": {"class": "GameRewardTable",
                         "Rewards": [{"Item": "Database/Items/loop", "Amount": "1"}]}})"}},
                   "boxes in boxes go round in a circle"},
        BadContent{"MalformedAmount",
                   {{"Database/Blocks/dear.json", fmt::format(R"({{"class": "GameBlock", "ID": 90,
                                                    "BlockCost": {{{}, "Amount": "-5"}}}})",
                                                              coins)}},
                   "dear.json: BlockCost.Amount: \"-5\" is no whole number"},
        BadContent{"MalformedDate",
                   {{"Database/Notices/when.json",
                     R"({"class": "GameNotice", "ID": 90, "UseShowEndDate": true, "ShowEndDate": "soon"})"}},
                   "when.json: ShowEndDate: it must be a date"},
        BadContent{
            "BonusBeyond32Bits",
            {{"Database/Levels/steep.json",
              curve + R"(, "LevelBonuses": [{"Level": 1, "Multiple": 65536}, {"Level": 2, "Multiple": 65536}]})"}},
            "steep.json: LevelBonuses[1].Multiple: the product of the multiples leaves 32 bits"},
        BadContent{"MaxLevelTooHigh",
                   {{"Database/Levels/tall.json", curve + R"(, "MaxLevel": 10001})"}},
                   "tall.json: MaxLevel: it must lie between 0 and 10000"},
        BadContent{"InstantProduction",
                   {{"Database/Productions/now.json", R"({"class": "GameProduction", "ID": 90, "ProductionTime": 0})"}},
                   "now.json: ProductionTime: it must be above 0"},
        BadContent{"QuestWithoutTask",
                   {{"Database/Quests/idle.json",
                     R"({"class": "GameQuest", "ID": 90, "Type": "Database/Types/daily-missions", "Count": 1,
                         "RewardItem": "Database/Items/gems", "RewardAmount": "1"})"}},
                   "idle.json: Task: a quest needs a task"},
        BadContent{"RoomWithoutStartTheme",
                   {{"Database/Rooms/bare.json", R"({"class": "GameRoom", "ID": 90})"}},
                   "bare.json: RoomThemes: a room needs a theme that is owned from the start"},
        BadContent{
            "BoxThatCanLockEveryRow",
            {{"Database/Items/locked.json",
              R"({"class": "GameItem", "ID": 90, "Type": "Resource", "UseResourceUnlockRequirement": true,
                         "ResourceUnlockRequirementBlock": "Database/Blocks/cosy-salon"})"},
             {"Database/Boxes/shut.json",
              R"({"class": "GameBoxTable", "RandomOnceDatas": [{"Item": "Database/Items/locked", "Amount": "1"}]})"}},
            "shut.json: RandomOnceDatas: a row must hold an item that is never locked"},
        BadContent{"ProductionTimeAsCost",
                   {{"Database/ShopItems/dear.json",
                     R"({"class": "GameShopItem", "ID": 90, "Item": "Database/Items/gems", "Amount": "1",
                         "CostItem": "Database/Items/coins-production", "CostAmount": "60"})"}},
                   "dear.json: CostItem: production time cannot be paid"},
        BadContent{"BoxAsStationReward",
                   {{"Database/Stations/gift.json",
                     R"({"class": "GameStation", "ID": 90, "Time": 1, "RequirementBlock": "Database/Blocks/wool-mill",
                         "RewardTable": {"class": "GameRewardTable",
                                         "Rewards": [{"Item": "Database/Items/mint-box", "Amount": "1"}]}})"}},
                   "gift.json: RewardTable.Rewards[0].Item: a skin or a box granted here would give nothing"},
        BadContent{"CustomerCollectionOfTheFirstLook",
                   {{"Database/Customers/a.json", Customer(90)},
                    {"Database/Collections/easy.json",
                     R"({"class": "GameCollection", "ID": 90, "Type": "Customer",
                         "Objectives": [{"Customer": "Database/Customers/a", "CustomerStep": 1}],
                         "RewardItem": "Database/Items/gems", "RewardAmount": "1"})"}},
                   "easy.json: Objectives[0].CustomerStep: a customer collection asks for step 2 or more"},
        BadContent{"CollectionInNoTab",
                   {{"Database/Collections/hidden.json",
                     R"({"class": "GameCollection", "ID": 91, "Type": "Block",
                         "Objectives": [{"Block": "Database/Blocks/wool-mill"}],
                         "RewardItem": "Database/Items/gems", "RewardAmount": "1"})"}},
                   "hidden.json: Type: no tab's table lists this collection"},
        BadContent{"DecorationWithoutRoot",
                   {{"Templates/Loose.json", R"({"name": "Loose", "SpriteRenderer": {}})"},
                    {"Database/Templates/Decorations/loose.json",
                     R"({"class": "DecorationTemplate", "RootPrefab": "Templates/Loose",
                         "VisualPrefab": "Templates/Loose"})"}},
                   "loose.json: RootPrefab: the top object of \"Templates/Loose\" has no DecorationRoot"},
        BadContent{"DecorationWithoutVisual",
                   {{"Database/Templates/Decorations/bare.json",
                     R"({"class": "DecorationTemplate", "RootPrefab": "Templates/Town/DecorationRoot"})"}},
                   "\"VisualPrefab\" is required"},
        BadContent{"HairTabWithOtherSettings",
                   {{"Database/Types/odd.json",
                     R"({"class": "GameHairType", "HairSettings": "Database/Settings/Time_SETTINGS"})"}},
                   "odd.json: HairSettings: \"Database/Settings/Time_SETTINGS\" is no GameBuilderHairSettings"},
        BadContent{"UntranslatedName",
                   {{"Database/Currencies/shells.json",
                     R"({"class": "GameCurrency", "ID": 90, "entryDisplayName": "Currency_Shells"})"}},
                   "shells.json: entryDisplayName: no term \"Currency_Shells\""}),
    [](const testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

// The counterpart of the rows above: with no file added the same load must report nothing. It also
// backs them up, because a fault already in the base content could let a row match for the wrong
// reason. On failure the matcher prints the list, so the errors themselves can be read in the
// test's output.
TEST_F(DatabaseTest, TheShippedContentHasNoFault) {
    EXPECT_THAT(Assets::LoadAll(), IsEmpty());
}

}  // namespace
