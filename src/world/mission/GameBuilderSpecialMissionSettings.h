#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"
#include "world/blocks/BlockFunctionBehaviour.h"

class GameHair;
class GameItem;
struct SpecialMissionEntry;

// The special mission: sell so many of one product by tapping it on the shelf. The product is drawn among those the
// player owns; sales count only once the mission's block stands in the town.
class GameBuilderSpecialMissionSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderSpecialMissionSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Binds the mission to the progress now loaded: forgets the record and hides the mission until its block stands.
    void Init();
    // The same, without following the products' sales.
    void Reset();

    // The running mission; a new one is drawn when none runs and a product is owned.
    const SpecialMissionEntry& Entry();
    // The product to sell, or null while no mission could be drawn.
    GameHair* Target();
    // The reward's amount in short form.
    std::string PrintRewardAmount() const;
    // From now on sales count.
    void Show();
    bool IsShow() const { return isShow; }
    void HairSold(GameHair& hair);

    Event<> OnSpecialMissionShown;
    Event<> OnSpecialMissionProgressed;
    Event<> OnSpecialMissionCompleted;

    int MinCount = 3;
    int MaxCount = 5;  // Inclusive.
    GameItem* RewardItem = nullptr;
    int RewardTime = 0;  // The reward's amount; seconds of production for a production currency.

private:
    const SpecialMissionEntry* entry = nullptr;
    bool isShow = false;
};

// The mission's block: from the moment it stands, the mission is shown and its sales count.
class SpecialMissionBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<SpecialMissionBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

private:
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
};
