#pragma once

#include "GameBuilder/templates/GameTabType.h"

// A tab of the quest list.
class GameQuestType final : public GameTabType {
public:
    static void Describe(Schema<GameQuestType>& schema);

    bool IsDaily = false;  // Its quests start anew each day.
};
