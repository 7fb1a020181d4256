// Quests, the tasks they count, and the counter that hears the features.

#include <fmt/core.h>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameQuestType.h"
#include "GameBuilder/quests/GameTask.h"
#include "GameBuilder/quests/GameTaskManager.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/text/Localization.h"

void GameTask::Describe(Schema<GameTask>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Type", &GameTask::Type);
}

void GameQuestType::Describe(Schema<GameQuestType>& schema) {
    schema.Extends<GameTabType>();
    schema.Field("IsDaily", &GameQuestType::IsDaily);
}

void GameQuest::Describe(Schema<GameQuest>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Type", &GameQuest::Type);
    schema.Field("Task", &GameQuest::Task);
    schema.Required("Count", &GameQuest::Count);
    schema.Field("Order", &GameQuest::Order);
    schema.Field("UseLevel", &GameQuest::UseLevel);
    schema.Field("MaxLevel", &GameQuest::MaxLevel);
    schema.Field("IncreaseCountPerLevel", &GameQuest::IncreaseCountPerLevel);
    schema.Required("RewardItem", &GameQuest::RewardItem);
    schema.Required("RewardAmount", &GameQuest::RewardAmount);
}

void GameQuest::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Title() reads the task without a null test, though Init() would pass over a missing one.
    check.Require(Task != nullptr, "Task", "a quest needs a task");
    // With a goal of 0 the reward could be taken at once, since a progress of 0 already reaches
    // it.
    check.Require(Count > 0, "Count", "it must be above 0");
    if (UseLevel) {
        check.Require(MaxLevel >= 0 && MaxLevel <= UserManager::levelLimit, "MaxLevel",
                      fmt::format("it must lie between 0 and {}", UserManager::levelLimit));
        // A negative step would shrink the goal: a Count of 5 with a step of -2 gives -1 at level
        // 3.
        check.Require(IncreaseCountPerLevel >= 0, "IncreaseCountPerLevel", "it must not be negative");
    }
    ContentRules::Reward(check, "RewardItem", RewardItem, RewardAmount);
}

void GameQuest::Init() {
    entry.Forget();
    // Links the quest to its deeds: a task's Add(1) raises this event, which calls AddProgress(1).
    if (Task) Task->OnTaskAddProgress.Subscribe(this, &GameQuest::AddProgress);
}

const QuestEntry& GameQuest::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetQuest(ID); });
}

bool GameQuest::IsDaily() const {
    return Type->IsDaily;
}

int GameQuest::Max() const {
    // With a Count of 10 and a step of 5, the goal is 10 at level 0 and 20 at level 2. UseLevel is
    // not asked here, so a quest without levels keeps its goal at Count only while its level or
    // its step is 0.
    return Count + Entry().level * IncreaseCountPerLevel;
}

int GameQuest::Progress() const {
    return Entry().objective.progress;
}

bool GameQuest::IsRewarded() const {
    return Entry().state == QuestEntry::finished;
}

std::string GameQuest::Title() const {
    return Localization::Translate(Task->entryDisplayName, {{"GOAL", fmt::format("{}", Max())}});
}

std::string GameQuest::PrintRewardAmount() const {
    return CustomValueManager::Instance->Parse(GameItemManager::Parse(RewardItem, RewardAmount)->Amount());
}

void GameQuest::AddProgress(int amount) {
    // The record changes before the event, so listeners read the new progress.
    UserManager::Instance->ProgressQuest(ID, amount);
    OnQuestProgressChanged.Raise();
}

void GameQuest::GetReward(Vec2 rootingPosition) {
    // Also refused before the goal is reached, whoever calls: a reward is paid once, for a finished goal.
    if (!CanReceive()) return;
    // The record moves on before anything is granted, so a call that arrives during the later
    // steps is tested against the new state and not paid for the same goal again.
    UserManager::Instance->RewardQuest(ID);
    // RewardAmount does not grow with the level, so a levelled quest pays the same for each goal.
    GameItemManager::Parse(RewardItem, RewardAmount)->Get();
    GameItemManager::Rooting(RewardItem, rootingPosition);
    OnQuestGetRewarded.Raise();
}

// Two tasks of the same kind both get the deed, and each passes it to the quests that listen to
// it.
void GameTaskManager::Count(TaskType type) {
    for (const GameTask* task : GameDatabase::Instance->Tasks()) {
        if (task->Type == type) task->Add(1);
    }
}

void GameTaskManager::Describe(Schema<GameTaskManager>& schema) {
    schema.Required("hairSettings", &GameTaskManager::hairSettings);
    schema.Required("offlineRewardSettings", &GameTaskManager::offlineRewardSettings);
    schema.Required("pimsyPresentSettings", &GameTaskManager::pimsyPresentSettings);
    schema.Required("flyingTobboSettings", &GameTaskManager::flyingTobboSettings);
    schema.Required("specialMissionSettings", &GameTaskManager::specialMissionSettings);
    schema.Required("treasureBoxSettings", &GameTaskManager::treasureBoxSettings);
    schema.Required("zandlerSettings", &GameTaskManager::zandlerSettings);
}

// Holds one counter for each class of settings, so a second CountOn() for the same class replaces
// the first. As a local static the map is made on first use, so a feature can register however
// early it does so.
std::map<std::type_index, GameTaskManager::Counter>& GameTaskManager::Counters() {
    static std::map<std::type_index, Counter> counters;
    return counters;
}

// Check() and OnCreate() both go through this list, so a new settings field must be added here as
// well as in Describe(), or its events are not counted.
std::vector<GameBuilderDatabaseEntry*> GameTaskManager::Settings() const {
    return {hairSettings,        offlineRewardSettings,  pimsyPresentSettings, flyingTobboSettings,
            treasureBoxSettings, specialMissionSettings, zandlerSettings};
}

void GameTaskManager::Check(ContentCheck& check) const {
    for (const GameBuilderDatabaseEntry* settings : Settings()) {
        // typeid looks at the object's real class, and the match is exact: settings of a class
        // derived from a registered one are not found. The null test comes first because typeid of
        // a null pointer's target throws. Features must have registered before this runs.
        if (settings && !Counters().contains(typeid(*settings))) {
            check.Require(false, settings->entryName, "its settings count no task");
        }
    }
}

void GameTaskManager::OnCreate() {
    Singleton::OnCreate();
    // Stops an extra manager before it subscribes, since otherwise each deed would be counted
    // twice.
    if (!IsInstance()) return;
    for (GameBuilderDatabaseEntry* settings : Settings()) {
        // There is no null test here, so each of the settings must be set by now; Describe() marks
        // them as required.
        const auto counter = Counters().find(typeid(*settings));
        // Calling the counter subscribes this manager and gives back the event. Its address is
        // kept for OnDestroy(), so the settings must live at least as long as the manager.
        if (counter != Counters().end()) heard.push_back(&counter->second(*settings, *this));
    }
}

void GameTaskManager::OnDestroy() {
    // Without this, the events would keep subscriptions for a manager that no longer exists. An
    // extra manager stopped in OnCreate() has an empty list and nothing to undo.
    for (EventBase* event : heard) event->UnsubscribeAll(this);
    heard.clear();
}
