/*
 * Passes deeds on to the quests that count them. A task keeps no count itself: it has a kind to be
 * found by, and its events hand the number to their subscribers, as with GameQuest::AddProgress().
 */
#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

enum class TaskType {
    None,
    BlockAdd,
    BlockUpgrade,
    HairSold,
    OfflineReward,
    PimsyPresent,
    FlyingTobbo,
    BankBox,
    SpecialMission,
    ZandlerPlay
};
// The names follow the order of the enumerators, so a new kind goes into both lists at the same
// place.
constexpr std::string_view EnumNames(TaskType) {
    return "None BlockAdd BlockUpgrade HairSold OfflineReward PimsyPresent FlyingTobbo BankBox SpecialMission "
           "ZandlerPlay";
}

// A kind of deed that quests count. Its entryDisplayName is their title, with "{GOAL}" in it.
class GameTask final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameTask>& schema);

    void Add(int count) const { OnTaskAddProgress.Raise(count); }
    void Replace(int count) const { OnTaskReplaceProgress.Raise(count); }

    Event<int> OnTaskAddProgress;
    Event<int> OnTaskReplaceProgress;

    TaskType Type = TaskType::None;
};
