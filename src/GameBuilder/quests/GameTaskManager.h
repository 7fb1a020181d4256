#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "GameBuilder/quests/GameTask.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Event.h"

class GameBuilderDatabaseEntry;

// Counts the features' events towards the tasks, for as long as it exists. Each feature tells, as it registers, which
// event of its settings counts a task of which kind; the scene names the settings to hear.
class GameTaskManager final : public Singleton<GameTaskManager> {
public:
    static void Describe(Schema<GameTaskManager>& schema);
    // Each settings named must be of a class that counts a task.
    void Check(ContentCheck& check) const override;

    // Adds one to every task of that kind.
    static void Count(TaskType type);

    // Each raise of `event` on settings of that class counts one task of `type`.
    template <class Settings, class... Args>
    static void CountOn(Event<Args...> Settings::*event, TaskType type) {
        Counters()[typeid(Settings)] = [event, type](GameBuilderDatabaseEntry& settings,
                                                     GameTaskManager& manager) -> EventBase& {
            Event<Args...>& raised = static_cast<Settings&>(settings).*event;
            raised.Subscribe(&manager, [type] { Count(type); });
            return raised;
        };
    }

private:
    // Subscribes the manager to what counts on those settings, and gives the event.
    using Counter = std::function<EventBase&(GameBuilderDatabaseEntry& settings, GameTaskManager& manager)>;
    static std::map<std::type_index, Counter>& Counters();

    void OnCreate() override;
    void OnDestroy() override;
    std::vector<GameBuilderDatabaseEntry*> Settings() const;

    GameBuilderDatabaseEntry* hairSettings = nullptr;
    GameBuilderDatabaseEntry* offlineRewardSettings = nullptr;
    GameBuilderDatabaseEntry* pimsyPresentSettings = nullptr;
    GameBuilderDatabaseEntry* flyingTobboSettings = nullptr;
    GameBuilderDatabaseEntry* specialMissionSettings = nullptr;
    GameBuilderDatabaseEntry* treasureBoxSettings = nullptr;
    GameBuilderDatabaseEntry* zandlerSettings = nullptr;
    std::vector<EventBase*> heard;
};
