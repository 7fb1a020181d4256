/*
 * Sets up the small town that the world tests run in. The table of definitions goes through the
 * constructor to DatabaseFixture; Boot then loads the database with the managers, starts the
 * clock, subscribes the recorders and, if asked, builds the town. The subscriptions come before
 * the build so that commands and banners raised during it are written down too.
 */
#pragma once

#include <string>
#include <vector>

#include "GameBuilder/blocks/GameBlock.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "support/DatabaseFixture.h"
#include "world/areas/OpenAreaRoot.h"
#include "world/blocks/BlockManager.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/hair/HairManager.h"

// The shipped database with a small town of the test's own (IDs from 900) and the town's managers, booted on a new
// game. It writes down the camera commands and the unlock banners.
class WorldFixture : public DatabaseFixture {
protected:
    // The owner under which Boot makes its subscriptions.
    struct Recorder : Tracked {};

    // Defined below the table, which it hands to the base class.
    WorldFixture();

    // Loads and binds everything; the managers build the town when `build` is set.
    void Boot(bool build = true);

    static GameBlock& Block(int id) { return Database().Blocks().Get(id); }
    // The amount of test-shells, currency 900, as the text in which the user data keeps it.
    static std::string Shells() { return User().GetCurrency(900).amount; }

    Recorder recorder;
    // One list for all three kinds of command, so a test can check the order between them as well.
    std::vector<std::string> cameras;  // "follow 1", "zoom 3.5", "active 0"
    std::vector<std::string> banners;
};

// Extra definitions for one test: file name under Database/, and text.
namespace WorldFixtureContent {

// The entries refer to each other by path, so a renamed one has to be changed wherever it is used.
// The three blocks differ on purpose: the salon is owned from the start and makes wigs, the mint
// has to be bought for 50 coins, makes shells and brings the yard, and the gems block is owned but
// produces nothing. Upgrades of the first two cost shells, which is also the quick level up
// currency, and those of the third cost gems.
inline const std::pair<const char*, const char*> fixture[] = {
    {"Test/block-settings",
     R"({"class": "GameBuilderBlockSettings", "QuickLevelUpCurrency": "Database/Currencies/test-shells"})"},
    {"Currencies/test-shells", R"({"class": "GameCurrency", "ID": 900})"},
    {"Test/cost", R"({"class": "GameLevel", "MaxLevel": 5, "BaseValue": "100", "StartCoefficient": 1,
        "UseAddition": true, "AdditionValue": 10})"},
    {"Test/cheap", R"({"class": "GameLevel", "MaxLevel": 5, "BaseValue": "20", "StartCoefficient": 1})"},
    {"Test/stat", R"({"class": "GameLevel", "MaxLevel": 5, "BaseValue": "1", "StartCoefficient": 1})"},
    {"Stats/test-sale", R"({"class": "GameStat", "ID": 900})"},
    {"Stats/test-yield", R"({"class": "GameStat", "ID": 901})"},
    {"Stats/test-craft", R"({"class": "GameStat", "ID": 902, "IsPercent": true})"},
    {"Stats/test-level", R"({"class": "GameStat", "ID": 903})"},
    {"Test/root", R"({"BlockRoot": {}})"},
    {"Test/look", R"({"children": [{"name": "Walls", "SpriteRenderer": {}}]})"},
    {"Test/crate", R"({"BuildBox": {}})"},
    {"Test/decoration-root", R"({"DecorationRoot": {}})"},
    {"Test/decoration-look", R"({"SpriteRenderer": {}})"},
    {"Test/lamp", R"({"class": "DecorationTemplate", "RootPrefab": "Database/Test/decoration-root",
        "VisualPrefab": "Database/Test/decoration-look"})"},
    {"Areas/test-yard", R"({"class": "GameArea", "ID": 900,
        "PrevDecorations": [{"Template": "Database/Test/lamp", "InstallPosition": [1, 0], "InstallDelay": 0.5}],
        "Decorations": [{"Template": "Database/Test/lamp", "InstallPosition": [2, 0]}]})"},
    {"Productions/test-wigs", R"({"class": "GameProduction", "ID": 900, "ProductionTime": 5, "UseStack": true,
        "BaseStat": "Database/Stats/test-yield", "PerSecStat": "Database/Stats/test-yield",
        "Products": [{"Type": "Hair", "Hair": "Database/Hairs/test-wig"}]})"},
    {"Productions/test-coins", R"({"class": "GameProduction", "ID": 901, "ProductionTime": 4,
        "BaseStat": "Database/Stats/test-yield", "PerSecStat": "Database/Stats/test-yield",
        "Products": [{"Type": "Currency", "Currency": "Database/Currencies/test-shells"}]})"},
    {"Blocks/test-salon", R"({"class": "GameBlock", "ID": 900, "StartHave": true, "Type": "Produce",
        "BlockCost": {"Currency": "Database/Currencies/coins", "Amount": "0"},
        "RootPrefab": "Database/Test/root", "VisualPrefab": "Database/Test/look", "InstallPosition": [3, 4],
        "BuildBoxPrefab": "Database/Test/crate", "BuildBoxScale": [1, 1, 1], "ZoomSize": 3, "BuildZoomSize": 2.5,
        "DecorationZoomSize": 3.5, "UseProduction": true, "Production": "Database/Productions/test-wigs",
        "UseBlockUpgrade": true, "BlockUpgrade": {"CostCurrency": "Database/Currencies/test-shells",
            "CostLevel": "Database/Test/cost", "Stat": "Database/Stats/test-level", "StatLevel": "Database/Test/stat"},
        "Stats": [{"Stat": "Database/Stats/test-sale", "Value": 40}]})"},
    {"Blocks/test-mint", R"({"class": "GameBlock", "ID": 901, "Type": "Produce",
        "BlockCost": {"Currency": "Database/Currencies/coins", "Amount": "50"},
        "RootPrefab": "Database/Test/root", "VisualPrefab": "Database/Test/look", "InstallPosition": [8, 4],
        "BuildBoxPrefab": "Database/Test/crate", "BuildBoxScale": [1, 1, 1], "ZoomSize": 3, "BuildZoomSize": 2.5,
        "DecorationZoomSize": 3.5, "GameArea": "Database/Areas/test-yard",
        "UseProduction": true, "Production": "Database/Productions/test-coins",
        "UseBlockUpgrade": true, "BlockUpgrade": {"CostCurrency": "Database/Currencies/test-shells",
            "CostLevel": "Database/Test/cheap", "Stat": "Database/Stats/test-level", "StatLevel": "Database/Test/stat"},
        "Stats": [{"Stat": "Database/Stats/test-yield", "Value": 7}]})"},
    {"Blocks/test-gems", R"({"class": "GameBlock", "ID": 902, "StartHave": true,
        "BlockCost": {"Currency": "Database/Currencies/coins", "Amount": "0"},
        "RootPrefab": "Database/Test/root", "VisualPrefab": "Database/Test/look",
        "BuildBoxPrefab": "Database/Test/crate", "BuildBoxScale": [1, 1, 1], "ZoomSize": 3, "BuildZoomSize": 2.5,
        "DecorationZoomSize": 3.5,
        "UseBlockUpgrade": true, "BlockUpgrade": {"CostCurrency": "Database/Currencies/gems",
            "CostLevel": "Database/Test/cheap", "Stat": "Database/Stats/test-level", "StatLevel": "Database/Test/stat"}})"},
    {"Hairs/test-wig", R"({"class": "GameHair", "ID": 900, "RequirementBlock": "Database/Blocks/test-salon",
        "entryDisplayName": "Currency_Coins",
        "HairProduce": {"Currency": "Database/Currencies/coins", "Stat": "Database/Stats/test-sale"},
        "HairUpgrade": {"Stat": "Database/Stats/test-craft", "StatLevel": "Database/Test/stat",
                        "CostCurrency": "Database/Currencies/coins", "CostLevel": "Database/Test/cost"}})"},
};

}  // namespace WorldFixtureContent

