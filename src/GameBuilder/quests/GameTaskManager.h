#pragma once

#include "GameBuilder/quests/GameTask.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Event.h"

// Counts the features' events towards the tasks, for as long as it exists.
class GameTaskManager final : public Singleton<GameTaskManager> {
public:
    // Adds one to every task of that kind.
    static void Count(TaskType type);

private:
    template <class... Args>
    void CountOn(Event<Args...>& event, TaskType type) {
        event.Subscribe(this, [type] { Count(type); });
    }
};
