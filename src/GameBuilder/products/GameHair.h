#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameBlock;
class GameCurrency;
class GameHairType;
class GameLevel;
class GameStat;
class IconTemplate;
struct HairEntry;

// A product that goes onto the stand.
class GameHair final : public GameBuilderDatabaseEntry {
public:
    struct HairProduceData {
        static void Describe(Schema<HairProduceData>& schema);

        GameCurrency* Currency = nullptr;
        GameStat* Stat = nullptr;  // Its total is the base price.
    };

    struct HairUpgradeData {
        static void Describe(Schema<HairUpgradeData>& schema);

        GameStat* Stat = nullptr;        // Its total raises the price in percent.
        GameLevel* StatLevel = nullptr;  // What each level adds to Stat. Its MaxLevel is the product's.
        GameCurrency* CostCurrency = nullptr;
        GameLevel* CostLevel = nullptr;
    };

    static void Describe(Schema<GameHair>& schema);
    void Check(ContentCheck& check) const override;

    const HairEntry& Entry() const;
    // Its requirement block is owned.
    bool HasEntry() const;
    bool IsMaxLevel() const;
    bool Upgradable() const;
    std::string UpgradeCost() const;
    std::string StatValue() const;
    std::string NextStatValue() const;
    // Kept until the product is reset, whatever others do to its upgrade stat.
    std::string SellPrice() const;
    std::string PrintSellPrice() const;

    // Listens to its sale stat and its block, then resets.
    void Init();
    // Forgets its values and tells its upgrade stat.
    void Reset();

    // Pays, and does not test the last level.
    void Upgrade();
    // For the user manager.
    void Upgraded();
    // For its requirement block's purchase.
    void BlockAdded(GameBlock&) { Reset(); }
    // Sends one unit to the stand from a place in the world.
    void Produce(Vec3 from);
    // For the stand, once it has paid for a unit sold by a tap.
    void Sold();

    // The hair stand's, which puts the unit on its shelf from that place before the product's news goes out.
    static inline Event<GameHair&, Vec3> OnHairStandProduce;
    Event<GameHair&> OnHairUpgraded;
    Event<GameHair&> OnHairProduced;
    Event<GameHair&> OnHairSold;

    ::GameHairType* GameHairType = nullptr;
    HairProduceData HairProduce;
    HairUpgradeData HairUpgrade;
    ::IconTemplate* IconTemplate = nullptr;
    GameBlock* RequirementBlock = nullptr;

private:
    RecordCache<HairEntry> entry;
    mutable std::string statValue;
    mutable std::string nextStatValue;
    mutable std::string sellPrice;
    mutable std::string printSellPrice;
    mutable std::string upgradeCost;
};