// Inline, like Boot, because the definitions stand in a header that several test files may
// include.
inline WorldFixture::WorldFixture() : DatabaseFixture(WorldFixtureContent::fixture) {}

// With build false the database, the clock and the recorders are ready but the block, area and
// hair managers are not initialised, so a test can prepare the user's state first and then call
// their Init itself.
inline void WorldFixture::Boot(bool build) {
    // The block manager gets the test's own settings, which name shells as the quick level up
    // currency, while the time manager uses the settings under Database/Settings.
    LoadDatabase(R"(
        {"name": "Time", "TimeManager": {"timeSettings": "Database/Settings/Time_SETTINGS",
            "offlineRewardSettings": "Database/Settings/OfflineReward_SETTINGS"}},
        {"name": "Blocks", "BlockManager": {"blockSettings": "Database/Test/block-settings"}},
        {"name": "Areas", "AreaManager": {}},
        {"name": "Hair", "HairManager": {}},
        {"name": "Effects", "VisualEffectsManager": {}})");
    // A fatal assertion in LoadDatabase returns only from that function, so Boot has to stop here
    // itself before it uses the managers' instances.
    if (HasFatalFailure()) return;
    // Runs even without a build, and before the other managers start.
    TimeManager::Instance->Init();

    const GameBuilderCameraSettings& settings = Database().CameraSettings();
    // Subscribing changes the event, which is a member of the settings, hence the cast away from
    // the const reference.
    auto& events = const_cast<GameBuilderCameraSettings&>(settings);
    // Only the id is kept; the object, the position and the last number of the command are
    // dropped, so tests cannot check them through this list.
    events.OnCameraFollow.Subscribe(
        &recorder, [this](int id, Object*, Vec3, float) { cameras.push_back(fmt::format("follow {}", id)); });
    // Keeps the size alone, without the curve or the number after it.
    events.OnCameraZoom.Subscribe(
        &recorder, [this](float size, const Curve&, float) { cameras.push_back(fmt::format("zoom {}", size)); });
    events.OnCameraActive.Subscribe(&recorder, [this](int id) { cameras.push_back(fmt::format("active {}", id)); });
    // The banner's picture is ignored and its text kept.
    UnlockAlertEvents::OnUnlockAlert.Subscribe(&recorder,
                                               [this](Sprite*, const std::string& text) { banners.push_back(text); });
    if (!build) return;
    // Blocks, then areas, then hair. The effects manager is loaded above as well, but Boot makes
    // no Init call for it.
    BlockManager::Instance->Init();
    AreaManager::Instance->Init();
    HairManager::Instance->Init();
}
