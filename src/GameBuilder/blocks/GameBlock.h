#pragma once

#include <string_view>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "GameBuilder/templates/WaypointEntries.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class AnimatorController;
class GameArea;
class GameCurrency;
class GameCustomer;
class GameLevel;
class GameNPC;
class GameOpenArea;
class GameProduction;
class GameRoom;
class GameStat;
class Material;
class OverlayMenuTemplate;
class SpriteSet;
class Template;
class WaypointTemplate;
struct BlockEntry;

enum class BlockType { None, Produce, Healiing, Function };
constexpr std::string_view EnumNames(BlockType) {
    return "None Produce Healiing Function";
}

// One building of the town.
class GameBlock final : public GameBuilderDatabaseEntry {
public:
    struct BlockCostData {
        static void Describe(Schema<BlockCostData>& schema);

        bool Free = false;  // For display only: a purchase always pays Amount.
        GameCurrency* Currency = nullptr;
        std::string Amount = "0";
    };

    struct BlockUpgradeData {
        static void Describe(Schema<BlockUpgradeData>& schema);

        GameCurrency* CostCurrency = nullptr;
        GameLevel* CostLevel = nullptr;  // The cost of leaving each level.
        GameStat* Stat = nullptr;
        GameLevel* StatLevel = nullptr;  // What each level adds to Stat. Its MaxLevel is the block's.
    };

    // A whole number added to a stat while the block is owned.
    struct BlockStatData {
        static void Describe(Schema<BlockStatData>& schema);

        GameStat* Stat = nullptr;
        float Value = 0;
    };

    // A feature's object, made once the block is built.
    struct BlockFunctionData {
        static void Describe(Schema<BlockFunctionData>& schema);

        Template* Prefab = nullptr;
        bool ParentedToCaster = false;
        Vec3 PositionOffset;
    };

    struct BlockOverlayMenuData {
        static void Describe(Schema<BlockOverlayMenuData>& schema);

        OverlayMenuTemplate* Template = nullptr;
    };

    // The route from this block to one that calls for a townsperson.
    struct BlockNPCCallWaypointData {
        static void Describe(Schema<BlockNPCCallWaypointData>& schema);

        GameBlock* CallBlock = nullptr;
        ::WaypointTemplate* WaypointTemplate = nullptr;
    };

    static void Describe(Schema<GameBlock>& schema);
    void Check(ContentCheck& check) const override;

    const BlockEntry& Entry() const;
    // It is owned.
    bool HasEntry() const;
    // Its requirements are met.
    bool Unlocked() const;
    bool Buyable() const;
    bool UnlockedRoom() const;

    // A block without curves is at its last level, and its values are "0".
    bool IsMaxLevel() const;
    bool Upgradable() const;
    std::string UpgradeCost() const;
    std::string PrintUpgradeCost() const;
    // The cost of the next BlockLevelUpMultiple levels together.
    std::string MultipleUpgradeCost() const;
    std::string StatValue() const;
    std::string NextStatValue() const;

    void Init() { Reset(); }
    // Forgets the values of its level and tells its stats.
    void Reset();

    // Buys it through the user manager. It tests neither Unlocked nor ownership: offer it only while Buyable.
    void Buy();
    // Makes its object in the world, if it is owned; with `isSkipBuild` it stands finished at once.
    void Build(bool isSkipBuild);
    // These pay, and do not test the last level.
    bool Upgrade();
    bool MultipleUpgrade();
    // For the user manager.
    void Upgraded(int from, int to);
    // Asks for a townsperson's visit: the town's townspeople manager hears it.
    void CallNPC();

    void Builded(bool isSkipBuild) { OnBlockBuilded.Raise(*this, isSkipBuild); }
    void ChangeState(int state) const { OnBlockStateChanged.Raise(state); }
    void EnterRoom() const { OnBlockRoomEnter.Raise(); }
    void EnterBlock() const { OnBlockEnter.Raise(); }
    void ExitBlock() const { OnBlockExit.Raise(); }
    void LeaveNPC() const { OnBlockNPCLeaved.Raise(); }

    Event<GameBlock&> OnBlockAdded;
    Event<GameBlock&, bool> OnBlockBuilded;       // Whether the build was skipped.
    Event<GameBlock&, int, int> OnBlockUpgraded;  // From and to.
    Event<> OnBlockEnter;                         // A townsperson arrives,
    Event<> OnBlockExit;                          // sets off again,
    Event<> OnBlockNPCLeaved;                     // and has gone.
    Event<int> OnBlockStateChanged;               // 1 while a visitor or a boost works on it, then 0.
    Event<> OnBlockRoomEnter;
    // Any block bought, once paid and saved: first the popups close, then the town builds it live.
    static inline Event<GameBlock&> OnBlockBought;
    static inline Event<GameBlock&> OnBlockBuildLive;
    static inline Event<GameBlock&> OnBlockNPCCalled;  // Any block's CallNPC.

