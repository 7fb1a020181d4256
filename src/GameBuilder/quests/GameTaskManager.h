#pragma once

#include "GameBuilder/quests/GameTask.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Event.h"

class GameBuilderFlyingTobboSettings;
class GameBuilderHairSettings;
class GameBuilderOfflineRewardSettings;
class GameBuilderPimsyPresentSettings;
class GameBuilderSpecialMissionSettings;
class GameBuilderTreasureBoxSettings;
class GameBuilderZandlerSettings;

// Counts the features' events towards the tasks, for as long as it exists.
class GameTaskManager final : public Singleton<GameTaskManager> {
public:
    static void Describe(Schema<GameTaskManager>& schema);

    // Adds one to every task of that kind.
    static void Count(TaskType type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    template <class... Args>
    void CountOn(Event<Args...>& event, TaskType type) {
        event.Subscribe(this, [type] { Count(type); });
    }

    GameBuilderHairSettings* hairSettings = nullptr;
    GameBuilderOfflineRewardSettings* offlineRewardSettings = nullptr;
    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;
    GameBuilderFlyingTobboSettings* flyingTobboSettings = nullptr;
    GameBuilderSpecialMissionSettings* specialMissionSettings = nullptr;
    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
    GameBuilderZandlerSettings* zandlerSettings = nullptr;
};
