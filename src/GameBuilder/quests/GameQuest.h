#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameItem;
class GameQuestType;
class GameTask;
struct QuestEntry;

// A goal: do a task so many times. A levelled quest keeps its count and raises its goal with each reward.
class GameQuest final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameQuest>& schema);
    void Check(ContentCheck& check) const override;

    // Forgets the saved record and listens to its task.
    void Init();
    void Reset() { entry.Forget(); }

    const QuestEntry& Entry() const;
    bool IsDaily() const;
    // The goal at the present level.
    int Max() const;
    int Progress() const;
    // It is finished.
    bool IsRewarded() const;
    bool CanReceive() const { return !IsRewarded() && Progress() >= Max(); }
    // Translated, with the goal filled in.
    std::string Title() const;
    std::string PrintRewardAmount() const;

    void AddProgress(int amount);
    // Grants the reward and flies it from a point of the screen. It does not test the goal.
    void GetReward(Vec2 rootingPosition);

    Event<> OnQuestProgressChanged;
    Event<> OnQuestGetRewarded;

    GameQuestType* Type = nullptr;
    GameTask* Task = nullptr;
    int Count = 0;  // The goal at level 0.
    int Order = 9999;
    bool UseLevel = false;
    int MaxLevel = 0;
    int IncreaseCountPerLevel = 0;
    GameItem* RewardItem = nullptr;
    std::string RewardAmount;

private:
    RecordCache<QuestEntry> entry;
};