    // ---- Owning it

    bool StartHave = false;
    BlockType Type = BlockType::None;
    bool UseGroup = false;  // Lists show a badge with the GroupNumber.
    int GroupNumber = 0;
    BlockCostData BlockCost;
    bool UseOpenRequirement = false;
    GameBlock* OpenRequirementBlock = nullptr;
    bool UseOpenRequirementOpenArea = false;
    GameOpenArea* OpenRequirementOpenArea = nullptr;

    // ---- Its object in the world

    Template* RootPrefab = nullptr;
    Template* VisualPrefab = nullptr;
    SortingLayer SpriteSortingLayerID;
    int SpriteSortingOrder = 0;
    bool UseNightMaterial = false;
    Material* NightMaterial = nullptr;
    Vec3 Position;  // Of the visual under the root.
    Vec3 Scale{1};
    Vec3 ColliderOffset;
    Vec3 ColliderSize{1};
    Vec3 InstallPosition;  // Of the root in the world.
    AnimatorController* Animator = nullptr;
    std::vector<BlockFunctionData> Functions;
    Vec3 OverlayMenuOffset;
    std::vector<BlockOverlayMenuData> OverlayMenus;

    // ---- Production and levels

    bool UseProduction = false;
    Vec3 ProductionOffset;
    GameProduction* Production = nullptr;
    bool UseBlockUpgrade = false;  // It takes part in the quick level-up.
    BlockUpgradeData BlockUpgrade;
    int BlockLevelUpMultiple = 10;
    Sprite* QuickLevelUpIcon = nullptr;
    bool UseUpgradeParentBlock = false;  // When bought, it starts at that block's level.
    GameBlock* UpgradeParentBlock = nullptr;
    bool UseUpgradeVisualEffect = false;
    VisualEffectEntry UpgradeVisualEffectEntry;
    std::vector<BlockStatData> Stats;

    // ---- Being built

    float ZoomSize = 0;
    Vec3 ZoomOffset;
    float BuildZoomSize = 0;
    float DecorationZoomSize = 0;
    Template* BuildBoxPrefab = nullptr;
    SpriteSet* BuildBoxSpriteLibraryAsset = nullptr;
    Vec3 BuildBoxScale;
    bool UseBuildVisualEffect = false;
    VisualEffectEntry BuildVisualEffectEntry;
    bool UseOpenVisualEffect = false;
    VisualEffectEntry OpenVisualEffectEntry;
    ::GameArea* GameArea = nullptr;  // Opened with it.

    // ---- Its room

    bool UseRoom = false;
    ::GameRoom* GameRoom = nullptr;
    bool UseRoomOpenRequirement = false;
    GameBlock* RoomOpenRequirementBlock = nullptr;
    ::GameNPC* RoomEnterNPC = nullptr;
    Vec3 RoomEnterZoomOffset;
    WaypointTemplate* RoomEnterWaypointTemplate = nullptr;

    // ---- Its people

    ::GameNPC* GameNPC = nullptr;
    bool UseNPCSpawn = false;  // It sends out a visitor: on foot, or by car with UseNPCCar.
    ::NPCWaypointEntry NPCWaypointEntry;
    bool UseNPCCar = false;
    ::CarWaypointEntry CarWaypointEntry;
    bool UseNPCCall = false;  // It offers townspeople to the blocks that call.
    std::vector<BlockNPCCallWaypointData> NPCCallWaypoints;
    bool UseSubNPC = false;
    ::GameNPC* SubNPC = nullptr;
    WaypointTemplate* SubNPCWaypoint = nullptr;
    bool UseCustomer = false;
    GameCustomer* Customer = nullptr;
    WaypointTemplate* CustomerWaypoint = nullptr;
    bool UseNPCSpawnTest = false;  // For the developer tools.

    // ---- Anchors for the interface

    bool UseTutorial = false;
    Template* TutorialPrefab = nullptr;
    Vec3 TutorialPosition;
    Vec3 TutorialScale{1};
    bool UseNotice = false;
    Vec3 NoticeOffset;

private:
    void CheckEconomy(const ContentCheck& check) const;
    void CheckLooks(const ContentCheck& check) const;
    void CheckPeople(const ContentCheck& check) const;

    RecordCache<BlockEntry> entry;
    mutable std::string statValue;
    mutable std::string nextStatValue;
    mutable std::string upgradeCost;
    mutable std::string multipleUpgradeCost;
    mutable std::string printUpgradeCost;
};
