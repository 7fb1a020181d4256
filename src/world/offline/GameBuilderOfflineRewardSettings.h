#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/time/IClockSettings.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class AdUnitTemplate;
class GameItem;
class Template;
struct TimeSpan;

// What the town makes while the game is closed or in the background: the time away, in whole minutes up to a cap,
// is kept in the saved progress and paid out as seconds of the reward item.
class GameBuilderOfflineRewardSettings final : public GameBuilderDatabaseEntry, public IOfflineTime {
public:
    static void Describe(Schema<GameBuilderOfflineRewardSettings>& schema);
    void Check(ContentCheck& check) const override;

    // The settings keep nothing of their own.
    void Init() {}
    void Reset() {}

    // Seconds collected so far.
    int TotalOfflineRewardTime() const;
    bool ShowOfflineReward() const { return TotalOfflineRewardTime() >= OfflineRewardTimeMin; }
    // Adds the whole minutes of the span, up to the cap, and announces the reward once it is due.
    void AddOfflineTime(TimeSpan span);
    // Half of the reward, as the plain claim grants it, in short form.
    std::string PrintRewardAmount() const;
    // Pays out what was collected, all of it for an ad, half otherwise, with icons flying from a point of the screen.
    void GetReward(bool isAd, Vec2 position);
    // The clock's: an OfflineRewardChecker from CheckerPrefab, started.
    Component& AddChecker(Object& parent) override;

    Event<> OnOfflineRewardShown;
    Event<> OnOfflineRewardGetRewarded;

    Template* CheckerPrefab = nullptr;  // Carries the OfflineRewardChecker.
    int OfflineRewardTimeMin = 60;      // Seconds.
    int OfflineRewardTimeMax = 10800;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameItem* RewardItem = nullptr;  // Its amount is the seconds collected.
};
